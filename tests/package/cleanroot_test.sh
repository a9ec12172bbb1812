#!/usr/bin/env bash
# The Debian package on clean Debian 12 and Debian 13 roots: builds it from a copy of the
# sources (running its display-free tests), checks it with lintian, its file list and its
# desktop files, then, for this machine's release and for the other one, makes a clean
# root with mmdebstrap and installs the package there with apt, without recommends. A
# package built on Debian 13 depends on its 64-bit-time library names, which Debian 12
# lacks: there it is only said why it does not install. In each root: every face the game
# asks for resolves to itself; the installed game greets under Xvfb, shows its about
# window and quits through Exit Game and Yes with status 0; nothing it opens comes from
# the test tools installed after it; textcheck, run there, finds no text cut; and purged,
# the package leaves none of its files. Then, in this release's root, with the first
# package set of scripts/setup.sh added, ./scripts/run.sh installs nothing more, builds
# the game and starts it.
# Nothing is installed on this machine. Needs root (or password-less sudo) for the roots.
# Usage: cleanroot_test.sh SOURCE_DIR TEXTCHECK OUTPUT_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
textcheck=$2
output=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/roots.sh
. "$source_dir/scripts/roots.sh"

become_root "$@" || { echo "skipped"; exit 77; }
known_releases "the package test" || exit 1
own=$OWN_RELEASE
other=$OTHER_RELEASE
tools=(xvfb xauth xdotool x11-apps x11-utils strace)

