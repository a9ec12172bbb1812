#!/usr/bin/env bash
# Every window and note of the game, opened by keys as a player does, is whole on the screen's available
# area: in one language, on a screen of one size, at one pixel ratio.
# Usage: [CASHVALE_TEST_WM=openbox|none] screens_test.sh PROGRAM LANGUAGE SCREEN RATIO
#   such as screens_test.sh cashvale fr 1366x768 2
set -euo pipefail
program=$(realpath "$1")
language=$2
export CASHVALE_TEST_SCREEN=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

work=$(mktemp -d)
enter_private_home "$work"
start_atspi "$work" || exit 1
LANGUAGE=$language LANG=C.UTF-8 QT_SCALE_FACTOR=$4 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$program" >"$work/program.log" 2>&1 &
app=$!
on_exit 'kill "$app" 2>/dev/null || true'
timeout 150 /usr/bin/python3 "$here/screens.py" "$language" "${CASHVALE_TEST_WM:-none}" ||
  { shot=$(mktemp --suffix=.png); import -window root "$shot" 2>/dev/null && echo "the screen: $shot"; cat "$work/program.log"; exit 1; }
# Yes to the quit question ends the program at once.
wait_exit "$app" 20 || { cat "$work/program.log"; exit 1; }
