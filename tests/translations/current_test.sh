#!/usr/bin/env bash
# Every translation file holds every text of the program, each one finished, and
# none that the program no longer has: lupdate run afresh changes nothing, and
# lrelease reports no unfinished entry.
# Usage: current_test.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source=$1 lupdate=$2 lrelease=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

LUPDATE=$lupdate "$source/scripts/updatetranslations.sh" -o "$work" >/dev/null
status=0
for ts in "$source"/translations/cashvale_*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "FAIL: $name is not up to date with the program's texts (run scripts/updatetranslations.sh):"
    diff "$ts" "$work/$name" | head -20
    status=1
  fi
  if grep -Eq 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "FAIL: $name holds unfinished, vanished or obsolete entries"
    status=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm")
  if ! grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
    grep -q 'Ignored' <<<"$report"; then
    echo "FAIL: lrelease on $name: $report"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "every translation complete and current"
exit "$status"
