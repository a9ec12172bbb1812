#!/usr/bin/env bash
# With a sound server that takes the connection and never answers, the program
# still ends at once after Exit Game: it does not wait for the tune loader, which
# is stuck in the audio driver's start-up.
set -euo pipefail
program=$1
deafserver=$2
here=$(dirname "$0")
. "$here/../../scripts/session/xsession.sh"
start_x

work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config  # sound on, whatever the player chose
"$deafserver" "$work/native" "$work/called" &
# shellcheck disable=SC2034 # read by the exit handler below
server=$!
log="$work/log"
on_exit 'kill "$server" 2>/dev/null || true; rm -rf "$work"'
PULSE_SERVER="unix:$work/native" start_game "$log" "$program" || exit 1
# The tunes start loading a moment after the first paint; wait for their call.
wait_until 20 "the game's call to the sound server" test -s "$work/called" || exit 1

quit_from_welcome || exit 1
asked=$(date +%s.%N)

# Far less than the half minute the deaf server would hold a waiting program.
wait_exit "$APP" 5 "5 s after Exit Game, the program" || exit 1
ended=$(date +%s.%N)
if [ "$EXIT_STATUS" -ne 0 ]; then
  echo "exit status $EXIT_STATUS"
  cat "$log"
  exit 1
fi
awk -v a="$asked" -v e="$ended" 'BEGIN { printf "ended %.2f s after Exit Game with a deaf sound server\n", e - a }'
