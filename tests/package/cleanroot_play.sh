#!/bin/bash
# Run inside the clean root by cleanroot_test.sh once the first package set is installed:
# scripts/setup.sh finds nothing missing, and scripts/run.sh builds the game from the
# sources in /tmp/cashvale and starts it; it greets and quits through Exit Game and Yes.
set -euo pipefail
. /tmp/xsession.sh
cd /tmp/cashvale
dpkg-query -W -f='${Package}\n' | sort >/tmp/before-setup
./scripts/setup.sh
dpkg-query -W -f='${Package}\n' | sort | comm -13 /tmp/before-setup - >/tmp/setup-added
[ ! -s /tmp/setup-added ] || { echo "with the first set there, setup still installed:"; cat /tmp/setup-added; exit 1; }
echo "with the first set there, setup installed nothing"

start_x
export CMAKE_BUILD_PARALLEL_LEVEL=4
./scripts/run.sh >/tmp/run.log 2>&1 &
app=$!
# Building comes first: wait for the game's window while run.sh is still going.
wait_until --while "$app" 900 "run.sh to build the game" test -x build-play/bin/cashvale ||
  { cat /tmp/run.log; echo "run.sh built no game"; exit 1; }
wait_welcome || { tail -n 40 /tmp/run.log; exit 1; }
quit_from_welcome || exit 1
wait_exit "$app" 20 "the game run.sh started" || exit 1
[ "$EXIT_STATUS" -eq 0 ] || { echo "run.sh ended with status $EXIT_STATUS:"; tail -n 40 /tmp/run.log; exit 1; }
echo "run.sh built the game and started it; it greeted and ended with status 0"
