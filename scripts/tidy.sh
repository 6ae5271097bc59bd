#!/usr/bin/env bash
# Runs clang-tidy over the given files and folders, or over all the code. Paths are from the top of
# the tree. JOBS is how many files are checked at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_packages "${GAME_PACKAGES[@]}" "${TIDY_PACKAGES[@]}"

# Nothing is built there: clang-tidy only wants each file's flags.
cmake -B build/tidy -G Ninja -DVOLTBOY_TESTS=ON -DVOLTBOY_BENCH=ON >/dev/null

(($#)) || set -- src tools bench tests
find "$@" -name '*.cpp' -print0 |
  xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build/tidy --quiet 2>&1 |
  sed -u '/ generated\.$/d'
echo "clang-tidy found nothing."
