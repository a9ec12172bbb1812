#!/usr/bin/env bash
# Runs textcheck offscreen with only the named font files installed, as on a machine
# that lacks the game's own faces. Usage: fontset_test.sh TEXTCHECK FONTFILE...
set -euo pipefail
textcheck=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/cache" "$work/shots"
for file in "$@"; do
  [ -f "$file" ] || { echo "no font file $file"; exit 1; }
  ln -s "$file" "$work/fonts/"
done
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf QT_QPA_PLATFORM=offscreen
# The faces really are the only ones: anything else would hide a cut text.
fc-list --format '%{file}\n' | sort -u
[ "$(fc-list --format '%{file}\n' | sort -u | wc -l)" -eq "$#" ] || { echo "other faces are visible"; exit 1; }
"$textcheck" --shots "${CASHVALE_SHOTS:-$work/shots}"
