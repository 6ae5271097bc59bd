#!/usr/bin/env bash
# Whole-process figures, on an X display of its own. Usage: measure.sh BUILD_DIR SCRIPT
set -euo pipefail
readonly kSeconds=30 kLaunches=9
build=$1 script=$2
scratch=$(mktemp -d)
pid= server=
trap 'kill $pid $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# Repeats a command until it succeeds, for as long as the process that should bring that about lives.
await() {
  until "$@"; do
    kill -0 "${pid:-$server}"
    sleep 0.002
  done
}
start() {
  "$@" 2>"$scratch/said" &
  pid=$!
}
stop() { kill $pid && wait $pid; }
microseconds() { echo "${EPOCHREALTIME/[.,]/}"; }
cpu_nanoseconds() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/$pid/task/*/schedstat; }

# The share of a core that all the threads take over so many seconds, and the peak resident memory.
report() {
  local cpu=$(cpu_nanoseconds) began=$(microseconds)
  sleep "$2"
  awk -v what="$1" -v cpu=$(($(cpu_nanoseconds) - cpu)) -v time=$(($(microseconds) - began)) \
    '/^VmHWM/ { printf "%-14s %5.2f %% of a core, %.1f MiB\n", what, cpu / time / 10, $2 / 1024 }' \
    /proc/$pid/status
}

# The display's pixels are in a file, after a header. These are some rows near its middle.
is_black() { cmp -s -i 2000000:0 -n 50000 "$scratch/Xvfb_screen0" /dev/zero; }
shows_picture() { ! is_black; }

Xvfb -displayfd 3 -screen 0 1280x720x24 -br -nocursor -noreset -fbdir "$scratch" 3>"$scratch/display" &
server=$!
await test -s "$scratch/display"
# The dummy sound device has the music decoded and mixed as a real one does.
export DISPLAY=:$(<"$scratch/display") SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

for _ in $(seq $kLaunches); do
  pid=
  await is_black
  began=$(microseconds)
  start "$build/voltboy"
  await shows_picture
  echo $((($(microseconds) - began) / 1000)) $(($(cpu_nanoseconds) / 1000000)) >>"$scratch/launches"
  stop
done
sort -n "$scratch/launches" | awk '{ ms[NR] = $1; cpu += $2 }
  END { printf "first picture  %d ms (median; %d to %d), %d ms of CPU\n",
               ms[(NR + 1) / 2], ms[1], ms[NR], cpu / NR }'

start "$build/voltboy-bare-loop"
await shows_picture
report "bare loop" $kSeconds
stop

start "$build/voltboy-scripted-window" "$script"
await grep -q playing "$scratch/said"
report play $kSeconds
xdotool search --name "^Voltboy$" windowfocus --sync sleep 0.5
xdotool windowfocus "$(xdotool search --maxdepth 0 --name "")" sleep 1
report background 5
stop

du -sb "$build/assets" | awk '{ printf "assets         %.1f MiB\n", $1 / 1048576 }'
