#!/usr/bin/env bash
# View, Sound turned off and on as fast as keys go, through a private PulseAudio server with a
# null sink: the game never holds more than one stream, and ends in the state the last key it
# took asked for: the choice it kept is what the player hears, the theme after a click on a
# column with sound on, nothing with it off. Usage: soundtoggles_test.sh PROGRAM [MINIMUM_RMS]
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

streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$APP/status"; }
rms_of() {
  timeout "$1" parec -d cashvale_test.monitor --raw --format=s16le --rate=44100 --channels=2 >"$private/rec.raw" || true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$private/rec.raw" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}'
}
has_streams() { [ "$(streams)" -eq "$1" ]; }
wait_streams() {  # until the game has this many streams, 10 s at most
  wait_until 10 "the game to have $1 streams" has_streams "$1"
}
# Sends COUNT switches of View, Sound (Alt+V, S), then Esc twice (closing a menu a key may have
# left open) and, with the board in front again, Ctrl+X: the quit question shows once
# the game has taken every key before it, and No leaves the game as it was.
switch_sound() {
  local keys=() question=''
  for _ in $(seq "$1"); do keys+=(alt+v s); done
  wait_on_top_with_keys "$MAIN_WINDOW" "the board before $1 switches" || return 1
  xdotool key --delay 1 "${keys[@]}" Escape Escape
  # Each switch may keep the game busy for a second (a null sink's stream is slow to close): two minutes at most
  # until the board is in front again with the keys, no menu over it.
  wait_until 120 "the board in front after $1 switches" on_top_with_keys "$MAIN_WINDOW" >/dev/null ||
    { echo "the game did not take the keys"; return 1; }
  # Ctrl+X comes after every key before it, so its question shows once the game has taken them all. A player
  # whose Ctrl+X brought up nothing presses it again.
  for _ in 1 2 3; do
    xdotool key ctrl+x
    question=$(wait_until 20 "the quit question after $1 switches" visible_window 'ca$hvale') && break
  done
  [ -n "$question" ] || { echo "Ctrl+X after $1 switches brought up no quit question"; return 1; }
  press_in "$question" "the quit question after $1 switches" Escape || return 1
  wait_gone 'ca$hvale' || { echo "the quit question did not close"; return 1; }
}
# Counts the game's streams while the keys go in: never more than one.
watch_streams() {
  rm -f "$private/stop"
  echo 0 >"$private/most"
  (
    most=0
    while [ ! -e "$private/stop" ]; do
      now=$(streams)
      [ "$now" -gt "$most" ] && most=$now
      echo "$most" >"$private/most.new" && mv "$private/most.new" "$private/most"
    done
  ) &
  watcher=$!
}
most_streams() {
  touch "$private/stop"
  wait "$watcher" || true
  cat "$private/most"
}

start_game "$log" "$program" || exit 1
wait_streams 1 || { echo "the game opened no stream"; cat "$log"; exit 1; }
close_welcome || exit 1
before=$(threads)

for count in 20 21; do
  watch_streams
  switch_sound "$count" || exit 1
  most=$(most_streams)
  [ "$most" -le 1 ] || { echo "$count switches: $most streams at once"; exit 1; }
  kept=$(sed -n 's/^sound=//p' "$XDG_CONFIG_HOME/cashvale/cashvale.conf")
  if [ "$kept" = true ]; then
    click_middle "$MAIN_WINDOW" board.companies || exit 1
    wait_streams 1 || { echo "$count switches: no stream after a column click"; cat "$log"; exit 1; }
    rms=$(rms_of 2)
    awk -v rms="$rms" -v min="$minimum" 'BEGIN {exit !(rms + 0 > min + 0)}' ||
      { echo "$count switches, sound on: no theme after a column click (RMS $rms)"; cat "$log"; exit 1; }
    echo "$count switches: on, the theme plays (RMS $rms)"
  elif [ "$kept" = false ]; then
    wait_streams 0 || { echo "$count switches: a stream stayed with sound off"; exit 1; }
    click_middle "$MAIN_WINDOW" board.companies || exit 1
    rms=$(rms_of 1)
    [ "$rms" = "-nan" ] && [ ! -s "$private/rec.raw" ] && rms=0
    awk -v rms="$rms" 'BEGIN {exit !(rms + 0 < 0.001)}' || { echo "$count switches: sounding with sound off (RMS $rms)"; exit 1; }
    [ "$(streams)" -eq 0 ] || { echo "$count switches: a column click opened a stream with sound off"; exit 1; }
    echo "$count switches: off and silent"
  else
    echo "$count switches: no choice kept ($kept)"
    exit 1
  fi
  # No loader left behind: the threads are back to what one player (or none) has.
  now=$(threads)
  [ "$now" -le "$((before + 2))" ] || { echo "$count switches: $now threads, $before before"; exit 1; }
done
