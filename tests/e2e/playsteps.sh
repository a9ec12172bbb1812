# shellcheck shell=bash
# Steps of play by the X server's input alone, for end-to-end tests; sourced
# after xsession.sh and layoutplaces.sh, with MAIN_WINDOW set by wait_welcome.

# Clicks the next-day picture's middle once the board is in front, which also gives the picture the focus.
click_picture() {
  wait_on_top_with_keys "$MAIN_WINDOW" "the board before a click on the picture" &&
    click_middle "$MAIN_WINDOW" board.daypicture
}

# Saves the game through the save window under the name given, in the
# program's current folder, and waits for the file.
save_as() {
  local window
  press_in "$MAIN_WINDOW" "the board before Ctrl+S" ctrl+s || return 1
  window=$(wait_window Save) || { echo "no save window"; return 1; }
  press_in "$window" "the save window" ctrl+a || return 1
  xdotool type "$1"
  xdotool key Return
  wait_gone Save || { echo "the save window stayed open"; return 1; }
}

# Loads the game from the file named, in the program's current folder.
load_from() {
  local window
  press_in "$MAIN_WINDOW" "the board before Ctrl+L" ctrl+l || return 1
  window=$(wait_window Load) || { echo "no load window"; return 1; }
  press_in "$window" "the load window" ctrl+a || return 1
  xdotool type "$1"
  xdotool key Return
  wait_gone Load || { echo "the load window stayed open"; return 1; }
}

# The day count and the objective kept in a saved game.
saved_days() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/savedfile.py" "$1" daysleft level
}
