#!/usr/bin/env bash
# The two package sets of scripts/setup.sh, on each Debian release it knows: playing
# brings what building and running the game need and none of the test kit; the test set
# adds the rest; a release it does not know is refused in one line. Installs nothing.
# Usage: setupsets_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
setup=$source_dir/scripts/setup.sh
status=0
has() { grep -qx "$2" <<<"$1"; }
fail() { echo "$*"; status=1; }

# Field of debian/control's stanza, one dependency a line, its alternatives as "a|b"
# without versions; with an argument, only those built for that profile (the checks) or
# only the others.
field() {
  local stanza=$1 name=$2 profile=${3:-}
  awk -v stanza="$stanza" -v name="$name" '
    /^(Source|Package):/ { current = $2 }
    current == stanza && $0 ~ "^" name ":" { on = 1; sub("^" name ":", ""); print; next }
    on && /^ / { print; next }
    { on = 0 }' "$source_dir/debian/control" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' |
    { if [ "$profile" = nocheck ]; then grep '<!nocheck>'; elif [ "$profile" = plain ]; then grep -v '<!nocheck>'; else cat; fi; } |
    sed -E 's/ *(\([^)]*\)|<[^>]*>) *//g; s/ *\| */|/g' | grep -v '^\${' || true
}
# Whether the set holds one of a dependency's alternatives.
holds_one() {
  local set=$1 alternative
  for alternative in ${2//|/ }; do has "$set" "$alternative" && return 0; done
  return 1
}

for release in bookworm trixie; do
  play=$("$setup" --print --release "$release")
  all=$("$setup" --print --test --release "$release")
  # What building needs, and what the installed game needs beside its libraries, come with playing.
  for dependency in $(field cashvale Build-Depends plain | grep -v '^debhelper-compat$') $(field cashvale Depends); do
    holds_one "$play" "$dependency" || fail "playing on $release installs none of $dependency"
  done
  # The test kit does not.
  for package in clang llvm git orca weston openbox wmctrl lintian debhelper fakeroot pulseaudio imagemagick sox \
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool mmdebstrap python3-pyatspi shellcheck pyflakes3; do
    has "$play" "$package" && fail "playing on $release installs the test tool $package"
    has "$all" "$package" || fail "testing on $release does not install $package"
  done
  # Testing brings everything playing does, and what the package build checks with.
  for dependency in $play $(field cashvale Build-Depends nocheck) debhelper dpkg-dev fakeroot; do
    holds_one "$all" "$dependency" || fail "testing on $release installs none of $dependency"
  done
  [ "$(sort <<<"$all" | uniq -d)" = "" ] || fail "a package is named twice in the $release sets: $(sort <<<"$all" | uniq -d)"
  echo "$release: playing $(wc -l <<<"$play") packages, testing $(wc -l <<<"$all")"
done

# Where the releases differ: the compiler runtime by a name both have, the faces and the
# SVG plug-ins where each release keeps them.
while read -r release present absent; do
  all=$("$setup" --print --test --release "$release")
  has "$all" "$present" || fail "testing on $release does not install $present"
  has "$all" "$absent" && fail "testing on $release installs $absent, which it does not need or have"
done <<'DIFFERENCES'
bookworm libclang-rt-dev libclang-rt-14-dev
trixie libclang-rt-dev libclang-rt-14-dev
bookworm fonts-liberation2 fonts-liberation
trixie fonts-liberation fonts-liberation2
bookworm libqt6svg6 qt6-svg-plugins
trixie qt6-svg-plugins libqt6svg6
DIFFERENCES

# This machine's release, named or not, gives the same set.
own=$(. /etc/os-release && echo "$VERSION_CODENAME")
if [ "$own" = bookworm ] || [ "$own" = trixie ]; then
  [ "$("$setup" --print --test)" = "$("$setup" --print --test --release "$own")" ] ||
    fail "the set without --release is not the one for this machine's $own"
fi

# A release it does not know: refused in one line that names it, with nothing printed or installed.
for release in forky buster ubuntu-noble; do
  out=$(mktemp) err=$(mktemp)
  if "$setup" --print --release "$release" >"$out" 2>"$err"; then fail "setup.sh accepts the release $release"; fi
  [ -s "$out" ] && fail "setup.sh prints a set for the release $release"
  [ "$(wc -l <"$err")" -eq 1 ] && grep -q "not $release" "$err" ||
    fail "setup.sh does not refuse $release in one line naming it: $(cat "$err")"
  rm -f "$out" "$err"
done
# And --release is only for printing a set: installing is for this machine's own release.
"$setup" --release trixie >/dev/null 2>&1 && fail "setup.sh installs for a release named on the command line"
exit "$status"
