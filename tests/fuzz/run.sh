#!/usr/bin/env bash
# run.sh BUILD TARGET [libFuzzer's options]
# Makes a target's seeds from the built assets. An ordinary build tries each of them once; one
# configured for fuzzing goes on from there (see docs/testing.md).
set -euo pipefail
build=$(realpath "$1") target=$2
shift 2
assets=$build/assets
seeds=$build/tests/fuzz/corpus/$target
mkdir -p "$seeds"

byte() { printf "\\x$(printf %02x "$1")"; }
words() { for word; do byte "$word" && printf '\0\0\0'; done; }

case $target in
  stage)
    number=0
    for name in bc ac qc hc wc mc fc cc g1 g2 g3 g4 g5 g6; do
      for point in 0 3 5; do
        { byte $number && byte $point && byte $number && cat "$assets/gz/$name.dat"; } \
          >"$seeds/$name-$point"
      done
      number=$((number + 1))
    done
    ;;
  picture) cp "$assets"/gz/{font,icon_w1,ch_tama}.png "$assets"/pad/tex/tokens.png "$seeds" ;;
  palette) cp "$assets"/gz/font_?.dat "$seeds" && printf short >"$seeds/short" ;;
  save)
    words 5 0 >"$seeds/short"
    words $(yes 1 | head -81) >"$seeds/ones"
    words $(seq 0 80) >"$seeds/counting"
    ;;
  bank)
    { printf VBNK && words 3 2 0 4 10 20 30; } >"$seeds/three"
    head -c 4000 "$assets/sound/se.ckb" >"$seeds/cut"
    ;;
  stream)
    head -c 16000 "$assets/sound/22.cks" >"$seeds/cut"
    # libvorbisfile itself loses a few bytes when it refuses certain files.
    export ASAN_OPTIONS=detect_leaks=0
    ;;
  pad)
    cp "$assets/pad/voltboy_ui.ssbp" "$seeds"
    echo '{"packs": {"a": {"b": [[{"image": "tokens.png", "rect": [1, 2, 30.5, 40],
      "offset": [10, -4], "scale": 0.9, "opacity": 0.5}], []]}}}' >"$seeds/small"
    ;;
esac
exec "$build/tests/fuzz/fuzz-$target" "$seeds" "$@"
