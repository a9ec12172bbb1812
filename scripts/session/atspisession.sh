# shellcheck shell=bash
# Starts a private session bus carrying its own accessibility bus, for a test that reads the
# program through AT-SPI; sourced by the tests. start_atspi FOLDER puts the bus's socket in
# FOLDER and sets DBUS_SESSION_BUS_ADDRESS; both buses are stopped when the shell exits.
# enter_private_home FOLDER makes FOLDER, removed when the shell exits, the home of everything
# started from here, with a runtime folder of its own, and goes there.
. "$(dirname "${BASH_SOURCE[0]}")/exits.sh"
. "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

enter_private_home() {
  # shellcheck disable=SC2034 # read by the exit handler below
  PRIVATE_HOME=$1
  on_exit 'rm -rf "$PRIVATE_HOME"'
  export XDG_RUNTIME_DIR="$1/run" HOME="$1"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cd "$1" || return 1
}

start_atspi() {
  local socket=$1/session-bus
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$socket" >/dev/null 2>&1 &
  SESSION_BUS_PID=$!
  on_exit 'kill "$SESSION_BUS_PID" 2>/dev/null || true'
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$socket
  wait_until --while "$SESSION_BUS_PID" 10 "the session bus's socket" test -S "$socket" || return 1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  # shellcheck disable=SC2034 # read by the exit handler below
  ATSPI_LAUNCHER_PID=$!
  on_exit 'kill "$ATSPI_LAUNCHER_PID" 2>/dev/null || true'
}
