#!/usr/bin/env bash
# Installs what is missing, builds Voltboy and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

install_packages "${GAME_PACKAGES[@]}"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" -B "$root/build" -G Ninja -DVOLTBOY_TESTS=OFF
cmake --build "$root/build" --target voltboy
exec "$root/build/voltboy" "$@"
