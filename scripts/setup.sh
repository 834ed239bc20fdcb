#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only those missing), then configures and
# builds it.
# Used by play.sh and test.sh; safe to run again.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HAMLET_BUILD_DIR:-$root/build}"

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libstb-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-comic-neue fonts-dejavu-core timgm6mb-soundfont
  xvfb openbox xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
