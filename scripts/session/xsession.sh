# shellcheck shell=bash
# Starts a private X server for an end-to-end test; sourced by the tests.
# Sets DISPLAY and stops the server when the test's shell exits. With
# CASHVALE_TEST_WM=openbox, openbox manages the server's windows; unset or none,
# nothing does. CASHVALE_TEST_SCREEN chooses the screen's size (1280x1024 unless set,
# such as 1366x768).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/exits.sh"
. "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

start_x() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 "${CASHVALE_TEST_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  on_exit 'kill "$XVFB_PID" 2>/dev/null || true'
  wait_until --while "$XVFB_PID" 5 "Xvfb's display number" test -s "$fdfile" || return 1
  DISPLAY=":$(head -n1 "$fdfile")"
  export DISPLAY
  rm -f "$fdfile"
  unset QT_QPA_PLATFORM  # the real X platform, not offscreen
  start_wm "${CASHVALE_TEST_WM:-none}"
}

# Starts the window manager named (openbox, or none) and waits until it manages
# the screen. It ends with the X server.
start_wm() {
  case $1 in
    none) return 0 ;;
    openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
    *) echo "no such window manager: $1" >&2; return 1 ;;
  esac
  # A window manager owns the screen's supporting-window property once it runs.
  wait_until 10 "$1 to manage the screen" wm_running
}

# Whether a window manager runs on the screen.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The visible window with exactly this title, or with OTHER the one of them that is not OTHER;
# prints its id, or fails when there is none.
visible_window() {  # title [other]
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$id" != "${2:-}" ] || continue
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Waits up to 20 seconds for a visible window with exactly this title (other than OTHER); prints its id.
wait_window() {  # title [other]
  wait_until 20 "a window titled '$1'" visible_window "$@"
}

# Waits up to 20 seconds for a window with this title to go away.
wait_gone() {
  wait_until 20 "the window titled '$1' to go" not visible_window "$1"
}

# Succeeds where the command given fails.
not() { ! "$@"; }

# Whether the window given is in front and holds the keys, as the player sees it: the X input focus is on
# it and, where a window manager runs, it is the active window and the top of the window manager's
# stacking; with none, it is the front one of the root's children on the screen. When not, says what
# is there instead and fails.
on_top_with_keys() {  # window
  local want focus active top child
  want=$(($1))
  focus=$(xdotool getwindowfocus 2>/dev/null) || focus=0
  if ((focus != want)); then
    printf 'the keys go to 0x%x "%s"\n' "$focus" "$(xdotool getwindowname "$focus" 2>/dev/null)"
    return 1
  fi
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{ print $NF }')
    ((${active:-0} == want)) || { echo "the active window is ${active:-none}"; return 1; }
    # The stacking goes from the bottom up: the last client is the top one.
    top=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | awk '{ print $NF }')
    ((${top:-0} == want)) || { echo "the top of the stacking is ${top:-none}"; return 1; }
    return 0
  fi
  # No window manager: the root's children, the front one first.
  for child in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
    xwininfo -id "$child" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    ((child == want)) && return 0
    printf 'in front is %s "%s"\n' "$child" "$(xdotool getwindowname "$child" 2>/dev/null)"
    return 1
  done
  echo "nothing is on the screen"
  return 1
}

# Waits up to 20 seconds for the window given to be in front with the keys; else says what it saw and fails.
wait_on_top_with_keys() {  # window what
  wait_until 20 "$2: the window $1 in front with the keys" on_top_with_keys "$1"
}

# Waits for the game's main window and the welcome note over it; sets MAIN_WINDOW
# and NOTE_WINDOW.
wait_welcome() {
  MAIN_WINDOW=$(wait_window 'Ca$hvale') || { echo "no main window"; return 1; }
  NOTE_WINDOW=$(wait_window 'ca$hvale') || { echo "no welcome note"; return 1; }
}

# Starts the game: the program given, with its arguments, in the background with its output into LOG, and
# waits for its main window and the welcome note over it. Sets APP, ended when the shell exits if it still
# runs, and MAIN_WINDOW and NOTE_WINDOW.
start_game() {  # log program [arguments...]
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  # shellcheck disable=SC2034 # for the caller, and read by the exit handler below
  APP=$!
  if [ -z "${_game_ended_on_exit:-}" ]; then
    _game_ended_on_exit=1
    on_exit 'kill "$APP" 2>/dev/null || true'
  fi
  wait_welcome
}

# Enter on the welcome note once it is in front with the keys; waits for it to close.
close_welcome() {
  press_in "$NOTE_WINDOW" "the welcome note" Return || return 1
  wait_gone 'ca$hvale' || { echo "the welcome note did not close"; return 1; }
}

# Waits for the window given to be in front with the keys, as the player sees it, and presses the keys
# given there.
press_in() {  # window what keys...
  wait_on_top_with_keys "$1" "$2" || return 1
  shift 2
  xdotool key "$@"
}

# Enter on the welcome note, then Exit Game (Ctrl+X) and Yes, the default answer.
quit_from_welcome() {
  local question
  press_in "$NOTE_WINDOW" "the welcome note" Return || return 1
  wait_gone 'ca$hvale' || { echo "the note did not close"; return 1; }
  press_in "$MAIN_WINDOW" "the board after the welcome note" ctrl+x || return 1
  question=$(wait_window 'ca$hvale') || { echo "no quit question"; return 1; }
  press_in "$question" "the quit question" Return
}
