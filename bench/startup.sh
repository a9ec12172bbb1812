#!/usr/bin/env bash
# Start-up time: from process start to the welcome note on screen, against two
# baselines, side by side on one private X server: an empty Qt window program,
# and one that shows a maximised empty main window with the welcome box on top,
# the least any program showing the game's first screen must do. Resident
# memory is taken a second after the box appears (for the game: tunes loaded).
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-20}
. "$here/../scripts/session/xsession.sh"
start_x
XDG_RUNTIME_DIR=$(mktemp -d)
# A settings folder of its own: the game as first started, with its sound on,
# whatever the player running the benchmark last chose.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_RUNTIME_DIR XDG_CONFIG_HOME
on_exit 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"'

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs one program again and again, alternating with the other so that both
# see the same machine; collects "milliseconds kB" lines per program.
measure() {  # title program
  for _ in $(seq "$runs"); do
    "$build/bench/firstwindow" empty "$build/bench/emptywindow" >>"$samples/empty"
    "$build/bench/firstwindow" 'ca$hvale' "$build/bench/welcomebox" >>"$samples/box"
    "$build/bench/firstwindow" 'ca$hvale' "$build/bin/cashvale" >>"$samples/game"
  done
}
samples=$(mktemp -d)

# One untimed run of each fills the disk cache.
"$build/bench/firstwindow" empty "$build/bench/emptywindow" >/dev/null
"$build/bench/firstwindow" 'ca$hvale' "$build/bench/welcomebox" >/dev/null
"$build/bench/firstwindow" 'ca$hvale' "$build/bin/cashvale" >/dev/null

measure
column() { cut -d' ' -f"$2" "$samples/$1" | median; }
empty=$(column empty 1) box=$(column box 1) game=$(column game 1)
emptyrss=$(column empty 2) boxrss=$(column box 2) gamerss=$(column game 2)
rm -rf "$samples"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'startup_empty_qt_window_ms %s\nstartup_welcome_box_baseline_ms %s\nstartup_to_welcome_note_ms %s\n' \
  "$empty" "$box" "$game"
printf 'startup_ratio_to_empty_window %s\nstartup_ratio_to_welcome_box %s\n' \
  "$(ratio "$game" "$empty")" "$(ratio "$game" "$box")"
printf 'rss_empty_qt_window_kb %s\nrss_welcome_box_baseline_kb %s\nrss_game_with_tunes_loaded_kb %s\n' \
  "$emptyrss" "$boxrss" "$gamerss"
printf 'rss_game_over_welcome_box_kb %s\nrss_ratio_to_welcome_box %s\n' \
  "$(awk -v a="$gamerss" -v b="$boxrss" 'BEGIN { print a - b }')" "$(ratio "$gamerss" "$boxrss")"
