#!/usr/bin/env bash
# A bounded fuzz session of the save-file reader, run by ctest: builds the
# libFuzzer target with clang in its own build folder, seeds the corpus with
# files our writer makes, then fuzzes for a fixed time. A crash fails the test
# and leaves the input in <work>/artifacts/: copy it into tests/fuzz/regressions/
# to keep it as a regression case (NrbfRegressionTest replays that folder).
#   run_fuzz_session.sh <tests/fuzz> <work dir> <nrbf_fuzz_replay> [seconds]
set -euo pipefail
src=$1 work=$2 replay=$3 seconds=${4:-30}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is not installed (Debian: clang, libclang-rt-14-dev): fuzz session skipped"
    exit 77
fi
mkdir -p "$work/corpus" "$work/artifacts"
if ! cmake -S "$src" -B "$work/clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        >"$work/build.log" 2>&1 || ! cmake --build "$work/clang" -j 4 >>"$work/build.log" 2>&1; then
    cat "$work/build.log"
    echo "the fuzz target did not build"
    exit 1
fi
"$replay" --write-seeds "$work/corpus"
"$work/clang/nrbf_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "$src/regressions"
