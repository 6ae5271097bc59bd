#!/usr/bin/env bash
# Makes the scripts of tests/playthrough again. Needed after any change to a stage's layout, an
# animation's timing or a rule. Takes the build folder; the default is build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
route=$(cd "${1:-$root/build}" && pwd)/voltboy-route
scripts=$root/tests/playthrough/scripts
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

# record SCRIPT SAVE-FOLDER ARGUMENT...: tries other routes if the search gets stuck.
record() {
  local script=$1 save=$saves/$2 seed
  shift 2
  mkdir -p "$save" "$(dirname "$scripts/$script")"
  for seed in 1 100 200; do
    rm -rf "$save.try" && cp -r "$save" "$save.try"
    if "$route" "$@" --search-seed $seed --save-dir "$save.try" -o "$scripts/$script" 2>&1 |
      sed "s|^|$script: |"; then
      rm -rf "$save" && mv "$save.try" "$save"
      return
    fi
  done
  return 1
}

# campaign MODE STAGE...: each run starts from the save file that the one before it wrote.
campaign() {
  local mode=$1 run=0 stage
  shift
  for stage in "$@"; do
    ((++run))
    record "$(printf '%s/%02d-stage%d.replay' "$mode" $run "$stage")" "$mode" "$stage" --mode "$mode"
  done
}

singles() {
  local stage
  for stage in {0..7}; do record "first/stage$stage.replay" "first$stage" "$stage"; done
  record rush.replay rush --mode rush
}

rm -rf "$scripts"
campaign normal 5 0 3 4 1 7 6 2 {8..13} & normal=$!
campaign hard 6 2 7 1 4 3 0 5 {8..13} & hard=$!
singles & rest=$!
failed=0
for job in $normal $hard $rest; do wait "$job" || failed=1; done
exit $failed
