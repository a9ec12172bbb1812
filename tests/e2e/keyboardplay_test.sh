#!/usr/bin/env bash
# Plays a short game by keyboard alone with the real program, reading the board
# through the accessibility bus after each step.
# Usage: keyboardplay_test.sh PROGRAM openbox|none
set -euo pipefail
program=$(realpath "$1")
manager=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
start_x

work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
}
trap 'cleanup || true' EXIT

if [ "$manager" = openbox ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Openbox owns the screen's window-manager selection once it runs.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

# A private session bus carrying its own accessibility bus; the program saves in $work.
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" >"$2/program.log" 2>&1 &
  app=$!
  status=0
  timeout 120 /usr/bin/python3 "$3/keyboardplay.py" "$2" || status=$?
  kill "$app" "$launcher" 2>/dev/null || true
  [ "$status" -eq 0 ] || cat "$2/program.log"
  exit "$status"
' bash "$program" "$work" "$here"
