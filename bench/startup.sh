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

measure() {  # title program...
  for _ in $(seq "$runs"); do "$build/bench/firstwindow" "$@"; done | median
}

# One untimed run of each fills the disk cache.
"$build/bench/firstwindow" empty "$build/bench/emptywindow" >/dev/null
"$build/bench/firstwindow" 'ca$hvale' "$build/bin/cashvale" >/dev/null

empty=$(measure empty "$build/bench/emptywindow")
game=$(measure 'ca$hvale' "$build/bin/cashvale")
ratio=$(awk -v g="$game" -v e="$empty" 'BEGIN { printf "%.2f", g / e }')
printf 'startup_empty_qt_window_ms %s\nstartup_to_welcome_note_ms %s\nstartup_ratio %s\n' "$empty" "$game" "$ratio"
