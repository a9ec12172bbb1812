#!/usr/bin/env bash
# The Debian package on a clean Debian 12: builds it from a copy of the sources (running
# its display-free tests), checks it with lintian, its file list and its desktop files,
# makes a clean root with mmdebstrap and installs the package there with apt, without
# recommends. In the root: every face the game asks for resolves to itself; the installed
# game greets under Xvfb, shows its about window and quits through Exit Game and Yes with
# status 0; nothing it opens comes from the test tools installed after it; textcheck, run
# there, finds no text cut; and purged, the package leaves none of its files. Then, with
# the first package set of scripts/setup.sh added, ./scripts/run.sh installs nothing more,
# builds the game and starts it.
# Nothing is installed on this machine. Needs root (or password-less sudo) for the root.
# Usage: cleanroot_test.sh SOURCE_DIR TEXTCHECK OUTPUT_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
textcheck=$2
output=$3
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then exec sudo -n "$0" "$@"; fi
  echo "making a root file system needs root or password-less sudo; skipped"
  exit 77
fi

# The roots are made from the mirrors this machine's apt uses for Debian 12, with its
# updates and security suites.
suite=bookworm
# shellcheck disable=SC2016 # apt fills in the $(...) fields itself
mapfile -t mirrors < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
  'Created-By: Packages' | awk -v s="$suite" '$2 ~ "^" s "(-|$)" { print "deb " $0 }' | sort -u)
