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

main=$(wait_window 'Ca$hvale') || { echo "no main window"; exit 1; }
note=$(wait_window 'ca$hvale') || { echo "no welcome note"; exit 1; }

# Dismiss the note, then Exit Game (Ctrl+X) and Yes, the default answer.
xdotool windowfocus --sync "$note" key Return
wait_gone 'ca$hvale' || { echo "the note did not close"; exit 1; }
xdotool windowfocus --sync "$main" key ctrl+x
question=$(wait_window 'ca$hvale') || { echo "no quit question"; exit 1; }
xdotool windowfocus --sync "$question" key Return

status=0
timeout 20 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status"
  cat "$log"
  exit 1
fi
echo "started, greeted and ended cleanly"
