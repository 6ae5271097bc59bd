#!/usr/bin/env bash
# Runs voltboy-replay ($1) as a developer would: its trace, its pictures and its exit statuses.
set -euo pipefail
replay=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "FAILED: $*" >&2; exit 1; }

expect_status() {
  local wanted=$1 status=0
  "$replay" "${@:2}" >/dev/null 2>errors || status=$?
  ((status == wanted)) || fail "status $status, not $wanted, for ${*:2}: $(<errors)"
}

printf 'until MenuCtrl\n30\n1 back\nuntil GameEndMenuCtrl\n2\n' >to-quit-menu
expect_status 0 to-quit-menu --trace plain
expect_status 0 --shot 20:logo.png to-quit-menu --trace drawn
cmp plain drawn || fail "drawing changes the game"
tail -1 plain | grep -q "^{\"frame\":$(wc -l <plain),\"scene\":\"GameEndMenuCtrl\"" ||
  fail "the trace ends in $(tail -1 plain)"
[[ $(identify -format %wx%h logo.png) == 1280x720 ]] || fail "the picture is not the whole window"

grep -q '"x":null,"y":null,"vx":null,"vy":null,"hp":null,"state":null,"bossHp":null}$' <(head -1 plain) ||
  fail "the trace begins with $(head -1 plain)"

# The seed chooses the order of a boss rush. The script ends in the first frame of a jump.
cat >rush <<'END'
until MenuCtrl
1 ok
until GameModeSelectCtrl
2
1 up
2
1 ok
until FpsSpeedSelectCtrl
2
1 ok
until ContinueSelectCtrl
2
1 ok
until GameMainCtrl
75
1 jump
END
expect_status 0 rush --seed 1 --trace first --save-dir saves
[[ -f saves/database2 ]] || fail "nothing is saved in the folder that was named"
mkdir temporary
TMPDIR=$scratch/temporary expect_status 0 rush --seed 1 --trace again
rmdir temporary || fail "the temporary save folder is left behind"
cmp first again || fail "the same seed gives another game"
expect_status 0 rush --seed 2 --trace other
! cmp -s first other || fail "the seed changes nothing"
fields='"scene":"GameMainCtrl","stage":12,"music":[0-9]+,"actors":[0-9]+,"scrollX":-?[0-9]+,"scrollY":-?[0-9]+'
fields+=',"x":[0-9]+,"y":-?[0-9]+,"vx":0,"vy":-5632,"hp":[0-9]+,"state":[0-9]+,"bossHp":28}$'
grep -Eq "$fields" <(tail -1 first) || fail "the trace ends in $(tail -1 first)"

printf '1\nuntil GameMainCtrl\n' >never
expect_status 1 never
grep -q 'line 2.*frame 20001' errors || fail "$(<errors)"

printf '1\n1 sideways\n' >bad
expect_status 2 bad
grep -q 'line 2' errors || fail "$(<errors)"

echo 3 >short
expect_status 2 missing
expect_status 2 short --sideways
expect_status 2 short --shot late.png
expect_status 2 short --shot 4:late.png
expect_status 2 short --assets "$scratch"
expect_status 2 short --trace /dev/full
