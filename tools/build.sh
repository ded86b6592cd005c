#!/usr/bin/env bash
# The README's commands without make: `bash tools/build.sh run` installs what
# building and running need, builds the game (no tests, no benchmarks) and starts
# it; `bash tools/build.sh test` installs the rest, builds everything and runs
# every test; `bench` builds and runs the benchmarks. Extra arguments after `run`
# go to the game. BUILD_TEST, BUILD_RELEASE and JOBS override the defaults.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_TEST=${BUILD_TEST:-build/test}
BUILD_RELEASE=${BUILD_RELEASE:-build/release}
BUILD_BENCH=${BUILD_BENCH:-build/bench}
JOBS=${JOBS:-$(nproc)}

what=${1:-}
[ $# -gt 0 ] && shift
case "$what" in
  run)
    bash tools/install-deps.sh run
    cmake -S . -B "$BUILD_RELEASE" -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF -DVORLANE_BENCH=OFF
    cmake --build "$BUILD_RELEASE" -j "$JOBS"
    exec "$BUILD_RELEASE/app/vorlane" "$@"
    ;;
  test)
    bash tools/install-deps.sh test
    cmake -S . -B "$BUILD_TEST" -DCMAKE_BUILD_TYPE=Debug -DVORLANE_SANITIZE=ON -DVORLANE_BENCH=OFF
    cmake --build "$BUILD_TEST" -j "$JOBS"
    ctest --test-dir "$BUILD_TEST" --output-on-failure -j "$JOBS" --timeout 1500
    ;;
  bench)
    bash tools/install-deps.sh test
    cmake -S . -B "$BUILD_BENCH" -DCMAKE_BUILD_TYPE=Release -DVORLANE_TESTS=OFF -DVORLANE_BENCH=ON
    cmake --build "$BUILD_BENCH" -j "$JOBS"
    for b in "$BUILD_BENCH"/bench/bench_*; do echo "== $b"; "$b"; done
    ;;
  *)
    echo "usage: bash tools/build.sh run [game arguments] | test | bench" >&2
    exit 2
    ;;
esac
