#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# Safe to run again: it only calls apt-get when something is not installed yet.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-liberation2 fonts-bebas-neue
  libgtest-dev libbenchmark-dev
  libcairo2-dev libgif-dev libimagequant-dev libsndfile1-dev libembree-dev
  libtinyobjloader-dev sweethome3d-furniture unzip
  libx11-dev desktop-file-utils
  xvfb xdotool x11-utils x11-apps netpbm openbox
  pulseaudio pulseaudio-utils
)
# Extra sets asked for by the other scripts (for example the fuzzer's clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another install running on the machine holds dpkg's lock for a while: wait for it.
apt=($sudo apt-get -o DPkg::Lock::Timeout=600)
if ! "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; then
  "${apt[@]}" update -q
  "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi
