#!/usr/bin/env bash
# Installs the Debian packages Cashvale needs to build, run and test. Installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev libxcb1-dev
  libfluidsynth-dev libasound2-dev libglib2.0-dev timgm6mb-soundfont fluidsynth
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-urw-base35
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick sox
  desktop-file-utils appstream
  debhelper dpkg-dev fakeroot lintian
  qt6-wayland weston openbox wmctrl at-spi2-core dbus python3-pyatspi orca
  pulseaudio pulseaudio-utils
)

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
