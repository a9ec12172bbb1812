#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that everything the desktop
# and the program need is where it belongs, and that the desktop files validate.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing from the install: $1"
    status=1
  fi
}
expect bin/cashvale
expect share/applications/org.cashvale.Cashvale.desktop
expect share/metainfo/org.cashvale.Cashvale.metainfo.xml
expect share/icons/hicolor/scalable/apps/org.cashvale.Cashvale.svg
for size in 16 32 48 64 128 256; do
  expect "share/icons/hicolor/${size}x${size}/apps/org.cashvale.Cashvale.png"
  actual=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/org.cashvale.Cashvale.png" 2>/dev/null || true)
  if [ "$actual" != "${size}x${size}" ]; then
    echo "the ${size} px icon is $actual"
    status=1
  fi
done
for tune in "${@:2}"; do expect "share/cashvale/$tune"; done
module=$(cd "$prefix" && ls lib*/cashvale/libcashvale_sound.so 2>/dev/null | head -n1)
[ -n "$module" ] || { echo "missing from the install: the sound module"; status=1; }

desktop-file-validate "$prefix/share/applications/org.cashvale.Cashvale.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/org.cashvale.Cashvale.metainfo.xml" >/dev/null || {
  appstreamcli validate --no-net "$prefix/share/metainfo/org.cashvale.Cashvale.metainfo.xml"
  status=1
}
# The launcher's icon name must be the name the icons are installed under.
grep -qx 'Icon=org.cashvale.Cashvale' "$prefix/share/applications/org.cashvale.Cashvale.desktop" || {
  echo "the desktop entry names another icon"
  status=1
}
exit $status
