#!/usr/bin/env bash
# Opens the real game ($1) on the current X display and plays it with real keys and the mouse.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $*" >&2; exit 1; }

# Repeats a command until it succeeds, however slow the machine.
await() {
  for _ in {1..300}; do
    "$@" && return
    sleep 0.2
  done
  fail "gave up on: $*"
}

refuses() {
  if "${@:2}" 2>errors; then fail "no failure from ${*:2}"; fi
  [[ $(<errors) == "voltboy: "*$1* && $(wc -l <errors) == 1 ]] || fail "unclear message: $(<errors)"
}

readonly kDirectionPad=260x260+10+410
look() { xwd -silent -id "$window" | convert xwd:- -crop "$1" -format '%#' info:; }
shows() { [[ $(look "$1") == "$2" ]]; }
differs() { ! shows "$@"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Voltboy$'); }
has_ended() { ! kill -0 $pid 2>/dev/null; }

# The title signs in to the game service, and the save notes that in its word 50.
at_title() { [[ $(od -An -td4 -j200 -N4 voltboy/database2 2>/dev/null) -eq 1 ]]; }

is_black() { [[ $(xwd -silent -id "$window" | convert xwd:- -crop "$1" -format '%[max]' info:) == 0 ]]; }

[[ $("$game" --version) == "Voltboy "[0-9]* && $("$game" --help) == *--save-dir* ]] ||
  fail "no version or no help"

mkdir gz
refuses assets "$game" --assets "$scratch"
refuses window env -u DISPLAY "$game"

"$game" &
pid=$!
await find_window
xdotool windowfocus --sync "$window"

# Z skips the opening, although the tap is far shorter than a frame. Left alone it runs for 50 s.
for _ in {1..12}; do
  xdotool key z
  sleep 2
  if at_title; then break; fi
done
at_title || fail "Z does not lead to the title"

idle=$(look $kDirectionPad)
xdotool keydown Left
await differs $kDirectionPad "$idle"
xdotool keyup Left
await shows $kDirectionPad "$idle"

# A click on the corner button covers everything with the achievements; any key goes back.
xdotool mousemove --window "$window" 55 52 click 1
await differs $kDirectionPad "$idle"
xdotool key x
await shows $kDirectionPad "$idle"

# In a wider window the picture keeps its size, between two bars.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1480 720
await shows 260x260+110+410 "$idle"
await is_black 100x720+0+0

# Escape opens the quit menu, which shows the back button; Enter answers YES.
readonly kBackButton=100x100+1138+417
hidden=$(look $kBackButton)
xdotool key Escape
await differs $kBackButton "$hidden"
xdotool key Return
await has_ended
wait $pid || fail "exit status $?"

# A second run goes from the title into a stage. Every key is harmless where it comes once too often.
colour_at() {
  xwd -silent -id "$window" | convert xwd:- -crop "1x1+$1" -depth 8 -format '%[hex:p{0,0}]' info:
}
tap_until() { xdotool key "${@:3}" && sleep 0.3 && [[ $(colour_at "$1") == "$2"* ]]; }
choose_marine() {
  for key in Up Left z; do xdotool key $key && sleep 0.3; done
  [[ $(colour_at $kStageSelectField) != 4060F8* ]]
}
readonly kStageSelectField=295+15 kLifeGaugeRim=400+637

"$game" --save-dir elsewhere &
pid=$!
await find_window
xdotool windowfocus --sync "$window"
await tap_until $kStageSelectField 4060F8 z
[[ -f elsewhere/database2 ]] || fail "nothing is saved in the folder that was named"
await choose_marine
await tap_until $kLifeGaugeRim FFFFFF z

# Losing the focus is the background, and play comes back from it paused, with the menus' pad.
readonly kWeaponButton=100x100+1123+261
in_play=$(look $kWeaponButton)
leave_and_return() {
  xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" sleep 0.5 windowfocus "$window" sleep 0.5
  differs $kWeaponButton "$in_play"
}
await leave_and_return

# A request to close ends the game in good order.
kill $pid
wait $pid || fail "exit status $? on closing"
