#!/usr/bin/env bash
# QVR Zonewright build helper for Debian 12.
#   ./build.sh run    install missing packages, build, start the application
#   ./build.sh test   install missing packages, build with sanitizers, run every test
#   ./build.sh build  install missing packages and build the application only
#   ./build.sh bench [name] [benchmark options]
#                     build the benchmarks of tests/ (bench_*.cpp) optimised and without sanitizers
#                     under build/bench and run them all, or the one named (bench_<name>.cpp)
#   ./build.sh fuzz [target] [seconds]
#                     build the fuzz targets of tests/fuzz with clang and libFuzzer and run one
#                     (fuzz_<target>.cpp) or each in turn for the given time (default 60 s);
#                     the growing corpus and any crash inputs stay under build/fuzz/
set -euo pipefail

cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qtdeclarative5-dev libqt5opengl5-dev
  libqt5webkit5-dev libqt5svg5-dev libqt5svg5 qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libbenchmark-dev libfontconfig-dev fonts-liberation fonts-noto-cjk zlib1g-dev xvfb xauth poppler-utils
  clang libclang-rt-14-dev llvm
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
  echo "${ZW_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# Tests run two per core: many of them spend most of their time waiting for the emulator's
# replies and time-outs, which leaves a core idle at one test per core. ZW_TEST_JOBS (or
# ZW_JOBS) sets the number.
test_jobs() {
  echo "${ZW_TEST_JOBS:-${ZW_JOBS:-$((2 * $(nproc 2>/dev/null || echo 1)))}}"
}

configure_and_build() {
  local dir=$1; shift
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
    # Paths below the checkout are hashed relative to it, so a fresh clone elsewhere hits the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}
    # Debug info then names the first checkout's paths, but worktrees and clones share their objects.
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
    ccache --max-size=5G >/dev/null 2>&1 || true
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  # shellcheck disable=SC2086 # ZW_TARGETS is a space-separated list of build targets
  cmake --build "$dir" --parallel "$(jobs)" ${ZW_TARGETS:+--target $ZW_TARGETS}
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
    # clang compiles the sanitizer build in about half the CPU time gcc takes, and loads its
    # precompiled headers lazily; ZW_TEST_CXX names another compiler (g++ for gcc).
    test_cxx=${ZW_TEST_CXX:-clang++}
    compiler=()
    if command -v "$test_cxx" >/dev/null 2>&1; then
      compiler=(-DCMAKE_CXX_COMPILER="$(command -v "$test_cxx")")
    fi
    configure_and_build "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON -DZW_BUILD_TESTS=ON "${compiler[@]}"
    cd "$ROOT/build/test"
    ctest --output-on-failure --parallel "$(test_jobs)" "${@:2}"
    ;;
  bench)
    install_missing
    dir="$ROOT/build/bench"
    if [ -n "${2:-}" ]; then
      names=("bench_${2#bench_}")
    else
      mapfile -t names < <(find "$ROOT/tests" -name 'bench_*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
    fi
    ZW_TARGETS="${names[*]}" configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DZW_SANITIZE=OFF -DZW_BUILD_TESTS=ON
    for name in "${names[@]}"; do
      echo "== $name"
      (cd "$dir/bin" && QT_QPA_PLATFORM=offscreen ./"$name" "${@:3}")
    done
    ;;
  fuzz)
    install_missing
    dir="$ROOT/build/fuzz"
    seconds=${3:-60}
    if [ -n "${2:-}" ]; then
      names=("${2#fuzz_}")
    else
      names=()
      for src in "$ROOT"/tests/fuzz/fuzz_*.cpp; do
        names+=("$(basename "$src" .cpp | sed 's/^fuzz_//')")
      done
    fi
    ZW_TARGETS="${names[*]/#/fuzz_}" configure_and_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DZW_FUZZ=ON -DZW_BUILD_TESTS=OFF -DZW_SANITIZE=OFF
    for name in "${names[@]}"; do
      mkdir -p "$dir/corpus/$name" "$dir/artifacts/$name"
      echo "== fuzz_$name for $seconds s"
      # The script engine keeps what it compiles and the wrappers it makes in memory of its own,
      # which the leak check does not search: after the first input all of it looks lost. The
      # targets that run definition scripts are fuzzed without the check after each input; their
      # seed replays in ./build.sh test still check for leaks at exit.
      leaks=1
      case "$name" in encoderpage|pageblocks|settingdescription) leaks=0 ;; esac
      # Only the targets whose input reaches Qt's JSON parser take every allocation's stack the
      # slow, complete way, as their seed replays do (a leak of the parser is suppressed by its
      # full stack); the others keep the fast unwinder, or a widget-heavy target such as the
      # velocity grid spends a minute on one input and never gets past its seeds.
      asan=detect_leaks=1
      if grep -qE 'fromJson|PluginLoader|loader\(\)' "$ROOT/tests/fuzz/fuzz_$name.cpp"; then
        asan=$asan:fast_unwind_on_malloc=0:malloc_context_size=30
      fi
      # A hang is an input over 30 s: the largest velocity grid (32 x 15 cells, each header
      # section a widget of its own) takes over 5 s to build under the sanitizers alone.
      (cd "$dir/bin" && QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=$asan UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0 \
        ./"fuzz_$name" -detect_leaks=$leaks -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$dir/artifacts/$name/" "$dir/corpus/$name" "$ROOT/tests/fuzz/corpus/$name")
    done
    ;;
  *)
    echo "usage: $0 run|test|build|bench [name] [options]|fuzz [target] [seconds]" >&2
    exit 2
    ;;
esac
