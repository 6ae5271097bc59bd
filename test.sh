#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -B build -G Ninja -DVOLTBOY_TESTS=ON
cmake --build build
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
