# shellcheck shell=bash
# Starts a private headless Wayland compositor for an end-to-end test; sourced by the tests.
# Sets WAYLAND_DISPLAY and XDG_RUNTIME_DIR and stops the compositor when the test's shell exits.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/exits.sh"
. "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

start_wayland() {
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  WAYLAND_DISPLAY=cashvale-test-$$
  export WAYLAND_DISPLAY
  unset DISPLAY  # nothing may fall back to an X server
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1280 --height=1024 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  WESTON_PID=$!
  on_exit 'kill "$WESTON_PID" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"'
  wait_until --while "$WESTON_PID" 20 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && return 0
  cat "$XDG_RUNTIME_DIR/weston.log"
  return 1
}
