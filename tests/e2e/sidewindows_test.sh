#!/usr/bin/env bash
# The side windows as a player meets them. The price history opens beside the board's columns and on the screen,
# and once it is closed, by Escape or by its close box, the board has the keys again: Ctrl+S opens the save window
# with no click. The buy dialog minimised through the window manager takes nothing away for good: either it comes
# back by itself, or the board went with it and is listed in the task bar, and Alt+Tab brings both back; the
# purchase then goes through. With no window manager nothing minimises and there is no close box.
# Opened by a double-click or by Enter, the price history is in front with the keys, without the test focusing
# or raising anything.
# Usage: [CASHVALE_TEST_WM=openbox|none] sidewindows_test.sh PROGRAM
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

/usr/bin/python3 "$here/lastday.py" "$work/cash.sve" 1000
start_game "$work/program.log" "$program" || exit 1
close_welcome || exit 1
load_game "$MAIN_WINDOW" cash.sve

# Waits until the board has the keyboard focus, with nothing clicked or focused by the test.
wait_board_focus() {
  wait_until 10 "$1: the keyboard focus on the board" has_focus "$MAIN_WINDOW" && return 0
  echo "$1: the board has no keyboard focus (it is with $(xdotool getwindowfocus))"
  exit 1
}

# Whether one of the windows given has the keyboard focus.
has_focus() {
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
  for window in "$@"; do [ "$focused" = "$window" ] && return 0; done
  return 1
}

# Ctrl+S, pressed wherever the focus is, opens the save window; its Cancel button closes it again.
save_opens() {
  local save
  xdotool key ctrl+s
  save=$(wait_window 'Save') || { echo "$1: Ctrl+S opened no save window"; exit 1; }
  click_middle "$save" save.cancelbutton || exit 1
  wait_gone 'Save' || { echo "$1: the save window stayed"; exit 1; }
  wait_board_focus "$1: after the save window"
  echo "$1: the board has the keys, and Ctrl+S opens the save window"
}

# Double-clicks Caterpillar Inc., row 6 of the company column, and checks where its price history opens.
open_history() {
  local history inside_x inside_y fw fh fx fy symbolsleft buyleft buywidth boardheight screenwidth screenheight
  click_row "$MAIN_WINDOW" board.companies 6 --repeat 2 --delay 80 || exit 1
  history=$(wait_window 'Price History: Caterpillar Inc.') || { echo "no price history"; exit 1; }
  IFS='x+' read -r fw fh fx fy <<<"$(frame_geometry "$history")"
  eval "$(xwininfo -id "$MAIN_WINDOW" | awk '/Absolute upper-left X:/ { print "inside_x=" $4 } /Absolute upper-left Y:/ { print "inside_y=" $4 }')"
  # The columns: from the symbols to the buy list across the board, the board's height down, under the
  # menu bar.
  read -r symbolsleft _ <<<"$(layout_place board.symbols)"
  read -r buyleft _ buywidth _ <<<"$(layout_place board.buylist)"
  read -r _ _ _ boardheight <<<"$(layout_place board.board)"
  local left=$((inside_x + symbolsleft)) right=$((inside_x + buyleft + buywidth))
  local top=$((inside_y + MENUBAR_HEIGHT)) bottom=$((inside_y + MENUBAR_HEIGHT + boardheight))
  read -r screenwidth screenheight <<<"$(xdotool getdisplaygeometry)"
  if ((fx < right && fx + fw > left && fy < bottom && fy + fh > top)); then
    echo "the price history at ${fw}x$fh+$fx+$fy covers the columns at $left..$right, $top..$bottom"
    exit 1
  fi
  if ((fx < 0 || fy < 0 || fx + fw > screenwidth || fy + fh > screenheight)); then
    echo "the price history at ${fw}x$fh+$fx+$fy is off the screen"
    exit 1
  fi
  echo "the price history opens at ${fw}x$fh+$fx+$fy, clear of the columns"
  HISTORY=$history
}

