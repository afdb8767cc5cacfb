#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Sets the machine up and builds razu in build/:
#   build.sh run     the programs only (scripts/run.sh)
#   build.sh test    the programs, tests and benchmarks (scripts/test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

case ${1:-} in
    run) with_tests=OFF ;;
    test) with_tests=ON ;;
    *) echo "usage: $0 run | test" >&2; exit 2 ;;
esac

bash "$root/scripts/setup.sh" "$1"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=$with_tests -DRAZU_BENCH=$with_tests >/dev/null
cmake --build "$root/build"
