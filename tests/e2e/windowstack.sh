# shellcheck shell=bash
# What the X server shows: which windows are in front, and what a screenshot holds; sourced by the tests after
# xsession.sh.

# The window's own top-level window: the window manager's frame around it, or the window itself with none.
toplevel_of() {
  local id=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  for _ in $(seq 10); do  # the frame is a few parents up at most
    parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ { print $4 }')
    if [ -z "$parent" ] || [ "$((parent))" -eq "$((root))" ]; then
      printf '0x%x\n' "$((id))"
      return 0
    fi
    id=$parent
  done
  return 1
}

# The place of the window's top-level window among the root's children, 1 for the front one.
stacking_place() {
  local top
  top=$(toplevel_of "$1") || return 1
  xwininfo -root -children | awk -v top="$top" '
    $1 ~ /^0x/ { n++; if ($1 == top) { print n; exit } }'
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The frame's place and size on the screen, as WIDTHxHEIGHT+LEFT+TOP.
frame_geometry() {
  local top
  top=$(toplevel_of "$1") || return 1
  xwininfo -id "$top" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
    END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# How many pixels of a screenshot have this colour (an ImageMagick colour such as "rgb(0,128,128)").
count_colour() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# How many pixels of a screenshot lie in patches of this colour three pixels wide and high or more: what shows of
# an area of that colour, without the lone pixels where a letter's smoothed edge blends into the same colour.
count_colour_area() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -morphology Erode Square:1 \
    -format '%[fx:round(mean*w*h)]' info:
}

# Loads a saved game through Ctrl+L in the main window given.
load_game() {
  local load
  press_in "$1" "the board before Ctrl+L" ctrl+l || return 1
  load=$(wait_window 'Load') || { echo "no load window"; return 1; }
  press_in "$load" "the load window" ctrl+a || return 1
  xdotool type "$2"
  xdotool key Return
  wait_gone 'Load' || { echo "the load window stayed"; return 1; }
}
