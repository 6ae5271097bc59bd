#!/usr/bin/env bash
# Installs what is missing, builds in build-bench/ and prints the figures of docs/performance.md.
# The arguments are the replay scripts of a play-through, in order; by default the NORMAL campaign.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
source "$root/scripts/packages.sh"
(($#)) || set -- "$root"/tests/playthrough/scripts/normal/*.replay

install_packages "${GAME_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S "$root" -B "$build" -G Ninja -DVOLTBOY_TESTS=OFF -DVOLTBOY_BENCH=ON
cmake --build "$build" --target bench
"$build/voltboy-bench" "$@"
"$root/bench/window/measure.sh" "$build" "$1"
