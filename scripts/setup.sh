#!/usr/bin/env bash
# Installs the Debian packages Cashvale needs, in two sets; installs only what is missing.
#   setup.sh            what building and playing the game need
#   setup.sh --test     that, and what the tests, the sanitizer build and the package need on top
#   setup.sh --print [--test]   prints the set's packages, one a line, and installs nothing
#   --release CODENAME  the set for that Debian release (bookworm, trixie) instead of this
#                       machine's, as /etc/os-release names it; only with --print
set -euo pipefail

usage() { echo "usage: setup.sh [--test] [--print [--release bookworm|trixie]]" >&2; exit 2; }

print=0 test_set=0 release=
while [ $# -gt 0 ]; do
  case $1 in
    --test) test_set=1 ;;
    --print) print=1 ;;
    --release) [ $# -ge 2 ] || usage; release=$2; shift ;;
    *) usage ;;
  esac
  shift
done
[ -z "$release" ] || [ "$print" -eq 1 ] || usage

if [ -z "$release" ]; then
  # shellcheck disable=SC1091 # the machine's own file
  release=$(. /etc/os-release && echo "${ID:-unknown}-${VERSION_CODENAME:-${VERSION_ID:-unknown}}")
  release=${release#debian-}
fi

# Building the game and playing it: compilers and build tools, the Qt and FluidSynth
# libraries, Qt's translation tools and translations, and what the game draws and plays
# with (its faces and the SoundFont).
play=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-svg-dev qt6-wayland libxcb1-dev qt6-l10n-tools qt6-translations-l10n
  libfluidsynth-dev libasound2-dev libglib2.0-dev timgm6mb-soundfont
  fonts-urw-base35
)

# Testing, on top: git (the checks list the tracked files), the test libraries, the sanitizer builds (llvm brings the symbolizer the
# suppressions need), the format and script checks (shell and Python), the end-to-end kit (X and Wayland
# servers, window manager, accessibility, screen reader, sound server, screenshots),
# the package tools and the clean root the package is tried in.
test=(
  git clang libclang-rt-dev llvm clang-format shellcheck pyflakes3
  libgtest-dev libgmock-dev libbenchmark-dev fluidsynth fonts-dejavu-core
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick sox
  desktop-file-utils appstream
  debhelper dpkg-dev fakeroot lintian mmdebstrap
  weston openbox wmctrl at-spi2-core dbus python3-pyatspi orca
  pulseaudio pulseaudio-utils
)

# What differs between the releases: Debian 13 keeps the Liberation 2 faces in
# fonts-liberation (fonts-liberation2 is only a transitional name there) and Qt's SVG
# icon plug-in, which the program's icon needs, in a package of its own (on Debian 12 it
# comes with the SVG library).
case $release in
  bookworm) play+=(fonts-liberation2 libqt6svg6) ;;
  trixie) play+=(fonts-liberation qt6-svg-plugins) ;;
  *) echo "setup.sh knows Debian 12 (bookworm) and Debian 13 (trixie), not $release; nothing installed" >&2; exit 1 ;;
esac

packages=("${play[@]}")
[ "$test_set" -eq 0 ] || packages+=("${test[@]}")
if [ "$print" -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
