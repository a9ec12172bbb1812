#!/usr/bin/env bash
# Plays the game through a private PulseAudio server with a null sink: the main theme,
# recorded from the sink's monitor after the welcome note, must be well above silence.
# With the server gone the game still greets and ends cleanly, at most saying in one
# line that it is silent. Usage: sound_test.sh PROGRAM [MINIMUM_RMS]
set -euo pipefail
program=$1
minimum=${2:-0.005}
here=$(dirname "$0")
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/pulsesession.sh"
start_x

private=$(mktemp -d)
export XDG_RUNTIME_DIR=$private/xdg XDG_CONFIG_HOME=$private/config  # sound on, whatever the player chose
mkdir -m 700 "$XDG_RUNTIME_DIR"
on_exit 'rm -rf "$private"'
start_pulse cashvale_test "$private" || exit 1

log=$private/game.log
# The note, then Exit Game (Ctrl+X) and Yes; the program must end with status 0.
end_game() {
  quit_from_welcome || exit 1
  wait_exit "$APP" 20 || exit 1
  [ "$EXIT_STATUS" -eq 0 ] || { echo "exit status $EXIT_STATUS"; cat "$log"; exit 1; }
}

start_game "$log" "$program" || exit 1
# The theme plays while the note is up, once the game's stream reaches the server.
has_stream() { [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; }
wait_until 20 "the game's stream" has_stream || { echo "the game opened no stream"; cat "$log"; exit 1; }
timeout 4 parec -d cashvale_test.monitor --raw --format=s16le --rate=44100 --channels=2 >"$private/theme.raw" || true
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$private/theme.raw" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')
echo "recorded $(stat -c %s "$private/theme.raw") bytes, RMS amplitude $rms"
awk -v rms="$rms" -v min="$minimum" 'BEGIN {exit !(rms + 0 > min + 0)}' || {
  echo "the main theme is not audible (RMS $rms, at most $minimum)"; cat "$log"; exit 1
}
end_game
[ -s "$log" ] && { echo "the program printed while it had a sound server:"; cat "$log"; exit 1; }

# No server: the game is whole and silent, and says so in one line at most.
stop_pulse
start_game "$log" "$program" || exit 1
end_game
if [ "$(wc -l <"$log")" -gt 1 ] || { [ -s "$log" ] && ! grep -q '^cashvale: .*silent$' "$log"; }; then
  echo "without a sound server the program printed:"; cat "$log"; exit 1
fi
echo "audible through PulseAudio, silent and whole without it"
