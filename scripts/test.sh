#!/usr/bin/env bash
# Sets up, builds and runs every test (headless: no display and no sound card needed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" all
cd "${HAMLET_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
