#!/usr/bin/env bash
# Start-up time: from process start to the welcome note on screen, against an
# empty Qt window program, side by side on one private X server.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-20}
. "$here/../tests/e2e/xsession.sh"
start_x
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs one program again and again, alternating with the other so that both
# see the same machine; collects "milliseconds kB" lines per program.
measure() {  # title program
  for _ in $(seq "$runs"); do
    "$build/bench/firstwindow" empty "$build/bench/emptywindow" >>"$samples/empty"
    "$build/bench/firstwindow" 'ca$hvale' "$build/bin/cashvale" >>"$samples/game"
  done
}
samples=$(mktemp -d)

# One untimed run of each fills the disk cache.
"$build/bench/firstwindow" empty "$build/bench/emptywindow" >/dev/null
"$build/bench/firstwindow" 'ca$hvale' "$build/bin/cashvale" >/dev/null

measure
empty=$(cut -d' ' -f1 "$samples/empty" | median)
game=$(cut -d' ' -f1 "$samples/game" | median)
emptyrss=$(cut -d' ' -f2 "$samples/empty" | median)
gamerss=$(cut -d' ' -f2 "$samples/game" | median)
rm -rf "$samples"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'startup_empty_qt_window_ms %s\nstartup_to_welcome_note_ms %s\nstartup_ratio %s\n' "$empty" "$game" "$(ratio "$game" "$empty")"
printf 'rss_empty_qt_window_kb %s\nrss_game_with_tunes_loaded_kb %s\nrss_ratio %s\n' "$emptyrss" "$gamerss" "$(ratio "$gamerss" "$emptyrss")"