work=$(mktemp -d)
mkdir -p "$output"
rm -rf "${output:?}"/*
trap 'remove_unmounted "$work" || true' EXIT

# 1. The package, built from the sources alone.
copy_tree "$source_dir" "$work/cashvale"
(cd "$work/cashvale" && DEB_BUILD_OPTIONS=parallel=4 dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log"; echo "the package did not build"; exit 1
}
grep -E '^100% tests passed|tests failed out of' "$work/build.log" || { echo "the package build ran no tests"; exit 1; }
deb=$(ls "$work"/cashvale_*.deb)
echo "built $(basename "$deb") on $own: Depends: $(dpkg-deb -f "$deb" Depends)"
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

# The package in a clean root of SUITE: installed, played, purged. Returns non-zero on a fault.
try_suite() {
  local suite=$1 fault=0 tarball
  local root=$work/root-$suite dir=$work/$suite shots=$output/$suite
  mkdir -p "$dir" "$shots"
  echo "== a clean $suite root"
  # 2. The root, from the mirrors this machine's apt uses, with the updates and security suites.
  read_root_sources "$suite" || return 1
  tarball=$(root_tarball "$suite" "${ROOT_SOURCES[@]}") || { echo "mmdebstrap could not make a $suite root"; return 1; }
  unpack_root "$tarball" "$root" "$suite" || { echo "could not unpack the $suite root"; return 1; }
  in_root "$root" apt-get -qq update || { echo "apt could not update the $suite root"; return 1; }

  # 3. The package, installed as a user would, with only what it depends on. What of its
  # paths the root already has, such as /usr/games, stays after it.
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||; s|/$||' | while read -r path; do
    if [ -n "$path" ] && [ -e "$root$path" ]; then echo "$path"; fi
  done | sort >"$dir/there-before"
  cp "$deb" "$root/tmp/"
  if ! in_root "$root" apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$dir/install.log" 2>&1; then
    if [ "$own" = trixie ] && [ "$suite" = bookworm ]; then
      echo "the package built on trixie does not install on bookworm, as expected: it depends on Debian 13's"
      echo "library names and versions (64-bit time, Qt 6.8), which bookworm does not have:"
      # Quiet, apt names no dependency; asked to simulate, it lists each unmet one.
      in_root "$root" apt-get install -s --no-install-recommends "/tmp/$(basename "$deb")" 2>&1 |
        grep -E 'Depends:' || cat "$dir/install.log"
      keep_fetched "$root" "$suite"
      return 0
    fi
    cat "$dir/install.log"; echo "apt could not install the package on $suite"; return 1
  fi
  in_root "$root" dpkg-query -W -f='${Package}\n' | sort >"$dir/with-package"
  echo "the package brought $(wc -l <"$dir/with-package") packages in all on $suite"
  in_root "$root" dpkg -L cashvale | sort >"$dir/files"
  # 4. Every face the game asks for is there, bold and italic too, and resolves to itself.
  while IFS='|' read -r pattern family; do
    found=$(in_root "$root" fc-match -f '%{family[0]}' "$pattern")
    if [ "$found" = "$family" ]; then
      echo "fc-match $pattern: $found"
    else
      echo "fc-match $pattern gives $found, not $family"; fault=1
    fi
  done <<'FACES'
Liberation Sans|Liberation Sans
Liberation Sans:bold|Liberation Sans
Liberation Serif|Liberation Serif
Liberation Serif:bold|Liberation Serif
Z003|Z003
Z003:italic|Z003
FACES
  [ -e "$root/usr/share/sounds/sf2/default-GM.sf2" ] || { echo "no General MIDI SoundFont in the $suite root"; fault=1; }

  # 5. The test tools, after the package, so that what they bring is known.
  in_root "$root" apt-get install -y -qq --no-install-recommends "${tools[@]}" >"$dir/tools.log" 2>&1 || {
    cat "$dir/tools.log"; echo "apt could not install the test tools on $suite"; return 1
  }
  in_root "$root" dpkg-query -W -f='${Package}\n' | sort | comm -13 "$dir/with-package" - >"$dir/tool-packages"
  keep_fetched "$root" "$suite"

  # 6. The installed game under Xvfb, and textcheck beside it.
  cp "$source_dir/scripts/session/xsession.sh" "$source_dir/scripts/session/exits.sh" "$source_dir/scripts/session/waits.sh" \
    "$here/cleanroot_inside.sh" "$root/tmp/"
  cp "$textcheck" "$root/tmp/textcheck"
  if in_root "$root" /bin/bash /tmp/cleanroot_inside.sh >"$dir/inside.log" 2>&1; then
    cat "$dir/inside.log"
  else
    cat "$dir/inside.log"; echo "the installed game did not play through in the $suite root"; fault=1
  fi
  for shot in "$root"/tmp/shots/*; do
    case $shot in
      *.png) cp "$shot" "$shots/" ;;
      *.xwd) convert "xwd:$shot" "$shots/$(basename "$shot" .xwd).png" 2>/dev/null || true ;;
    esac
  done
  echo "pictures of the installed game on $suite: $shots"

  # 7. Nothing the game opened belongs only to the test tools.
  local opened=$dir/opened package list file
  sed -nE 's/.*open(at)?\((AT_FDCWD, )?"([^"]+)".*= [0-9]+.*/\3/p' "$root/tmp/opens" 2>/dev/null |
    grep -vE '^/(proc|sys|dev|tmp|run)/' | sort -u >"$opened" || true
  [ -s "$opened" ] || { echo "no record of the files the game opened"; fault=1; }
  echo "the game opened $(wc -l <"$opened") files; faces, SoundFont and plug-ins among them:"
  grep -E '\.(ttf|otf|pfb|t1|sf2|sf3)$|/plugins/' "$opened" || true
  while read -r package; do
    list=$root/var/lib/dpkg/info/$package.list
    [ -f "$list" ] || list=$(ls "$root/var/lib/dpkg/info/$package":*.list 2>/dev/null | head -n1)
    [ -n "$list" ] && [ -f "$list" ] || continue
    while read -r file; do
      echo "the game opened $file, which only the test tool package $package brings"
      fault=1
    done < <(grep -Fxf "$list" "$opened" || true)
  done <"$dir/tool-packages"
  [ "$fault" -eq 0 ] && echo "the package plays on a clean $suite with what it depends on"

  # Purged, it leaves none of its files.
  in_root "$root" apt-get purge -y -qq cashvale >"$dir/purge.log" 2>&1 || {
    cat "$dir/purge.log"; echo "apt could not purge it on $suite"; return 1
  }
  local left=0
  while read -r file; do
    [ "$file" = /. ] && continue
    # A folder that other packages fill, such as the one for AppStream files, stays.
    [ -d "$root$file" ] && [ -n "$(ls -A "$root$file")" ] && continue
    if [ -e "$root$file" ] && ! grep -qxF "$file" "$dir/there-before"; then
      echo "left behind: $file"; left=1
    fi
  done <"$dir/files"
  [ "$left" -eq 0 ] && echo "purged, nothing of it left" || fault=1
  return "$fault"
}

try_suite "$own" || status=1

# 8. With the first package set of scripts/setup.sh installed, ./scripts/run.sh installs
# nothing more, builds the game and starts it.
root=$work/root-$own
[ -x "$root/usr/bin/apt-get" ] || { echo "no $own root, so run.sh is not tried there"; try_suite "$other"; exit 1; }
mapfile -t play < <("$source_dir/scripts/setup.sh" --print)
in_root "$root" apt-get install -y -qq --no-install-recommends "${play[@]}" >"$work/play.log" 2>&1 || {
  cat "$work/play.log"; echo "apt could not install the first package set"; exit 1
}
copy_tree "$source_dir" "$root/tmp/cashvale"
cp "$here/cleanroot_play.sh" "$root/tmp/"
if in_root "$root" /bin/bash /tmp/cleanroot_play.sh >"$work/play-inside.log" 2>&1; then
  cat "$work/play-inside.log"
else
  cat "$work/play-inside.log"; echo "./scripts/run.sh did not build and start the game in the root"; status=1
fi
keep_fetched "$root" "$own"
# The roots are large: the first goes before the second is made.
remove_unmounted "$root" || status=1

try_suite "$other" || status=1
exit "$status"
