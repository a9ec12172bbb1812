#!/usr/bin/env bash
# Plays a short game by keyboard alone with the real program, reading the board
# through the accessibility bus after each step; with orca, the Orca screen reader
# runs beside it and each step also waits for what Orca says.
# Usage: [CASHVALE_TEST_WM=openbox|none] keyboardplay_test.sh PROGRAM [orca]
set -euo pipefail
program=$(realpath "$1")
reader=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

# A private session bus carrying its own accessibility bus; the program saves in $work.
work=$(mktemp -d)
enter_private_home "$work"
start_atspi "$work" || exit 1
speechlog=()
if [ "$reader" = orca ]; then
  # Orca writes its log line by line only to a terminal: script gives it one and copies it to the file.
  # Settings live in memory, so nothing of a desktop's own Orca is read or changed.
  # Orca will not start while another Orca of the same user runs: as root, it gets processes of its own.
  alone=()
  [ "$(id -u)" -eq 0 ] && alone=(unshare --pid --fork --mount-proc)
  # No speech server: Orca logs every utterance all the same. No key echo: Orca answers each key sooner.
  GSETTINGS_BACKEND=memory SPEECHD_CMD=/bin/false "${alone[@]}" script -qfec "orca --disable key-echo --debug-file /dev/tty" "$work/orca.log" \
    </dev/null >/dev/null 2>&1 &
  orca=$!
  on_exit 'kill "$orca" 2>/dev/null || true'
  speechlog=("$work/orca.log")
  # The program starts once Orca listens, so Orca hears its first window. Orca 43 (Debian 12)
  # says it starts its registry there, Orca 48 (Debian 13) its AT-SPI main event loop.
  listening="ORCA: Starting (registry|Atspi main event loop)"
  wait_until --while "$orca" 20 "Orca to listen" grep -qsE "$listening" "$work/orca.log" ||
    { echo "FAIL: Orca did not start"; cat "$work/orca.log"; exit 1; }
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >"$work/program.log" 2>&1 &
# shellcheck disable=SC2034 # read by the exit handler
app=$!
on_exit 'kill "$app" 2>/dev/null || true'
# Every step waits at most 20 s for its state; this bound only catches a driver that hangs
# between steps, and leaves room for a loaded machine, where Orca answers each key slowly.
timeout 420 /usr/bin/python3 "$here/keyboardplay.py" "$work" "${speechlog[@]}" || { cat "$work/program.log"; exit 1; }
