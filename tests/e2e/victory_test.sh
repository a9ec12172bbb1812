#!/usr/bin/env bash
# Winning the game: the credits roll opens in front of the board and stays in view for as long as it rolls, with the
# victory note in front of it to answer, and the board closes after OK. A saved game at the third objective with one
# day left and 60000 in cash is loaded, and the next day wins it. At 2 seconds of the roll (the note still open), at
# 8 and at 15 (the note answered at 3) the roll is mapped, in front of the board in the stacking order, and a
# screenshot shows its falling lines on black and nothing of the board's teal.
# Usage: [CASHVALE_TEST_WM=openbox|none] victory_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/windowstack.sh"
. "$here/layoutplaces.sh"
start_x
work=$(mktemp -d)
on_exit 'kill ${app:-} 2>/dev/null || true; cat "$work/program.log"; rm -rf "$work"'

/usr/bin/python3 "$here/lastday.py" "$work/won.sve" 60000 3
(cd "$work" && exec "$program" >"$work/program.log" 2>&1) &
# shellcheck disable=SC2034 # read by the exit handler
app=$!

wait_welcome
xdotool windowfocus --sync "$NOTE_WINDOW" key Return
wait_gone 'ca$hvale' || { echo "the welcome note stayed"; exit 1; }
load_game "$MAIN_WINDOW" won.sve
click_middle "$MAIN_WINDOW" board.daypicture || exit 1

# The roll is the other window titled as the board.
roll=
for _ in $(seq 200); do
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$id" != "$MAIN_WINDOW" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = 'Ca$hvale' ] && roll=$id
  done
  [ -n "$roll" ] && break
  sleep 0.1
done
[ -n "$roll" ] || { echo "no credits roll"; exit 1; }
started=$(date +%s.%N)
note=$(wait_window 'ca$hvale') || { echo "no victory note"; exit 1; }

# Waits until this many seconds of the roll have passed.
until_second() {
  sleep "$(awk -v from="$started" -v now="$(date +%s.%N)" -v at="$1" 'BEGIN { d = from + at - now; print (d > 0 ? d : 0) }')"
}

# The roll in view: mapped, in front of the board (and behind the note while it is open), and on the screenshot.
check_roll() {
  local when=$1 shot="$work/roll-$1.png" rollplace boardplace noteplace teal lines
  viewable "$roll" || { echo "$when s: the roll is not mapped"; exit 1; }
  rollplace=$(stacking_place "$roll")
  if viewable "$MAIN_WINDOW"; then
    boardplace=$(stacking_place "$MAIN_WINDOW")
    ((rollplace < boardplace)) || { echo "$when s: the board is in front of the roll"; exit 1; }
  fi
  import -window root "$shot"
  if [ -n "${2:-}" ]; then
    noteplace=$(stacking_place "$note")
    ((noteplace < rollplace)) || { echo "$when s: the note is behind the roll"; exit 1; }
    # The note is not the roll: black it out before counting the roll's colours.
    IFS='x+' read -r w h x y <<<"$(frame_geometry "$note")"
    convert "$shot" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$shot"
  fi
  teal=$(count_colour "$shot" 'rgb(0,128,128)')
  lines=$(count_colour "$shot" 'rgb(255,255,255)')
  ((teal == 0)) || { echo "$when s: $teal pixels of the board show"; exit 1; }
  ((lines > 100)) || { echo "$when s: no falling line shows ($lines white pixels)"; exit 1; }
  echo "$when s: the roll in front, $lines pixels of its lines on screen, none of the board"
}

until_second 2
check_roll 2 note
until_second 3
xdotool windowfocus --sync "$note" key Return
wait_gone 'ca$hvale' || { echo "the victory note stayed"; exit 1; }
for _ in $(seq 100); do viewable "$MAIN_WINDOW" || break; sleep 0.1; done
! viewable "$MAIN_WINDOW" || { echo "the board stayed after the note"; exit 1; }
# The roll has the keys once the note is answered.
for _ in $(seq 100); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$roll" ] && break; sleep 0.1; done
[ "$(xdotool getwindowfocus)" = "$roll" ] || { echo "the roll has no keyboard focus"; exit 1; }
until_second 8
check_roll 8
until_second 15
check_roll 15
