#!/usr/bin/env bash
# Starts the real program under Xvfb: it shows its window and the welcome note,
# and Exit Game ends it cleanly.
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../../scripts/session/xsession.sh"
start_x

log=$(mktemp)
start_game "$log" "$program" || exit 1
quit_from_welcome || exit 1

wait_exit "$APP" 20 || exit 1
if [ "$EXIT_STATUS" -ne 0 ]; then
  echo "exit status $EXIT_STATUS"
  cat "$log"
  exit 1
fi
echo "started, greeted and ended cleanly"
