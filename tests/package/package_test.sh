#!/usr/bin/env bash
# Builds the Debian package from a copy of the sources, checks it with lintian, installs
# it on this machine with apt, starts the installed program under Xvfb up to its welcome
# note, validates the installed desktop files, then purges it with whatever it pulled in
# and checks that none of its files is left. Needs root (or password-less sudo), and a
# machine where the package is not installed. Usage: package_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xsession.sh"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
if dpkg-query -W -f='${Status}' cashvale 2>/dev/null | grep -q 'ok installed'; then
  echo "cashvale is already installed here; this test installs and removes it, so it stops"
  exit 1
fi

work=$(mktemp -d)
before=$work/packages-before
dpkg-query -W -f='${Package}:${Architecture}\n' | sort >"$before"
installed=0
app=
remove_package() {
  if [ "$installed" -eq 1 ]; then
    # The package and every package it brought in, so the machine is as it was.
    local added
    added=$(dpkg-query -W -f='${Package}:${Architecture}\n' | sort | comm -13 "$before" -)
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq $added >/dev/null
    installed=0
  fi
}
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  remove_package
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

# Only the sources: what git tracks, plus new files it does not ignore.
mkdir "$work/cashvale"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && xargs -0 cp --parents -t "$work/cashvale" 2>/dev/null || true)
[ -f "$work/cashvale/debian/control" ] || { echo "could not copy the sources"; exit 1; }
(cd "$work/cashvale" && dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log"; echo "the package did not build"; exit 1
}
deb=$(ls "$work"/cashvale_*.deb)
echo "built $(basename "$deb")"

echo "lintian:"
lintian -I --pedantic --fail-on error,warning "$deb" || { echo "lintian reports errors or warnings"; exit 1; }

# What of the package's paths the machine already has, such as /usr/games, stays after it.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||; s|/$||' | while read -r path; do
  if [ -n "$path" ] && [ -e "$path" ]; then echo "$path"; fi
done | sort >"$work/there-before"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq "$deb" \
  >"$work/install.log" 2>&1 || { cat "$work/install.log"; echo "apt could not install the package"; exit 1; }
installed=1
dpkg -L cashvale | sort >"$work/files"

status=0
for expected in /usr/games/cashvale /usr/lib/cashvale/libcashvale_sound.so /usr/share/cashvale/main.mid \
  /usr/share/cashvale/victory.mid /usr/share/applications/org.cashvale.Cashvale.desktop \
  /usr/share/metainfo/org.cashvale.Cashvale.metainfo.xml /usr/share/icons/hicolor/scalable/apps/org.cashvale.Cashvale.svg \
  /usr/share/icons/hicolor/48x48/apps/org.cashvale.Cashvale.png /usr/share/doc/cashvale/copyright; do
  grep -qx "$expected" "$work/files" || { echo "the package does not install $expected"; status=1; }
done
desktop-file-validate /usr/share/applications/org.cashvale.Cashvale.desktop || status=1
appstreamcli validate --no-net /usr/share/metainfo/org.cashvale.Cashvale.metainfo.xml || status=1

# The installed program, away from the sources, up to its welcome note and out again.
start_x
log=$work/game.log
(cd / && exec /usr/games/cashvale) >"$log" 2>&1 &
app=$!
wait_welcome || { cat "$log"; exit 1; }
quit_from_welcome || exit 1
timeout 20 tail --pid="$app" -f /dev/null || { echo "the installed program did not end"; exit 1; }
game=0
wait "$app" || game=$?
app=
[ "$game" -eq 0 ] || { echo "the installed program ended with status $game"; cat "$log"; status=1; }
echo "the installed program greeted and ended with status $game"

kill "$XVFB_PID" 2>/dev/null || true
remove_package
if dpkg-query -W -f='${Status}' cashvale 2>/dev/null | grep -q 'ok installed'; then
  echo "the package is still installed"; exit 1
fi
left=0
while read -r file; do
  [ "$file" = /. ] && continue
  if [ -e "$file" ] && ! grep -qxF "$file" "$work/there-before"; then
    echo "left behind: $file"; left=1
  fi
done <"$work/files"
[ "$left" -eq 0 ] && echo "purged, nothing of it left"
exit $((status | left))
