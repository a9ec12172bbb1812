# shellcheck shell=bash
# Where the windows' widgets stand, in pixels, from the program's own layout tables, which the
# layoutplaces tool prints (CASHVALE_LAYOUTPLACES names it); sourced by the tests after xsession.sh.
# Only the menu bar above the board is not in the tables: it is measured on the screen.
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/session/waits.sh"

LAYOUT_PLACES=$("${CASHVALE_LAYOUTPLACES:?the layoutplaces tool}" 2>/dev/null) || {
  echo "layoutplaces did not run" >&2
  exit 1
}

# An entry of the tables, as "LEFT TOP WIDTH HEIGHT", or a single number such as board.linepitch.
layout_place() {
  awk -v name="$1" '$1 == name { $1 = ""; print substr($0, 2); found = 1 } END { exit !found }' <<<"$LAYOUT_PLACES" ||
    { echo "no $1 in the layout tables" >&2; return 1; }
}

# The middle of an entry, as "X Y" in its window's inside.
layout_middle() {
  local place left top width height
  place=$(layout_place "$1") || return 1
  read -r left top width height <<<"$place"
  echo "$((left + width / 2)) $((top + height / 2))"
}

# Measures the height of the main window's menu bar into MENUBAR_HEIGHT: the rows of the window
# above the board's teal, which starts right under it. Waits up to 10 seconds for the board to show.
measure_menubar() {
  MENUBAR_HEIGHT=$(wait_until 10 "the board's teal under the menu bar" teal_row "$1") || return 1
}

# The first row of the window's left edge that shows the board's teal; fails when none does.
teal_row() {
  local row
  row=$(import -window "$1" -crop 1x200+2+0 +repage -depth 8 txt:- 2>/dev/null | awk -F'[,:]' '/#008080/ { print $2; exit }')
  [ -n "$row" ] && echo "$row"
}

# The middle of an entry of the board, as "X Y" in the main window's inside; needs MENUBAR_HEIGHT.
board_middle() {
  local middle x y
  middle=$(layout_middle "$1") || return 1
  read -r x y <<<"$middle"
  echo "$x $((y + ${MENUBAR_HEIGHT:?measure_menubar first}))"
}

# The middle of row ROW (1 for the first) of one of the board's columns or lists, as "X Y" in the main
# window's inside; needs MENUBAR_HEIGHT.
board_row_middle() {  # entry row
  local place left top width pitch
  place=$(layout_place "$1") || return 1
  read -r left top width _ <<<"$place"
  pitch=$(layout_place board.linepitch) || return 1
  echo "$((left + width / 2)) $((${MENUBAR_HEIGHT:?measure_menubar first} + top + pitch * ($2 - 1) + pitch / 2))"
}

# Clicks the middle of row ROW of one of the board's columns or lists in the main window given, as
# click_middle does.
click_row() {  # window entry row [click options]
  local window=$1 entry=$2 row=$3 middle x y
  shift 3
  [ -n "${MENUBAR_HEIGHT:-}" ] || measure_menubar "$window" || return 1
  middle=$(board_row_middle "$entry" "$row") || return 1
  read -r x y <<<"$middle"
  xdotool mousemove --window "$window" "$x" "$y" click "$@" 1
}

# Clicks the middle of an entry of the tables in the window given: a board's entry in the main window,
# under its menu bar (measured at the first such click), another in its own window's inside. Options
# after the entry go to xdotool's click.
click_middle() {  # window entry [click options]
  local window=$1 entry=$2 middle x y
  shift 2
  if [[ $entry == board.* ]]; then
    [ -n "${MENUBAR_HEIGHT:-}" ] || measure_menubar "$window" || return 1
    middle=$(board_middle "$entry") || return 1
  else
    middle=$(layout_middle "$entry") || return 1
  fi
  read -r x y <<<"$middle"
  xdotool mousemove --window "$window" "$x" "$y" click "$@" 1
}
