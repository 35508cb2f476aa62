# What the scripts share. Sourced, it makes the project's root the current directory.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

JOBS=${JOBS:-$(nproc)}
BUILD_PACKAGES=(g++ cmake ninja-build libsqlite3-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev)
WINDOWS_PACKAGES=(g++-mingw-w64-i686)

# Installs those of the Debian packages that are missing.
require_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system; assuming the equivalents of: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *" installed" ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# build CONFIGURATION [TARGET...]: builds in build/sanitize, build/release or build/windows. The
# last is the product alone, cross-compiled for 32-bit Windows.
build() {
  local folder=build/$1 options=(-DCMAKE_BUILD_TYPE=Release)
  case $1 in
    release) ;;
    windows) options+=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake") ;;
    *) options=(-DCMAKE_BUILD_TYPE=Sanitize -DTREASURY_SANITIZE=ON) ;;
  esac
  shift
  cmake -S . -B "$folder" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$folder" -j "$JOBS" --target "${@:-all}"
}

# The project's C and C++ files.
source_files() {
  find programa COPYS records platform include standin examples tests bench \
    -name '*.cpp' -o -name '*.h' -o -name '*.c' | sort
}
