#!/usr/bin/env bash
# Every figure the project tracks, in one run: the rules (Google Benchmark),
# start-up and memory against an empty Qt window, the credits roll's pacing
# and what sound costs in memory. Needs a build (./scripts/test.sh makes one).
# usage: bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build}")

echo "== rules"
"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_filter='nextday|readnumber|plainform|columnform|writegame|readgame' 2>/dev/null |
  awk '/_median/ { sub("_median", "", $1); printf "%s %s %s\n", $1, $2, $3 }'

echo "== high scores"
XDG_RUNTIME_DIR=$(mktemp -d) "$build/bench/highscores_bench" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ { sub("_median", "", $1); printf "%s %s %s\n", $1, $2, $3 }'

echo "== main window refresh per day advance, offscreen"
QT_QPA_PLATFORM=offscreen "$build/bench/mainwindow_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ { sub("_median", "", $1); printf "%s %s %s\n", $1, $2, $3 }'

echo "== start-up and memory"
"$here/startup.sh" "$build" 20 2>/dev/null

# With no sound device the game loads its tunes but runs no audio driver; a
# private PulseAudio server with a null sink has the driver play as on a desktop.
echo "== start-up and memory, sound playing into a null sink"
"$here/nullsink.sh" "$here/startup.sh" "$build" 20 2>/dev/null

echo "== load window on a big folder"
"$build/bench/loadwindowfolder" 10000 0 2>/dev/null
"$build/bench/loadwindowfolder" 100000 50000 2>/dev/null

echo "== credits roll"
(
  . "$here/../scripts/session/xsession.sh"
  start_x
  XDG_RUNTIME_DIR=$(mktemp -d) "$build/bench/creditspacing" 2>/dev/null
)

echo "== sound"
"$build/bench/tunememory" 2>/dev/null | sed -n '/sound off/,$p'
echo "sound playing into a null sink:"
"$here/nullsink.sh" "$build/bench/tunememory" 2>/dev/null | sed -n 2p
"$build/bench/tunerequests" --benchmark_filter=. 2>/dev/null | awk '/^BM|^[A-Z]/ && $2 ~ /[0-9]/ { print $1, $2, $3 }'

echo "== fast Sound switching"
"$here/soundtoggles.sh" "$build/bin/cashvale" 100 pulse 2>/dev/null
"$here/soundtoggles.sh" "$build/bin/cashvale" 100 nodevice 2>/dev/null
