#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds.
#   setup.sh game   what building and playing the game need; builds the game and its assets only
#   setup.sh all    the same, plus the test tools; builds everything (game, tests, benchmarks, generators)
# Used by play.sh (game) and test.sh (all); safe to run again.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HAMLET_BUILD_DIR:-$root/build}"
what="${1:-all}"

game_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libstb-dev
  fonts-comic-neue fonts-dejavu-core timgm6mb-soundfont
)
# GoogleTest and Google Benchmark, the locale sources the tests make a Latin-1 locale from, and the X
# server tools the real-window test plays the game with.
test_packages=(
  libgtest-dev googletest libbenchmark-dev locales
  xvfb openbox xdotool imagemagick
)

case "$what" in
  game) packages=("${game_packages[@]}"); with_tests=OFF ;;
  all) packages=("${game_packages[@]}" "${test_packages[@]}"); with_tests=ON ;;
  *) echo "usage: $0 [game|all]" >&2; exit 2 ;;
esac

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

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHAMLET_BUILD_TESTS="$with_tests" -DHAMLET_BUILD_BENCH="$with_tests"
if [ "$what" = game ]; then
  cmake --build "$build" -j"$(nproc)" --target hamlet
else
  cmake --build "$build" -j"$(nproc)"
fi
