#!/usr/bin/env bash
# Holds Enter down on the next-day picture, with the X server's auto-repeat on,
# just before the one-day note and just before a promotion: each note stays
# open while the key is held, and the day count stops there. A fresh press
# then answers it.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/layoutplaces.sh"
. "$here/playsteps.sh"
start_x
xset r on
xset r rate 250 30

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
cd "$work"
# Three days left and objective 1's $2000 met.
python3 "$here/lastday.py" met.sve 2500 1 3

start_game log "$program" || exit 1
close_welcome || exit 1
load_from met.sve || exit 1
click_picture  # two days left, and the picture has the focus

# Holds Return for two seconds, some sixty repeats, and checks that the note it
# opened is still up afterwards; then answers it with one fresh press.
hold_enter_on_note() {
  local note
  wait_on_top_with_keys "$MAIN_WINDOW" "$1: the board" || return 1
  xdotool keydown Return
  note=$(wait_window 'ca$hvale') || { xdotool keyup Return; echo "$1: no note opened"; return 1; }
  for _ in $(seq 20); do
    xdotool getwindowname "$note" >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool keyup Return
  xdotool getwindowname "$note" >/dev/null 2>&1 || { echo "$1: the held key closed the note"; return 1; }
  press_in "$note" "$1: the note after the key went up" Return || return 1
  wait_gone 'ca$hvale' || { echo "$1: a fresh press did not close the note"; return 1; }
}

hold_enter_on_note "one day left" || exit 1
save_as day1 || exit 1
[ "$(saved_days day1.sve)" = "1 1" ] || { echo "after the one-day note: days and objective $(saved_days day1.sve), not 1 1"; exit 1; }

hold_enter_on_note "promotion" || exit 1
save_as day2 || exit 1
[ "$(saved_days day2.sve)" = "150 2" ] ||
  { echo "after the promotion: days and objective $(saved_days day2.sve), not 150 2"; exit 1; }
echo "held Enter stopped at the one-day note and at the promotion; fresh presses answered them"
