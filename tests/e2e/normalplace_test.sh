#!/usr/bin/env bash
# The board's normal place is its frame at the place the board's layout table gives, its normal size
# that of the board with its menu bar, and every game played again keeps both. A saved
# game with one day left is loaded, the next day ends it and Yes plays again: once from the
# maximised window, once from the normal one. Under openbox the window is un-maximised to see its
# normal place; with no window manager nothing maximises it, so it stands there.
# Usage: [CASHVALE_TEST_WM=openbox|none] normalplace_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
manager=${CASHVALE_TEST_WM:-none}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/windowstack.sh"
. "$here/layoutplaces.sh"
start_x
work=$(mktemp -d)
on_exit 'cat "$work/program.log"; rm -rf "$work"'
cd "$work"

/usr/bin/python3 "$here/lastday.py" "$work/last.sve"

start_game "$work/program.log" "$program" || exit 1

# Waits for a box titled ca$hvale other than the window given, and presses Enter in it (OK, or
# Yes, the default) once it is in front with the keys.
answer() {
  local box
  box=$(wait_window 'ca$hvale' "${2:-}") || { echo "no box: $1"; exit 1; }
  press_in "$box" "$1" Return || exit 1
  lastbox=$box
}

maximised() { xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED; }

# Where the frame and the inside size are expected: the table's normal place, grown to hold the
# board under the menu bar.
expectnormal() {
  local normal left top width height board boardwidth boardheight
  measure_menubar "$1" || exit 1
  normal=$(layout_place board.normalplace) || exit 1
  read -r left top width height <<<"$normal"
  board=$(layout_place board.board) || exit 1
  read -r _ _ boardwidth boardheight <<<"$board"
  boardheight=$((boardheight + MENUBAR_HEIGHT))
  NORMAL_FRAME=$left,$top
  NORMAL_INSIDE=$((width > boardwidth ? width : boardwidth))x$((height > boardheight ? height : boardheight))
}

# Un-maximises the board if a window manager maximised it, and checks its frame's place and its
# inside size.
checknormal() {
  local main place left top inside
  main=$(wait_window 'Ca$hvale') || { echo "no main window"; exit 1; }
  [ -n "${NORMAL_FRAME:-}" ] || expectnormal "$main"
  if [ "$manager" = openbox ]; then
    wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
    wait_until 10 "$1: the board un-maximised" not maximised "$main" || exit 1
  fi
  # The frame is the window manager's window around the board (the board itself with none), read from the X
  # server; the inside is the board's own window.
  wait_until 10 "$1: the frame at $NORMAL_FRAME, the inside $NORMAL_INSIDE" at_normal_place "$main" >/dev/null || exit 1
  echo "$1: frame at $NORMAL_FRAME, inside $NORMAL_INSIDE"
}

# Whether the window's frame and inside stand where expectnormal put them; prints where they are.
at_normal_place() {
  local left top inside place
  IFS='x+' read -r _ _ left top <<<"$(frame_geometry "$1")"
  inside=$(xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
  place="frame at $left,$top, inside $inside"
  echo "$place"
  [ "$place" = "frame at $NORMAL_FRAME, inside $NORMAL_INSIDE" ]
}

# Loads the game with one day left and advances it; Yes on the end of the period plays again.
playagain() {
  local main
  main=$(wait_window 'Ca$hvale')
  load_game "$main" last.sve || exit 1
  click_middle "$main" board.daypicture || exit 1
  answer "end of the period"
  answer "the new game's welcome note" "$lastbox"
  wait_gone 'ca$hvale' || { echo "the new game's note stayed"; exit 1; }
}

answer "welcome note"
wait_gone 'ca$hvale' || { echo "the welcome note stayed"; exit 1; }
checknormal "first game"
if [ "$manager" = openbox ]; then
  main=$(wait_window 'Ca$hvale')
  wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
  wait_until 10 "the board maximised" maximised "$main" || exit 1
fi
playagain
checknormal "played again, from the maximised window under openbox"
# Un-maximised under openbox; with no window manager the window was never maximised.
playagain
checknormal "played again, from the normal window"

# The new game's window takes the keys back by itself: nothing here gives it the focus.
main=$(wait_window 'Ca$hvale')
press_in "$main" "the new game's window" ctrl+x || exit 1
answer "quit question"
wait_exit "$APP" 20 || exit 1
