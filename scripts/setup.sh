#!/usr/bin/env bash
# Installs the Debian packages Cashvale needs, in two sets; installs only what is missing.
#   setup.sh            what building and playing the game need
#   setup.sh --test     that, and what the tests, the sanitizer build and the package need on top
#   setup.sh --print [--test]   prints the set's packages, one a line, and installs nothing
set -euo pipefail

# Building the game and playing it: compilers and build tools, the Qt and FluidSynth
# libraries, Qt's translation tools and translations, and what the game draws and plays
# with (its faces and the SoundFont).
play=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-svg-dev qt6-wayland libxcb1-dev qt6-l10n-tools qt6-translations-l10n
  libfluidsynth-dev libasound2-dev libglib2.0-dev timgm6mb-soundfont
  fonts-liberation2 fonts-urw-base35
)

# Testing, on top: the test libraries, the sanitizer builds, the format and script checks, the end-to-end kit (X and
# Wayland servers, window manager, accessibility, screen reader, sound server, screenshots),
# the package tools and the clean root the package is tried in.
test=(
  clang libclang-rt-14-dev clang-format shellcheck
  libgtest-dev libgmock-dev libbenchmark-dev fluidsynth fonts-dejavu-core
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick sox
  desktop-file-utils appstream
  debhelper dpkg-dev fakeroot lintian mmdebstrap
  weston openbox wmctrl at-spi2-core dbus python3-pyatspi orca
  pulseaudio pulseaudio-utils
)

print=0
packages=("${play[@]}")
for argument in "$@"; do
  case $argument in
    --test) packages+=("${test[@]}") ;;
    --print) print=1 ;;
    *) echo "usage: setup.sh [--test] [--print]" >&2; exit 2 ;;
  esac
done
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
