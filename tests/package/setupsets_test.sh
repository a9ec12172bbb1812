#!/usr/bin/env bash
# The two package sets of scripts/setup.sh: playing brings what building and running the
# game need and none of the test kit; the test set adds the rest. Installs nothing.
# Usage: setupsets_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
setup=$source_dir/scripts/setup.sh
play=$("$setup" --print)
all=$("$setup" --print --test)
status=0
has() { grep -qx "$2" <<<"$1"; }

# Field of debian/control's stanza, one package name a line; with an argument, only those
# built for that profile (the checks) or only the others.
field() {
  local stanza=$1 name=$2 profile=${3:-}
  awk -v stanza="$stanza" -v name="$name" '
    /^(Source|Package):/ { current = $2 }
    current == stanza && $0 ~ "^" name ":" { on = 1; sub("^" name ":", ""); print; next }
    on && /^ / { print; next }
    { on = 0 }' "$source_dir/debian/control" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' |
    { if [ "$profile" = nocheck ]; then grep '<!nocheck>'; elif [ "$profile" = plain ]; then grep -v '<!nocheck>'; else cat; fi; } |
    sed 's/ .*//; s/|.*//' | grep -v '^\${' || true
}

# What building needs, and what the installed game needs beside its libraries, come with playing.
for package in $(field cashvale Build-Depends plain | grep -v '^debhelper-compat$') $(field cashvale Depends); do
  has "$play" "$package" || { echo "playing does not install $package"; status=1; }
done
# The test kit does not.
for package in clang orca weston openbox wmctrl lintian debhelper fakeroot pulseaudio imagemagick sox \
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool mmdebstrap python3-pyatspi; do
  has "$play" "$package" && { echo "playing installs the test tool $package"; status=1; }
  has "$all" "$package" || { echo "testing does not install $package"; status=1; }
done
# Testing brings everything playing does, and what the package build checks with.
for package in $play $(field cashvale Build-Depends nocheck) debhelper dpkg-dev fakeroot; do
  has "$all" "$package" || { echo "testing does not install $package"; status=1; }
done
[ "$status" -eq 0 ] && echo "playing: $(wc -l <<<"$play") packages, testing: $(wc -l <<<"$all")"
exit "$status"