# The price history just opened is in front with the keys: Down shows the next company, Escape closes it.
history_answers() {  # how it was opened, the company it shows, the next one
  wait_on_top_with_keys "$HISTORY" "the price history opened by $1" || exit 1
  xdotool key Down
  HISTORY=$(wait_window "Price History: $3") || { echo "opened by $1, Down did not show $3 after $2"; exit 1; }
  wait_on_top_with_keys "$HISTORY" "the price history stepped to $3" || exit 1
  xdotool key Escape
  wait_gone "Price History: $3" || { echo "Escape left the price history open"; exit 1; }
  wait_board_focus "the price history closed by Escape"
  echo "opened by $1, the price history of $2 is in front with the keys; Down shows $3"
}

open_history
history_answers "a double-click" 'Caterpillar Inc.' 'Chevron Corp.'
save_opens "the price history closed by Escape"
# Enter on the company column, which has the keys again, opens the history of its current row.
xdotool key Return
HISTORY=$(wait_window 'Price History: Allied-Signal Inc.') || { echo "Enter on the company column opened nothing"; exit 1; }
history_answers "Enter" 'Allied-Signal Inc.' 'Aluminum Co. of America'
if [ "$manager" != none ]; then
  open_history
  IFS='x+' read -r fw _ fx fy <<<"$(frame_geometry "$HISTORY")"
  xdotool mousemove $((fx + fw - 10)) $((fy + 10)) click 1  # the close box, at the frame's top right
  wait_gone 'Price History: Caterpillar Inc.' || { echo "the close box left the price history open"; exit 1; }
  wait_board_focus "the price history closed by its close box"
  save_opens "the price history closed by its close box"
fi

# The buy list's first row, Allied-Signal at 42: the dialog opens for it.
click_row "$MAIN_WINDOW" board.buylist 1 || exit 1
dialog=$(wait_window 'How Many Shares?') || { echo "no buy dialog"; exit 1; }
xdotool windowminimize "$dialog"
if [ "$manager" != none ]; then
  iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
  # Either the dialog comes back by itself, or the board went with it.
  settled() { { { iconic "$MAIN_WINDOW" || viewable "$dialog"; } && ! iconic "$dialog"; } || iconic "$MAIN_WINDOW"; }
  wait_until 10 "the dialog back or the board minimised with it" settled || true
  if iconic "$MAIN_WINDOW"; then
    xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q SKIP_TASKBAR && { echo "the minimised board is not in the task bar"; exit 1; }
    echo "the board went with the dialog and is listed in the task bar; Alt+Tab brings it back"
    xdotool key alt+Tab
  fi
fi
both_viewable() { viewable "$dialog" && viewable "$MAIN_WINDOW"; }
wait_until 10 "the dialog and the board back on the screen" both_viewable || { echo "the game did not come back"; exit 1; }
if [ "$manager" != none ]; then
  skips_taskbar() { xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q SKIP_TASKBAR; }
  wait_until 10 "the board off the task bar" skips_taskbar || { echo "the board stays in the task bar"; exit 1; }
fi
# Back on screen, the game has the keys; the player clicks the quantity box, buys 10 and saves the game.
wait_until 10 "the keyboard focus on the game" has_focus "$MAIN_WINDOW" "$dialog" ||
  { echo "the game came back without the keyboard focus"; exit 1; }
# A click while the window manager still ends its Alt+Tab can be lost: the player clicks again.
for _ in $(seq 5); do  # clicks
  click_middle "$dialog" buy.quantity || exit 1
  wait_until 2 "the keys in the buy dialog after a click" has_focus "$dialog" 2>/dev/null && break
done
has_focus "$dialog" || { echo "a click on the buy dialog does not give it the keys"; exit 1; }
xdotool type 10
xdotool key Return
wait_gone 'How Many Shares?' || { echo "the purchase did not go through"; exit 1; }
wait_board_focus "after the purchase"
xdotool key ctrl+s
save=$(wait_window 'Save') || { echo "no save window after the purchase"; exit 1; }
click_middle "$save" save.namebox || exit 1
wait_until 10 "the keys in the save window after a click on its name box" has_focus "$save" || exit 1
xdotool key ctrl+a type bought.sve
xdotool key Return
wait_gone 'Save' || { echo "the save window stayed"; exit 1; }
saved() { /usr/bin/python3 "$here/savedfile.py" "$work/bought.sve" "$1"; }
bought="cash $(saved cash), $(saved shares:1) shares"
[ "$bought" = "cash 580, 10 shares" ] || { echo "saved after the purchase: $bought; expected cash 580, 10 shares"; exit 1; }
echo "the purchase went through: $bought"
