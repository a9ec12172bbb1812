#!/usr/bin/env bash
# Starts the real program with each of its standard descriptors closed in turn:
# it greets, plays a day, saves it and ends cleanly. A closed descriptor would
# otherwise become the X connection, and the program's lines would go into it.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/layoutplaces.sh"
. "$here/playsteps.sh"
start_x

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
cd "$work"

for closed in 0 1 2; do
  rm -f played.sve
  case $closed in
    0) "$program" <&- >log 2>&1 & ;;
    1) "$program" >&- 2>log & ;;
    2) "$program" >log 2>&- & ;;
  esac
  app=$!
  wait_welcome || exit 1
  press_in "$NOTE_WINDOW" "descriptor $closed closed: the welcome note" Return
  wait_gone 'ca$hvale' || { echo "descriptor $closed closed: the welcome note did not close"; exit 1; }
  click_picture
  save_as played || exit 1
  wait_until 10 "descriptor $closed closed: the saved game" test -s played.sve || exit 1
  days=$(saved_days played.sve)
  [ "$days" = "99 1" ] || { echo "descriptor $closed closed: saved day count and objective '$days', not '99 1'"; exit 1; }
  press_in "$MAIN_WINDOW" "descriptor $closed closed: the board after the save" ctrl+x || exit 1
  question=$(wait_window 'ca$hvale') || { echo "descriptor $closed closed: no quit question"; exit 1; }
  press_in "$question" "descriptor $closed closed: the quit question" Return || exit 1
  wait_exit "$app" 20 "descriptor $closed closed: the program" || exit 1
  [ "$EXIT_STATUS" -eq 0 ] || { echo "descriptor $closed closed: exit status $EXIT_STATUS"; cat log; exit 1; }
  echo "descriptor $closed closed: greeted, played a day and ended cleanly"
done
