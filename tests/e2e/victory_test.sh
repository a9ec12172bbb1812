#!/usr/bin/env bash
# Winning the game: the credits roll opens in front of the board and stays in view for as long as it rolls, with the
# victory note in front of it to answer, and the board closes after OK. A saved game at the third objective with one
# day left and 60000 in cash is loaded, and the next day wins it. The test follows the roll as the player sees it on
# the screen: once a falling line shows (the note still open), while its lines fall (the note answered, the roll with
# the keys), and at its end, when the thank-you line shows and nothing moves any more. At each the roll is mapped, in
# front of the board in the stacking order, and a screenshot shows its lines on black and nothing of the board's teal.
# Usage: [CASHVALE_TEST_WM=openbox|none] victory_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/windowstack.sh"
. "$here/layoutplaces.sh"
start_x
work=$(mktemp -d)
on_exit 'cat "$work/program.log"; rm -rf "$work"'
cd "$work"

/usr/bin/python3 "$here/lastday.py" "$work/won.sve" 60000 3
start_game "$work/program.log" "$program" || exit 1
close_welcome || exit 1
load_game "$MAIN_WINDOW" won.sve
wait_on_top_with_keys "$MAIN_WINDOW" "the board with the loaded game" || exit 1
click_middle "$MAIN_WINDOW" board.daypicture || exit 1

# The roll is the other window titled as the board.
roll=$(wait_window 'Ca$hvale' "$MAIN_WINDOW") || { echo "no credits roll"; exit 1; }
note=$(wait_window 'ca$hvale') || { echo "no victory note"; exit 1; }
noteopen=1

# A screenshot of the screen into the file given, the note blacked out while it is open: the note is not the roll.
shoot() {
  local w h x y
  import -window root "$1"
  if [ -n "$noteopen" ]; then
    IFS='x+' read -r w h x y <<<"$(frame_geometry "$note")"
    convert "$1" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$1"
  fi
}

# Whether a screenshot shows the roll over the whole screen, with a falling line on it; says what it shows.
roll_covers() {
  local teal lines
  shoot "$1"
  teal=$(count_colour_area "$1" 'rgb(0,128,128)')
  lines=$(count_colour "$1" 'rgb(255,255,255)')
  echo "$teal pixels of the board's teal, $lines white pixels"
  ((teal == 0 && lines > 100))
}

# The roll in view: mapped, in front of the board (and behind the note while it is open), and on the screenshot,
# which it takes into the file given.
check_roll() {  # when shot
  local when=$1 shot=$2 rollplace boardplace noteplace seen
  viewable "$roll" || { echo "$when: the roll is not mapped"; exit 1; }
  rollplace=$(stacking_place "$roll")
  if viewable "$MAIN_WINDOW"; then
    boardplace=$(stacking_place "$MAIN_WINDOW")
    ((rollplace < boardplace)) || { echo "$when: the board is in front of the roll"; exit 1; }
  fi
  if [ -n "$noteopen" ]; then
    noteplace=$(stacking_place "$note")
    ((noteplace < rollplace)) || { echo "$when: the note is behind the roll"; exit 1; }
  fi
  seen=$(roll_covers "$shot") || { echo "$when: the roll is not all there is on the screen: $seen"; exit 1; }
  echo "$when: the roll in front; $seen"
}

# Whether the screen shows other pixels than the screenshot given, which is left as it is.
screen_moved() {
  shoot "$work/now.png"
  ! compare -metric AE "$1" "$work/now.png" null: 2>/dev/null
}

# The roll has settled over the screen once its first line falls into view.
wait_until 20 "the roll over the screen with its first line in view" roll_covers "$work/first.png" >/dev/null || exit 1
check_roll "the first line in view" "$work/first.png"

press_in "$note" "the victory note" Return || exit 1
wait_gone 'ca$hvale' || { echo "the victory note stayed"; exit 1; }
noteopen=
wait_until 10 "the board to close after the note" not viewable "$MAIN_WINDOW" || exit 1
# The roll has the keys once the note is answered.
wait_on_top_with_keys "$roll" "the roll after the note" || exit 1

# Its lines fall: the screen changes from one screenshot to a later one, with the roll in front all along.
check_roll "falling" "$work/falling.png"
wait_until 10 "the roll's lines to move" screen_moved "$work/falling.png" || exit 1
check_roll "fallen further" "$work/further.png"

# Its end: the thank-you line shows, and then nothing moves.
thanks_shown() { shoot "$work/end.png" && (($(count_colour "$work/end.png" 'rgb(0,255,255)') > 100)); }
wait_until 60 "the thank-you line at the roll's end" thanks_shown || exit 1
check_roll "the end" "$work/end.png"
if screen_moved "$work/end.png"; then
  echo "the end: the roll still moves after the thank-you line showed"
  exit 1
fi
echo "the end: the thank-you line shows and the roll stands still"
