#!/usr/bin/env bash
# The leak suppressions pass over what the system libraries keep from their own start-up,
# whatever their versions, and nothing of the game's: the probe, started as the game
# starts, ends clean; made to leave a game or a Qt object of its own unfreed, it is reported.
# Usage: suppressions_test.sh LEAKPROBE SUPPRESSIONS
set -euo pipefail
probe=$1
suppressions=$2
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0

# name | probe's argument | leak report expected | what the report must name
while IFS='|' read -r name argument reported names; do
  log=$runtime/$name.log
  code=0
  env XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" XDG_DATA_HOME="$runtime/data" \
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
    "$probe" $argument >"$log" 2>&1 || code=$?
  if [ "$reported" = no ]; then
    if [ "$code" -ne 0 ] || grep -q 'LeakSanitizer' "$log"; then
      echo "$name: the probe ended with status $code and a leak report the suppressions should have passed over:"
      cat "$log"; status=1
    fi
  else
    if [ "$code" -eq 0 ] || ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$log"; then
      echo "$name: the game's own leak went unreported (status $code):"; cat "$log"; status=1
    elif ! grep -qE "in (\(anonymous namespace\)::)?$names" "$log"; then
      echo "$name: the leak report does not name $names:"; cat "$log"; status=1
    else
      echo "$name: reported, $(grep -cE '^(Direct|Indirect) leak' "$log") leaks, naming $names"
    fi
  fi
done <<'CASES'
clean start||no|
leaked game|--leak-game|yes|leakgame
leaked Qt object|--leak-tunes|yes|leaktunes
CASES
exit "$status"
