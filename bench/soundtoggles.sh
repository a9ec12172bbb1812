#!/usr/bin/env bash
# Threads, descriptors, resident memory and sound-server streams of the game while View,
# Sound is turned off and on as fast as keys can go, and once it has settled. On a private X
# server, with a private PulseAudio null sink (pulse) or with no sound device at all (nodevice).
# usage: bench/soundtoggles.sh PROGRAM TOGGLES pulse|nodevice
set -euo pipefail
program=$1 toggles=$2 mode=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/session/xsession.sh"
. "$here/../scripts/session/pulsesession.sh"
private=$(mktemp -d)
on_exit 'rm -rf "$private"'
export XDG_RUNTIME_DIR=$private/xdg XDG_CONFIG_HOME=$private/config XDG_DATA_HOME=$private/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x
if [ "$mode" = pulse ]; then
  start_pulse cashvale_bench "$private" >/dev/null
  streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }
else
  # No server to reach and none started on demand; ALSA finds no card in a machine without one.
  export PULSE_SERVER=unix:$private/nothing PULSE_CLIENTCONFIG=$private/client.conf
  echo 'autospawn = no' >"$PULSE_CLIENTCONFIG"
  streams() { echo 0; }
fi
app=
on_exit 'kill ${app:-} 2>/dev/null || true'

# threads descriptors rss-kB
figures() {
  local threads rss fds
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$app/status")
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status")
  fds=$(find "/proc/$app/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
  echo "$threads $fds $rss"
}
# The same once the game has had a few seconds to let go of what it no longer needs.
settled() {
  sleep 3
  figures
}
# As wait_window, for up to ten minutes: each switch may keep the game busy for a second.
wait_window_long() { wait_until 600 "a window titled '$1'" visible_window "$1"; }
describe() { awk -v what="$1" '{ printf "%s: %d threads, %d descriptors, %.1f MB\n", what, $1, $2, $3 / 1024 }'; }

"$program" 2>"${CASHVALE_BENCH_LOG:-$private/game.log}" &
app=$!
wait_welcome >/dev/null || { echo "no welcome note"; exit 1; }
press_in "$NOTE_WINDOW" "the welcome note" Return || exit 1
wait_gone 'ca$hvale' || { echo "the note did not close"; exit 1; }
before=$(settled)

# Samples as fast as it can while the keys go in: the highest figures and stream count.
(
  while kill -0 "$app" 2>/dev/null && [ ! -e "$private/stop" ]; do
    echo "$(figures) $(streams)"
  done
) >"$private/samples" &
sampler=$!
keys=()
for _ in $(seq "$toggles"); do keys+=(alt+v s); done
wait_on_top_with_keys "$MAIN_WINDOW" "the board before the toggles" || exit 1
start=$(date +%s.%N)
# Then Esc twice, closing a menu a key may have left open, and Ctrl+X: the quit question shows
# once the game has taken every key before it; No closes it.
xdotool key --delay 1 "${keys[@]}" Escape Escape ctrl+x
finish=$(date +%s.%N)
question=$(wait_window_long 'ca$hvale') || { echo "the game did not take the keys"; exit 1; }
taken=$(date +%s.%N)
press_in "$question" "the quit question" Escape || exit 1
wait_gone 'ca$hvale' || { echo "the quit question did not close"; exit 1; }
after=$(settled)
touch "$private/stop"
wait "$sampler" || true

echo "$toggles toggles ($mode), keys sent in $(awk -v a="$start" -v b="$finish" 'BEGIN { printf "%.2f", b - a }') s, all taken in $(awk -v a="$start" -v b="$taken" 'BEGIN { printf "%.1f", b - a }') s"
echo "$before" | describe "  before"
awk '{ if ($1 > t) t = $1; if ($2 > f) f = $2; if ($3 > r) r = $3; if ($4 > s) s = $4 }
  END { printf "  highest: %d threads, %d descriptors, %.1f MB, %d streams\n", t, f, r / 1024, s }' "$private/samples"
echo "$after" | describe "  settled"
echo "  kept: $(grep -h '^sound=' "$XDG_CONFIG_HOME/cashvale/cashvale.conf" 2>/dev/null || echo none), streams now: $(streams)"
