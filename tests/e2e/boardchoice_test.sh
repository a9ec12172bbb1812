#!/usr/bin/env bash
# A game as a player meets it on the board, by real clicks and keys, read through the accessibility bus: the
# keys after a note and in a round of Tab, the arrow keys after a click on a list, Ctrl+D, and New Game with
# the buy dialog open.
# Usage: [CASHVALE_TEST_WM=openbox|none] boardchoice_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

work=$(mktemp -d)
enter_private_home "$work"
start_atspi "$work" || exit 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >"$work/program.log" 2>&1 &
# shellcheck disable=SC2034 # read by the exit handler
app=$!
on_exit 'kill "$app" 2>/dev/null || true'
# Every step waits at most 20 s for its state; this bound only catches a driver that hangs between steps.
timeout 240 /usr/bin/python3 "$here/boardchoice.py" "$here" || { cat "$work/program.log"; exit 1; }
