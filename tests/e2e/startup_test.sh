#!/usr/bin/env bash
# Starts the real program under Xvfb: it shows its window and the welcome note,
# and Exit Game ends it cleanly.
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/xsession.sh"
start_x

log=$(mktemp)
"$program" >"$log" 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true' EXIT

wait_welcome || exit 1
quit_from_welcome || exit 1

status=0
timeout 20 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status"
  cat "$log"
  exit 1
fi
echo "started, greeted and ended cleanly"
