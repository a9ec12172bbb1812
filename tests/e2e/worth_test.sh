#!/usr/bin/env bash
# View, Worth as a player opens it, in the language given: a game loaded on its last day of objective 1
# meets the objective by Ctrl+D, then the menu keys open the worth window in front with the keys and whole
# on the screen, saying the game was loaded on day 100, and its table reads the two days with the
# objective reached on the second. Escape closes it, and Exit Game ends the program.
# Usage: [CASHVALE_TEST_WM=openbox|none] worth_test.sh PROGRAM LANGUAGE
set -euo pipefail
program=$(realpath "$1")
language=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

work=$(mktemp -d)
enter_private_home "$work"
start_atspi "$work" || exit 1
app=
on_exit 'kill ${app:-} 2>/dev/null || true'

/usr/bin/python3 "$here/lastday.py" last.sve 2500 1
LANGUAGE=$language LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >program.log 2>&1 &
app=$!
status=0
# Each wait of worth.py has a bound and says what it waited for; this one only catches a driver that hangs.
timeout 120 /usr/bin/python3 "$here/worth.py" "$language" last.sve || status=$?
[ "$status" -ne 124 ] || echo "FAIL: worth.py did not end within 120 s"
[ "$status" -eq 0 ] || { cat program.log; exit 1; }
wait_exit "$app" 20 "FAIL: the program" || { cat program.log; exit 1; }
[ "$EXIT_STATUS" -eq 0 ] || { echo "FAIL: the program ended with status $EXIT_STATUS"; cat program.log; exit 1; }
echo "ok the worth window in $language"
