#!/usr/bin/env bash
# The real program with LANGUAGE=fr: its notes read in French through the accessibility bus,
# and it ends cleanly once the French quit question is answered Oui.
# Usage: [CASHVALE_TEST_WM=openbox|none] language_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
start_x

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  LANGUAGE=fr LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" >"$2/program.log" 2>&1 &
  app=$!
  status=0
  timeout 90 /usr/bin/python3 "$3/language.py" "$app" || status=$?
  if [ "$status" -eq 0 ]; then
    # Oui ends the program at once.
    timeout 20 tail --pid="$app" -f /dev/null || { echo "the program did not end"; status=1; }
  fi
  kill "$app" "$launcher" 2>/dev/null || true
  [ "$status" -eq 0 ] || cat "$2/program.log"
  exit "$status"
' bash "$program" "$work" "$here"
