#!/usr/bin/env bash
# QVR Zonewright build helper for Debian 12.
#   ./build.sh run    install missing packages, build, start the application
#   ./build.sh test   install missing packages, build with sanitizers, run every test
#   ./build.sh build  install missing packages and build the application only
set -euo pipefail

cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qtdeclarative5-dev libqt5opengl5-dev
  libqt5webkit5-dev libqt5svg5-dev libqt5svg5 qttools5-dev qttools5-dev-tools
  libbenchmark-dev fonts-liberation
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() {
  nproc 2>/dev/null || echo 2
}

configure_and_build() {
  local dir=$1; shift
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
    # Paths below the checkout are hashed relative to it, so a fresh clone elsewhere hits the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
    ccache --max-size=5G >/dev/null 2>&1 || true
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(jobs)"
}

mode=${1:-run}
case "$mode" in
  run)
    install_missing
    configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_SANITIZE=OFF -DZW_BUILD_TESTS=OFF
    exec "$ROOT/build/release/bin/zonewright" "${@:2}"
    ;;
  build)
    install_missing
    configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_SANITIZE=OFF -DZW_BUILD_TESTS=OFF
    ;;
  test)
    install_missing
    configure_and_build "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON -DZW_BUILD_TESTS=ON
    cd "$ROOT/build/test"
    ctest --output-on-failure --parallel "$(jobs)" "${@:2}"
    ;;
  *)
    echo "usage: $0 run|test|build" >&2
    exit 2
    ;;
esac
