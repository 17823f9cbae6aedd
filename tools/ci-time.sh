#!/usr/bin/env bash
# Times a clean `./build.sh test` the way CI runs it: a fresh clone of the committed project in a
# temporary folder, two cores, no compiler cache. Prints the build and the test minutes apart,
# each with the CPU seconds (user and system) spent, which a busy machine disturbs less.
#   tools/ci-time.sh [commit]     default HEAD; ZW_CI_CPUS=0,1 picks the cores, ZW_CI_KEEP=1
#                                 keeps the clone (its folder is printed), ZW_CI_TESTS_PER_CORE=3
#                                 runs three tests per core instead of build.sh's two
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
REV=${1:-HEAD}
CPUS=${ZW_CI_CPUS:-0,1}
commit=$(git -C "$ROOT" rev-parse --verify "$REV^{commit}")

work=$(mktemp -d "${TMPDIR:-/tmp}/zw-ci-time.XXXXXX")
if [ "${ZW_CI_KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$work"' EXIT
fi
git clone --quiet --no-local --no-checkout "$ROOT" "$work/src"
git -C "$work/src" checkout --quiet --detach "$commit"
echo "== clean ./build.sh test of $(git -C "$work/src" log -1 --format='%h %s' | cut -c1-72)"
cores=$(taskset -c "$CPUS" nproc)
echo "   in $work/src on cores $CPUS, CCACHE_DISABLE=1"

# build.sh sizes its build jobs and test runs by the cores it may use (nproc under taskset).
export CCACHE_DISABLE=1
unset ZW_JOBS ZW_TEST_JOBS

# Runs a command with its output into a log and leaves "wall user sys" (seconds, the user and
# system times of every process it started) in a file.
timed() {
  local out=$1 log=$2; shift 2
  local TIMEFORMAT='%R %U %S'
  local status=0
  { time "$@" > "$log" 2>&1 || status=$?; } 2> "$out"
  return $status
}

cd "$work/src"
# `./build.sh test -N` installs, configures and builds everything and only lists the tests, so the
# build and the run are timed apart; the second step is what ./build.sh test runs next (two
# tests per core, as its test_jobs gives them, unless ZW_CI_TESTS_PER_CORE says otherwise).
build_status=0
timed "$work/build.time" "$work/build.log" taskset -c "$CPUS" ./build.sh test -N || build_status=$?
test_status=0
if [ $build_status -eq 0 ]; then
  (cd build/test && timed "$work/test.time" "$work/test.log" taskset -c "$CPUS" \
     ctest --output-on-failure --parallel $((${ZW_CI_TESTS_PER_CORE:-2} * cores))) || test_status=$?
fi

report() {
  local label=$1 file=$2
  if [ -f "$file" ]; then
    read -r wall user sys < "$file"
    awk -v l="$label" -v w="$wall" -v u="$user" -v s="$sys" \
      'BEGIN { printf "%-6s %6.1f min   (CPU user %6.0f s, sys %5.0f s)\n", l, w / 60, u, s }'
  fi
}
steps=$(grep -c '^\[[0-9]*/[0-9]*\]' "$work/build.log" || true)
echo "   $steps build steps"
report build "$work/build.time"
report tests "$work/test.time"
grep -E '^[0-9]+% tests passed|^Total Test time' "$work/test.log" || true
if [ $build_status -ne 0 ]; then
  echo "build failed ($build_status); last lines of $work/build.log:" >&2
  tail -n 30 "$work/build.log" >&2
  exit $build_status
fi
if [ $test_status -ne 0 ]; then
  # The clone goes with the temporary folder; the test log is kept for the failures' output.
  kept="${TMPDIR:-/tmp}/zw-ci-time-tests.log"
  cp "$work/test.log" "$kept"
  echo "tests failed ($test_status); the whole test log is in $kept:" >&2
  grep -E 'Failed|Not Run|\*\*\*' "$work/test.log" | tail -n 30 >&2
fi
exit $test_status
