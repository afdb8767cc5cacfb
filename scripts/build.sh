#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Sets the machine up and builds razu in build/ (CMakePresets.json):
#   build.sh run     the programs only (scripts/run.sh): the run preset
#   build.sh test    the programs, tests and benchmarks (scripts/test.sh):
#                    the native preset
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

case ${1:-} in
    run) preset=run ;;
    test) preset=native ;;
    *) echo "usage: $0 run | test" >&2; exit 2 ;;
esac

bash "$root/scripts/setup.sh" "$1"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
