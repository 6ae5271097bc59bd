# Sourced by the other scripts: the Debian packages they need, and the means to get them.

GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libpng-dev
  libvorbis-dev libcli11-dev nlohmann-json3-dev fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev zlib1g-dev clang-format xvfb xauth xdotool
  x11-apps imagemagick sox)
BENCH_PACKAGES=(libbenchmark-dev xvfb xdotool)
TIDY_PACKAGES=(clang-tidy libgtest-dev libgmock-dev zlib1g-dev libbenchmark-dev)

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt here. Voltboy needs your system's equivalents of: $*" >&2
    return 0
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
