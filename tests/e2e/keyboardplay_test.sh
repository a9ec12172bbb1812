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
start_x

work=$(mktemp -d)
on_exit 'rm -rf "$work"'

# A private session bus carrying its own accessibility bus; the program saves in $work.
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  orca=
  speechlog=()
  if [ "$4" = orca ]; then
    # Orca writes its log line by line only to a terminal: script gives it one and copies it to the file.
    # Settings live in memory, so nothing of a desktop'"'"'s own Orca is read or changed.
    # Orca will not start while another Orca of the same user runs: as root, it gets processes of its own.
    alone=()
    [ "$(id -u)" -eq 0 ] && alone=(unshare --pid --fork --mount-proc)
    # No speech server: Orca logs every utterance all the same. No key echo: Orca answers each key sooner.
    GSETTINGS_BACKEND=memory SPEECHD_CMD=/bin/false "${alone[@]}" script -qfec "orca --disable key-echo --debug-file /dev/tty" "$2/orca.log" \
      </dev/null >/dev/null 2>&1 &
    orca=$!
    speechlog=("$2/orca.log")
    # The program starts once Orca listens, so Orca hears its first window.
    for _ in $(seq 400); do
      grep -q "ORCA: Starting registry" "$2/orca.log" 2>/dev/null && break
      sleep 0.05
    done
    grep -q "ORCA: Starting registry" "$2/orca.log" || { echo "FAIL: Orca did not start"; cat "$2/orca.log"; exit 1; }
  fi
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" >"$2/program.log" 2>&1 &
  app=$!
  status=0
  # Every step waits at most 20 s for its state; this bound only catches a driver that hangs
  # between steps, and leaves room for a loaded machine, where Orca answers each key slowly.
  timeout 420 /usr/bin/python3 "$3/keyboardplay.py" "$2" "${speechlog[@]}" || status=$?
  kill "$app" "$launcher" $orca 2>/dev/null || true
  [ "$status" -eq 0 ] || cat "$2/program.log"
  exit "$status"
' bash "$program" "$work" "$here" "$reader"
