#!/usr/bin/env bash
# The real program with LANGUAGE=fr: its notes read in French through the accessibility bus,
# and it ends cleanly once the French quit question is answered Oui.
# Usage: [CASHVALE_TEST_WM=openbox|none] language_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

work=$(mktemp -d)
enter_private_home "$work"
start_atspi "$work" || exit 1
LANGUAGE=fr LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >"$work/program.log" 2>&1 &
app=$!
on_exit 'kill "$app" 2>/dev/null || true'
timeout 90 /usr/bin/python3 "$here/language.py" "$app" || { cat "$work/program.log"; exit 1; }
# Oui ends the program at once.
wait_exit "$app" 20 || { cat "$work/program.log"; exit 1; }
