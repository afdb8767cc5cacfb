#!/usr/bin/env bash
# Builds razu and runs its benchmarks, printing each figure as a ratio to the
# floor measured beside it in the same run. Never part of the tests.
#
#   bash scripts/bench.sh            # everything
#   bash scripts/bench.sh calc       # only the calculation
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}

# RAZU_BENCH_BUILD: an already built tree to measure instead of build/.
if [ -n "${RAZU_BENCH_BUILD:-}" ]; then
    build=$RAZU_BENCH_BUILD
else
    build=$root/build
    bash "$root/scripts/build.sh" >/dev/null
fi

# ratio NUMERATOR DENOMINATOR: the quotient with two decimals.
ratio() { awk -v n="$1" -v d="$2" 'BEGIN { printf "%.2f", n / d }'; }

calc() {
    echo "== The calculation, per call (median processor time of 5 runs)"
    local csv
    csv=$("$build/bench/bench_calcul" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
    median() { echo "$csv" | awk -F, -v name="\"$1_median\"" '$1 == name { print $4 }'; }
    local floor hw sw hwq swq
    floor=$(median BM_SnprintfThreeDoubles)
    hw=$(median BM_CalculLongueurs/hardware)
    sw=$(median BM_CalculLongueurs/portable)
    hwq=$(median BM_ComputeQuantities/hardware)
    swq=$(median BM_ComputeQuantities/portable)
    printf '  floor: snprintf("%%.2f") of three doubles  %8.1f ns\n' "$floor"
    if [ -n "$hw" ]; then
        printf '  CalculLongueurs, long double path         %8.1f ns  %sx the floor\n' "$hw" "$(ratio "$hw" "$floor")"
    fi
    printf '  CalculLongueurs, software path            %8.1f ns  %sx the floor\n' "$sw" "$(ratio "$sw" "$floor")"
    if [ -n "$hwq" ]; then
        printf '  arithmetic alone, long double path        %8.1f ns\n' "$hwq"
        printf '  arithmetic alone, software path           %8.1f ns  %sx the long double path\n' \
            "$swq" "$(ratio "$swq" "$hwq")"
    fi
}

case "$what" in
    calc) calc ;;
    all) calc ;;
    *) echo "usage: bench.sh [all|calc]" >&2; exit 2 ;;
esac
