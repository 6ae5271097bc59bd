#!/usr/bin/env bash
# Installs what is missing, checks the format, and runs every test: first as the game is shipped,
# then under the sanitizers. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

run_tests() {
  # The sanitizers of older compilers crash at random where addresses are widely randomised.
  local fixed_addresses=(setarch "$(uname -m)" --addr-no-randomize)
  "${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()
  "${fixed_addresses[@]}" ctest --test-dir "$@" --output-on-failure --parallel "$(nproc)"
}

# build_sanitized FOLDER SANITIZERS FLAGS TARGET
build_sanitized() {
  echo "== Sanitizers: $2"
  cmake -B "$1" -G Ninja -DVOLTBOY_SANITIZE="$2" -DVOLTBOY_CONTENT_FROM="$PWD/build" \
    -DCMAKE_BUILD_TYPE=Sanitized -DCMAKE_CXX_FLAGS="$3"
  cmake --build "$1" --target "$4"
}

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

echo "== Format"
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

echo "== As shipped"
cmake -B build -G Ninja -DVOLTBOY_TESTS=ON
cmake --build build
run_tests build "$@"

build_sanitized build/tsan thread "-O0 -g1" threads_tests
run_tests build/tsan --tests-regex '^AchievementThreadTest' --no-tests=error

build_sanitized build/asan address,undefined "-Og -g1" all
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions='$PWD/tests/known_leaks.txt':print_suppressions=0"
run_tests build/asan "$@"
