#!/bin/bash
# Run inside the clean root by cleanroot_test.sh: the installed game under Xvfb, traced for
# the files it opens, up to its welcome note, its about window (closed by Escape) and out through Exit Game
# and Yes; then textcheck on the same screen. Pictures go to /tmp/shots.
set -euo pipefail
. /tmp/xsession.sh
mkdir -p /tmp/shots
start_x
log=/tmp/game.log
cd /
strace -f -z -qq -e trace=open,openat -o /tmp/opens /usr/games/cashvale >"$log" 2>&1 &
app=$!
wait_welcome || { cat "$log"; exit 1; }
xwd -root -silent -out /tmp/shots/game-welcome.xwd
press_in "$NOTE_WINDOW" "the welcome note" Return
wait_gone 'ca$hvale' || { echo "the welcome note did not close"; exit 1; }
press_in "$MAIN_WINDOW" "the board" alt+a
about=$(wait_window 'About  Ca$hvale') || { echo "no about window"; exit 1; }
xwd -root -silent -out /tmp/shots/game-about.xwd
press_in "$about" "the about window" Escape
wait_gone 'About  Ca$hvale' || { echo "Escape left the about window open"; exit 1; }
press_in "$MAIN_WINDOW" "the board after the about window" ctrl+x
question=$(wait_window 'ca$hvale') || { echo "no quit question"; exit 1; }
press_in "$question" "the quit question" Return
wait_exit "$app" 20 "the installed game" || exit 1
[ "$EXIT_STATUS" -eq 0 ] || { echo "the installed game ended with status $EXIT_STATUS:"; cat "$log"; exit 1; }
echo "the installed game greeted, showed its about window and ended with status 0"
/tmp/textcheck --shots /tmp/shots
