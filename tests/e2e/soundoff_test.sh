#!/usr/bin/env bash
# View, Sound off through a private PulseAudio server with a null sink: the main theme that
# plays stops at once (the game's stream goes and the sink falls silent), the choice is kept,
# and at the next start the game loads no sound module until Sound is turned on again, when
# the theme's stream comes back. Usage: soundoff_test.sh PROGRAM [MINIMUM_RMS]
set -euo pipefail
program=$1
minimum=${2:-0.005}
here=$(dirname "$0")
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/pulsesession.sh"
. "$here/layoutplaces.sh"
start_x

private=$(mktemp -d)
export XDG_RUNTIME_DIR=$private/xdg XDG_CONFIG_HOME=$private/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
on_exit 'rm -rf "$private"'
start_pulse cashvale_test "$private" || exit 1
log=$private/game.log

streams() { pactl list short sink-inputs 2>/dev/null; }
rms_of() {
  timeout "$1" parec -d cashvale_test.monitor --raw --format=s16le --rate=44100 --channels=2 >"$private/rec.raw" || true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$private/rec.raw" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}'
}
module_loaded() { grep -q libcashvale_sound "/proc/$APP/maps"; }
# Alt+V opens the View menu, S its Sound entry, on the board in front.
switch_sound() { press_in "$MAIN_WINDOW" "the board before View, Sound" alt+v s; }
has_stream() { [ -n "$(streams)" ]; }
wait_streams() {  # until the game's stream is there (yes) or gone (no), 10 s at most
  if [ "$1" = yes ]; then wait_until 10 "the game's stream" has_stream; else wait_until 10 "the game's stream to go" not has_stream; fi
}

start_game "$log" "$program" || exit 1
wait_streams yes || { echo "the game opened no stream"; cat "$log"; exit 1; }
rms=$(rms_of 2)
awk -v rms="$rms" -v min="$minimum" 'BEGIN {exit !(rms + 0 > min + 0)}' || { echo "no theme (RMS $rms)"; exit 1; }
echo "the theme plays: RMS $rms"
close_welcome || exit 1

switch_sound || exit 1
switched=$(date +%s.%N)
wait_streams no || { echo "the stream stayed after Sound off"; exit 1; }
gone=$(date +%s.%N)
rms=$(rms_of 1)
# Silence, or no samples at all from a sink with nothing to play.
[ "$rms" = "-nan" ] && [ ! -s "$private/rec.raw" ] && rms=0
awk -v rms="$rms" 'BEGIN {exit !(rms + 0 < 0.001)}' || { echo "still sounding after Sound off (RMS $rms)"; exit 1; }
awk -v a="$switched" -v g="$gone" -v r="$rms" 'BEGIN { printf "Sound off: the stream went %.2f s after the key, then RMS %s\n", g - a, r }'
grep -qx 'sound=false' "$XDG_CONFIG_HOME/cashvale/cashvale.conf" || { echo "the choice was not kept"; exit 1; }

press_in "$MAIN_WINDOW" "the board after Sound off" ctrl+x || exit 1
question=$(wait_window 'ca$hvale') || { echo "no quit question"; exit 1; }
press_in "$question" "the quit question" Return || exit 1
wait_exit "$APP" 20 || exit 1
[ "$EXIT_STATUS" -eq 0 ] || { echo "exit status $EXIT_STATUS"; cat "$log"; exit 1; }

# The next start: silent, without the module, until Sound is turned on again.
start_game "$log" "$program" || exit 1
close_welcome || exit 1
module_loaded && { echo "the sound module was loaded with sound off"; exit 1; }
[ -z "$(streams)" ] || { echo "a stream with sound off"; exit 1; }
switch_sound || exit 1
wait_until 10 "the sound module after Sound on" module_loaded || exit 1
grep -qx 'sound=true' "$XDG_CONFIG_HOME/cashvale/cashvale.conf" || { echo "Sound on was not kept"; exit 1; }
# The next request plays: a click on a column.
click_middle "$MAIN_WINDOW" board.companies || exit 1
wait_streams yes || { echo "no stream after Sound on and a column click"; cat "$log"; exit 1; }
echo "Sound off silences at once, stays off after a restart, and on again plays"
