#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Builds the libFuzzer target with Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in WORK_DIR/build, then fuzzes the calculation
# with the saved seeds. New inputs go to WORK_DIR/corpus; an input that shows
# a fault is written to WORK_DIR/ and makes the exit status non-zero.
#
#   run_fuzz.sh SOURCE_DIR WORK_DIR [libFuzzer options...]
#
# e.g. run_fuzz.sh . build/fuzz -max_total_time=60
#      nice -n 19 run_fuzz.sh . build/fuzz -jobs=2 -workers=2 -runs=50000000
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work_dir=$2
shift 2
mkdir -p "$work_dir/corpus"
work_dir=$(cd "$work_dir" && pwd)

clangxx=${RAZU_FUZZ_CLANGXX:-$(command -v clang++-14 || command -v clang++)}
generator=${CMAKE_GENERATOR:-Ninja}

cmake -S "$source_dir" -B "$work_dir/build" -G "$generator" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clangxx" \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DRAZU_GUI=OFF -DRAZU_BENCH=OFF -DRAZU_SANITIZE=ON -DRAZU_FUZZ=ON >/dev/null
cmake --build "$work_dir/build" --target calc_fuzz -j2 >/dev/null

# -timeout is generous: on a shared machine, under nice, a run can wait for
# the processor far longer than it computes.
fuzz_dir="$source_dir/tests/fuzz"
exec "$work_dir/build/tests/fuzz/calc_fuzz" \
    -dict="$fuzz_dir/calc.dict" -max_len=4096 -timeout=120 -print_final_stats=1 \
    -artifact_prefix="$work_dir/" "$@" "$work_dir/corpus" "$fuzz_dir/corpus"
