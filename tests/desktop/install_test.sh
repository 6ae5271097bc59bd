#!/usr/bin/env bash
# Has CMake ($1) install a build folder ($2) in a scratch place, and starts the game from there as
# its desktop entry says, on the current X display.
set -euo pipefail
scratch=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER DESTDIR

fail() { echo "FAILED: $*" >&2; exit 1; }
entry() { sed -n "s/^$1=//p" prefix/share/applications/voltboy.desktop; }

"$1" --install "$2" --prefix "$scratch/prefix" >/dev/null
[[ $(identify -format %wx%h "prefix/share/icons/hicolor/256x256/apps/$(entry Icon).png") == 256x256 ]] ||
  fail "no icon of the size that its folder promises"

PATH=$scratch/prefix/bin "$(entry Exec)" &
pid=$!
# The game writes its save file while it loads, and the desktop knows its window by its class.
until [[ -f voltboy/database2 ]] && xdotool search --onlyvisible --class "^$(entry StartupWMClass)$"; do
  kill -0 $pid 2>/dev/null || fail "the installed game does not start"
  sleep 0.2
done
kill $pid
wait $pid || fail "exit status $? on closing"
