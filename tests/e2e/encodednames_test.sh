#!/usr/bin/env bash
# Saved games whose names are not UTF-8, as a player meets them. The folder holds "a\xFF.sve" (cash 1111)
# beside "a\xEF\xBF\xBD.sve" (cash 2222, a real U+FFFD), which read alike once decoded, and a Latin-1
# "M\xFCller.sve" (cash 3333) beside its UTF-8 twin (cash 4444). The load window lists each readably,
# the stray byte marked; a click on the name and Enter load that very file, and a save over it writes
# that file and leaves its twin byte for byte as it was.
# Usage: [CASHVALE_TEST_WM=openbox|none] encodednames_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

work=$(mktemp -d)
enter_private_home "$work"
start_atspi "$work" || exit 1
app=
on_exit 'kill ${app:-} 2>/dev/null || true'
mark=$'\xEF\xBF\xBD'

# Plays one pair: PICKED (bytes) with CASH, shown as SHOWN, beside TWIN (bytes) with TWINCASH, shown as TWINSHOWN.
pair() {
  local picked=$1 cash=$2 shown=$3 twin=$4 twincash=$5 twinshown=$6 folder
  folder=$(mktemp -d "$work/pair.XXXXXX")
  /usr/bin/python3 "$here/lastday.py" "$folder/$picked" "$cash" 1 50
  /usr/bin/python3 "$here/lastday.py" "$folder/$twin" "$twincash" 1 50
  cp "$folder/$twin" "$work/twin.before"
  inode=$(stat -c %i "$folder/$picked")
  (cd "$folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 exec "$program" >>"$work/program.log" 2>&1) &
  app=$!
  timeout 120 /usr/bin/python3 "$here/encodednames.py" "$shown" "$cash" "$twinshown" ||
    { echo "FAIL: $shown"; cat "$work/program.log"; exit 1; }
  wait_exit "$app" 20 "FAIL: the program" || { cat "$work/program.log"; exit 1; }
  cmp "$folder/$twin" "$work/twin.before" || { echo "FAIL: saving $shown changed its twin"; exit 1; }
  # A save writes a new file and renames it over the old one.
  [ "$(stat -c %i "$folder/$picked")" != "$inode" ] || { echo "FAIL: $shown was not saved"; exit 1; }
  [ "$(find "$folder" -mindepth 1 | wc -l)" -eq 2 ] || { echo "FAIL: not two files:"; ls -b "$folder"; exit 1; }
  PYTHONPATH=$here /usr/bin/python3 -c 'import sys, savedfile; sys.exit(savedfile.read(sys.argv[1]).cash != sys.argv[2])' \
    "$folder/$picked" "$cash" || { echo "FAIL: $shown does not hold the saved game"; exit 1; }
  echo "ok $shown loaded and saved, its twin untouched"
}

pair $'a\xFF.sve' 1111 $'a\xC3\xBF'"$mark.sve" "a$mark.sve" 2222 "a$mark.sve"
pair $'M\xFCller.sve' 3333 $'M\xC3\xBC'"${mark}ller.sve" $'M\xC3\xBCller.sve' 4444 $'M\xC3\xBCller.sve'