[ ${#mirrors[@]} -gt 0 ] || { echo "apt on this machine lists no $suite sources"; exit 1; }
tools=(xvfb xauth xdotool x11-apps strace)

cache=${XDG_CACHE_HOME:-$HOME/.cache}/cashvale
mkdir -p "$cache/archives"
work=$(mktemp -d)
root=$work/root
mkdir -p "$output"
rm -f "$output"/*.png "$output"/*.xwd

# Anything still mounted under the root stops its removal: the root is only ever used in
# private mount and process namespaces, so nothing should be.
mounted_under() { awk -v top="$1" 'index($5, top) == 1 { print $5 }' /proc/self/mountinfo; }
cleanup() {
  if [ -n "$(mounted_under "$root")" ]; then
    echo "still mounted under the root, so it is left in $work:"
    mounted_under "$root"
    return 0
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command in the root: its own mount and process namespaces, with /proc of its
# own, so that nothing stays mounted or running when it ends. The root keeps its own
# device nodes; nothing of this machine's /dev or /sys is bound in.
in_root() {
  unshare --mount --pid --fork --propagation private --mount-proc="$root/proc" \
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@" </dev/null
}

# 1. The package, built from the sources alone.
mkdir "$work/cashvale"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && xargs -0 cp --parents -t "$work/cashvale" 2>/dev/null || true)
[ -f "$work/cashvale/debian/control" ] || { echo "could not copy the sources"; exit 1; }
(cd "$work/cashvale" && DEB_BUILD_OPTIONS=parallel=4 dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log"; echo "the package did not build"; exit 1
}
grep -E '^100% tests passed|tests failed out of' "$work/build.log" || { echo "the package build ran no tests"; exit 1; }
deb=$(ls "$work"/cashvale_*.deb)
echo "built $(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"
lintian -I --pedantic --fail-on error,warning "$deb" || { echo "lintian reports errors or warnings"; exit 1; }

status=0
# What the package holds, and its desktop files valid as they stand in it.
dpkg-deb -x "$deb" "$work/contents"
for expected in /usr/games/cashvale /usr/lib/cashvale/libcashvale_sound.so /usr/share/cashvale/main.mid \
  /usr/share/cashvale/victory.mid /usr/share/applications/org.cashvale.Cashvale.desktop \
  /usr/share/metainfo/org.cashvale.Cashvale.metainfo.xml /usr/share/icons/hicolor/scalable/apps/org.cashvale.Cashvale.svg \
  /usr/share/icons/hicolor/48x48/apps/org.cashvale.Cashvale.png /usr/share/doc/cashvale/copyright; do
  [ -e "$work/contents$expected" ] || { echo "the package does not install $expected"; status=1; }
done
desktop-file-validate "$work/contents/usr/share/applications/org.cashvale.Cashvale.desktop" || status=1
appstreamcli validate --no-net "$work/contents/usr/share/metainfo/org.cashvale.Cashvale.metainfo.xml" || status=1

# 2. A clean root, its tarball kept between runs under a name made from what it holds.
key=$(printf '%s\n' mmdebstrap --variant=apt "$suite" "${mirrors[@]}" | sha256sum | cut -c1-16)
tarball=$cache/root-$suite-apt-$key.tar
(
  flock 9
  if [ ! -s "$tarball" ]; then
    echo "making a clean $suite root"
    mmdebstrap --quiet --variant=apt --format=tar "$suite" "$tarball.part" "${mirrors[@]}"
    mv "$tarball.part" "$tarball"
  fi
) 9>"$cache/root.lock"
mkdir "$root"
tar -C "$root" -xf "$tarball"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Packages fetched before are offered again, so a later run downloads only what changed.
find "$cache/archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives" {} +
in_root apt-get -qq update

# 3. The package, installed as a user would, with only what it depends on. What of its
# paths the root already has, such as /usr/games, stays after it.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||; s|/$||' | while read -r path; do
  if [ -n "$path" ] && [ -e "$root$path" ]; then echo "$path"; fi
done | sort >"$work/there-before"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"; echo "apt could not install the package"; exit 1
}
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/with-package"
echo "the package brought $(wc -l <"$work/with-package") packages in all"
in_root dpkg -L cashvale | sort >"$work/files"
# 4. Every face the game asks for is there, bold and italic too, and resolves to itself.
while IFS='|' read -r pattern family; do
  found=$(in_root fc-match -f '%{family[0]}' "$pattern")
  if [ "$found" = "$family" ]; then
    echo "fc-match $pattern: $found"
  else
    echo "fc-match $pattern gives $found, not $family"; status=1
  fi
done <<'FACES'
Liberation Sans|Liberation Sans
Liberation Sans:bold|Liberation Sans
Liberation Serif|Liberation Serif
Liberation Serif:bold|Liberation Serif
Z003|Z003
Z003:italic|Z003
FACES
[ -e "$root/usr/share/sounds/sf2/default-GM.sf2" ] || { echo "no General MIDI SoundFont in the root"; status=1; }

# 5. The test tools, after the package, so that what they bring is known.
in_root apt-get install -y -qq --no-install-recommends "${tools[@]}" >"$work/tools.log" 2>&1 || {
  cat "$work/tools.log"; echo "apt could not install the test tools"; exit 1
}
in_root dpkg-query -W -f='${Package}\n' | sort | comm -13 "$work/with-package" - >"$work/tool-packages"
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache/archives" {} +
echo "$(find "$cache/archives" -name '*.deb' | wc -l) packages kept for the next run"

# 6. The installed game under Xvfb, and textcheck beside it.
cp "$here/../../scripts/session/xsession.sh" "$here/../../scripts/session/exits.sh" "$here/cleanroot_inside.sh" "$root/tmp/"
cp "$textcheck" "$root/tmp/textcheck"
if in_root /bin/bash /tmp/cleanroot_inside.sh >"$work/inside.log" 2>&1; then
  cat "$work/inside.log"
else
  cat "$work/inside.log"; echo "the installed game did not play through in the root"; status=1
fi
for shot in "$root"/tmp/shots/*; do
  case $shot in
    *.png) cp "$shot" "$output/" ;;
    *.xwd) convert "xwd:$shot" "$output/$(basename "$shot" .xwd).png" 2>/dev/null || true ;;
  esac
done
echo "pictures of the installed game: $output"

# 7. Nothing the game opened belongs only to the test tools.
opened=$work/opened
sed -nE 's/.*open(at)?\((AT_FDCWD, )?"([^"]+)".*= [0-9]+.*/\3/p' "$root/tmp/opens" 2>/dev/null |
  grep -vE '^/(proc|sys|dev|tmp|run)/' | sort -u >"$opened" || true
[ -s "$opened" ] || { echo "no record of the files the game opened"; status=1; }
echo "the game opened $(wc -l <"$opened") files; faces, SoundFont and plug-ins among them:"
grep -E '\.(ttf|otf|pfb|t1|sf2|sf3)$|/plugins/' "$opened" || true
while read -r package; do
  list=$root/var/lib/dpkg/info/$package.list
  [ -f "$list" ] || list=$(ls "$root/var/lib/dpkg/info/$package":*.list 2>/dev/null | head -n1)
  [ -n "$list" ] && [ -f "$list" ] || continue
  while read -r file; do
    echo "the game opened $file, which only the test tool package $package brings"
    echo borrowed >>"$work/borrowed"
  done < <(grep -Fxf "$list" "$opened" || true)
done <"$work/tool-packages"
[ -e "$work/borrowed" ] && status=1
[ "$status" -eq 0 ] && echo "the package plays on a clean $suite with what it depends on"

# Purged, it leaves none of its files.
in_root apt-get purge -y -qq cashvale >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; echo "apt could not purge it"; exit 1; }
left=0
while read -r file; do
  [ "$file" = /. ] && continue
  # A folder that other packages fill, such as the one for AppStream files, stays.
  [ -d "$root$file" ] && [ -n "$(ls -A "$root$file")" ] && continue
  if [ -e "$root$file" ] && ! grep -qxF "$file" "$work/there-before"; then
    echo "left behind: $file"; left=1
  fi
done <"$work/files"
[ "$left" -eq 0 ] && echo "purged, nothing of it left" || status=1

# 8. With the first package set of scripts/setup.sh installed, ./scripts/run.sh installs
# nothing more, builds the game and starts it.
mapfile -t play < <("$source_dir/scripts/setup.sh" --print)
in_root apt-get install -y -qq --no-install-recommends "${play[@]}" >"$work/play.log" 2>&1 || {
  cat "$work/play.log"; echo "apt could not install the first package set"; exit 1
}
mkdir "$root/tmp/cashvale"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && xargs -0 cp --parents -t "$root/tmp/cashvale" 2>/dev/null || true)
cp "$here/cleanroot_play.sh" "$root/tmp/"
if in_root /bin/bash /tmp/cleanroot_play.sh >"$work/play-inside.log" 2>&1; then
  cat "$work/play-inside.log"
else
  cat "$work/play-inside.log"; echo "./scripts/run.sh did not build and start the game in the root"; status=1
fi
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache/archives" {} +
exit "$status"
