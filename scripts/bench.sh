#!/usr/bin/env bash
# Builds razu and runs its benchmarks, printing each figure as a ratio to the
# floor measured beside it in the same run. Never part of the tests.
#
#   bash scripts/bench.sh [all|startup|print|hostile|calc]...
#
# RAZU_BENCH_BUILD=DIR measures an already built tree instead of building
# build/; RAZU_BENCH_RUNS sets the runs of the start-up and print
# benchmarks (default 30).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RAZU_BENCH_RUNS:-30}
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(all)

if [ -n "${RAZU_BENCH_BUILD:-}" ]; then
    build=$RAZU_BENCH_BUILD
else
    build=$root/build
    bash "$root/scripts/build.sh" >/dev/null
fi

scratch=$(mktemp -d -t razu-bench-XXXXXX)
xvfb_pid=
cups_dir=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$cups_dir" ]; then bash "$root/tests/print/private_cups.sh" stop "$cups_dir" || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Qt wants a private runtime folder; the user's printing setup must not
# reach the print benchmark.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset PRINTER LPDEST

# ratio NUMERATOR DENOMINATOR: the quotient with two decimals.
ratio() { awk -v n="$1" -v d="$2" 'BEGIN { printf "%.2f", n / d }'; }

start_xvfb() {
    [ -z "$xvfb_pid" ] || return 0
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
    display=":$(head -n1 "$scratch/display")"
}

startup() {
    echo "== Start-up and peak memory: the window program beside a one-label Qt program"
    echo "   (goals: 1.15x the floor's wall time, 1.10x its peak memory)"
    echo " offscreen:"
    QT_QPA_PLATFORM=offscreen "$build/bench/razu-startup-bench" "$runs" \
        "$build/bench/razu-startup-floor" "$build/bench/razu-startup-window"
    start_xvfb
    echo " Xvfb:"
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/razu-startup-bench" "$runs" \
        "$build/bench/razu-startup-floor" "$build/bench/razu-startup-window"
}

print_bench() {
    echo "== Printing: the Print handler beside a bare QPrinter job, to a private CUPS scheduler"
    echo "   (goal: 1.2x the bare job)"
    # A short folder: the scheduler's socket path must fit in a sockaddr_un.
    cups_dir=$(mktemp -d -t razu-cups-XXXXXX)
    bash "$root/tests/print/private_cups.sh" start "$cups_dir"
    bash "$root/tests/print/private_cups.sh" add-queue "$cups_dir" RAZU_BENCH default
    CUPS_SERVER=$cups_dir/cups.sock QT_QPA_PLATFORM=offscreen \
        "$build/bench/razu-print-bench" "$runs"
    bash "$root/tests/print/private_cups.sh" stop "$cups_dir"
    cups_dir=
}

hostile() {
    echo "== A megabyte of hostile text: the field taking it, repainting it, and Calcul to the error box"
    QT_QPA_PLATFORM=offscreen "$build/bench/razu-hostile-bench" || true
}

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

for part in "${parts[@]}"; do
    case "$part" in
        all) startup; print_bench; hostile; calc ;;
        startup) startup ;;
        print) print_bench ;;
        hostile) hostile ;;
        calc) calc ;;
        *) echo "usage: bench.sh [all|startup|print|hostile|calc]..." >&2; exit 2 ;;
    esac
done
