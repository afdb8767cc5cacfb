#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Builds razu and runs its benchmarks, printing each figure as a ratio to the
# floor measured beside it in the same run. Never part of the tests.
#
#   bash scripts/bench.sh [all|startup|print|hostile|calc|windows|web]...
#
# RAZU_BENCH_BUILD=DIR measures an already built tree instead of building
# the native preset's build-native/; RAZU_BENCH_RELEASE=1 builds the
# start-up benchmark's programs in build-bench-release/ with the release's flags (the bench-release preset:
# the distribution's hardening, bind-now included) and measures those;
# RAZU_BENCH_RUNS sets the runs of the start-up and print benchmarks
# (default 30). The figures are added to bench/results.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RAZU_BENCH_RUNS:-30}
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(all)
for part in "${parts[@]}"; do
    case "$part" in
        all | startup | print | hostile | calc | windows | web) ;;
        *) echo "usage: bench.sh [all|startup|print|hostile|calc|windows|web]..." >&2; exit 2 ;;
    esac
done


if [ -n "${RAZU_BENCH_BUILD:-}" ]; then
    build=$RAZU_BENCH_BUILD
elif [ "${RAZU_BENCH_RELEASE:-0}" = 1 ]; then
    build=$root/build-bench-release
    (cd "$root" && cmake --preset bench-release >/dev/null &&
        cmake --build --preset bench-release --target razu-startup-bench razu-startup-floor \
            razu-startup-window >/dev/null)
else
    build=$root/build-native
    bash "$root/scripts/setup.sh" test
    (cd "$root" && cmake --preset native >/dev/null && cmake --build --preset native >/dev/null)
fi

scratch=$(mktemp -d -t razu-bench-XXXXXX)
# shellcheck source=scripts/lib/wine-session.sh
source "$root/scripts/lib/wine-session.sh"
cups_dir=
cleanup() {
    stop_display_and_wine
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


startup() {
    echo "== Start-up and peak memory: the window program beside a one-label Qt program"
    echo "   (goals: 1.15x the floor's wall time, 1.10x its peak memory)"
    echo " offscreen:"
    QT_QPA_PLATFORM=offscreen "$build/bench/razu-startup-bench" "$runs" \
        "$build/bench/razu-startup-floor" "$build/bench/razu-startup-window"
    start_display
    echo " Xvfb:"
    DISPLAY=$session_display QT_QPA_PLATFORM=xcb "$build/bench/razu-startup-bench" "$runs" \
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

windows() {
    echo "== Windows: razu.exe beside a bare Windows-API window, both linked statically"
    # The Windows build, as a release builds it (the bench-windows preset).
    local folder=$root/build-bench-windows
    (cd "$root" && cmake --preset bench-windows >/dev/null &&
        cmake --build --preset bench-windows --target razu razu-win32-startup-floor razu-win32-startup-window \
            razu-win32-startup-bench >/dev/null)
    # As shipped: without symbols.
    local razu_exe=$scratch/razu.exe floor_exe=$scratch/floor.exe
    x86_64-w64-mingw32-strip -o "$razu_exe" "$folder/app/razu.exe"
    x86_64-w64-mingw32-strip -o "$floor_exe" "$folder/bench/razu-win32-startup-floor.exe"
    local razu_size floor_size
    razu_size=$(stat -c %s "$razu_exe")
    floor_size=$(stat -c %s "$floor_exe")
    printf '  size: razu.exe %d bytes, the bare window %d bytes: %sx\n' "$razu_size" "$floor_size" \
        "$(ratio "$razu_size" "$floor_size")"

    echo "  start-up to the first painted frame, under Wine on Xvfb (median of $runs):"
    start_display
    export DISPLAY=$session_display WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    start_wine_prefix "$scratch/wineboot.log"
    wine "$folder/bench/razu-win32-startup-bench.exe" "$runs" \
        "$folder/bench/razu-win32-startup-floor.exe" "$folder/bench/razu-win32-startup-window.exe"
}

web() {
    echo "== Web page: the site's size and its start-up in headless Chromium beside the diagram alone"
    echo "   (goals: the module under 100 KB gzipped; a first visit fetching at most 150 KB before its first"
    echo "   answer; each visit's first answer within 1.10x the fonts' floor's, the field taking typing within"
    echo "   1.2x the bare page's load; Lighthouse 100 for accessibility, best practices and SEO, 90 or more for"
    echo "   mobile performance)"
    bash "$root/scripts/web.sh" driver >/dev/null
    local site=$root/build-web/site file total=0 module=0 fonts=0 picture size
    gz() { gzip -9c "$1" | wc -c; }
    picture=$(gz "$site/antenna.png")
    for file in "$site"/*; do
        size=$(gz "$file")
        total=$((total + size))
        case ${file##*/} in
            razu.js | razu.wasm) module=$((module + size)) ;;
            *.woff2) fonts=$((fonts + size)) ;;
        esac
    done
    printf '  gzipped: the diagram %d bytes; the whole site %d bytes: %sx\n' "$picture" "$total" \
        "$(ratio "$total" "$picture")"
    printf '  of which the module (razu.js + razu.wasm) %d bytes (%sx the diagram), the fonts %d bytes\n' \
        "$module" "$(ratio "$module" "$picture")" "$fonts"
    printf '  without the fonts, which a system with Tahoma never fetches: %sx the diagram\n' \
        "$(ratio $((total - fonts)) "$picture")"
    # What a first visit fetches before its first answer where the system
    # has no Tahoma, as the hosting example sends it (gzip at its level 6,
    # the pictures and the fonts as they are); the service worker's copy of
    # the rest comes after.
    local wire=0 start_fonts=0 start_files=(index.html razu.css razu-page.js razu.js razu.wasm antenna.png)
    for file in "$site"/*-start.woff2; do
        start_files+=("${file##*/}")
        start_fonts=$((start_fonts + $(wc -c <"$file")))
    done
    for file in "${start_files[@]}"; do
        case $file in
            *.png | *.woff2) size=$(wc -c <"$site/$file") ;;
            *) size=$(gzip -6c "$site/$file" | wc -c) ;;
        esac
        wire=$((wire + size))
    done
    printf '  a first visit before its first answer, without Tahoma: %d bytes on the wire, of which the fonts %d\n' \
        "$wire" "$start_fonts"
    # The bare page: the diagram alone.
    local bare=$scratch/bare
    mkdir -p "$bare"
    cp "$site/antenna.png" "$bare/"
    printf '<!DOCTYPE html>\n<title>bare</title>\n<img src="antenna.png" width="491" height="233" alt="">\n' \
        >"$bare/index.html"
    # The module floor: the diagram and the module, asked once, in a copy of
    # the site so that the site's service worker finds every file it keeps.
    local floor=$scratch/module-floor
    mkdir -p "$floor"
    cp -R "$site/." "$floor/"
    cp "$root/bench/web_module_floor.js" "$floor/"
    {
        printf '<!DOCTYPE html>\n<title>module floor</title>\n'
        printf '<link rel="preload" href="razu.wasm" as="fetch" type="application/wasm" crossorigin>\n'
        printf '<script src="razu.js" defer></script>\n<script src="web_module_floor.js" defer></script>\n'
        printf '<img src="antenna.png" width="491" height="233" alt="">\n'
    } >"$floor/index.html"
    # The fonts' floor: the same, with the fonts' files the window needs at
    # start preloaded beside the module, as a page without a style sheet
    # would fetch them.
    local fonts_floor=$scratch/fonts-floor
    mkdir -p "$fonts_floor"
    cp -R "$floor/." "$fonts_floor/"
    {
        printf '<!DOCTYPE html>\n<title>fonts floor</title>\n'
        printf '<link rel="preload" href="razu.wasm" as="fetch" type="application/wasm" crossorigin>\n'
        for file in "$site"/*-start.woff2; do
            printf '<link rel="preload" href="%s" as="font" type="font/woff2" crossorigin>\n' "${file##*/}"
        done
        printf '<script src="razu.js" defer></script>\n<script src="web_module_floor.js" defer></script>\n'
        printf '<img src="antenna.png" width="491" height="233" alt="">\n'
    } >"$fonts_floor/index.html"
    RAZU_NODE_MODULES=$root/build-web/npm/node_modules \
        node "$root/bench/web_startup.js" "$site" "$bare" "$floor" "$fonts_floor" "$runs"
    # Lighthouse, as pinned in bench/web, in the build folder; it drives
    # Debian's chromium.
    local npm_dir=$root/build-web/npm-bench
    bash "$root/scripts/lib/npm-ci.sh" "$root/bench/web" "$npm_dir" >/dev/null
    node "$root/bench/web_lighthouse.js" "$site" "$npm_dir/node_modules/lighthouse/cli/index.js" "$scratch"
}

# The figures go to the terminal and, once every part has run, into
# bench/results.md under the day, the commit and the machine's load, so
# that a measurement stays with what it measured and the reference pages
# hold none.
exec 3>&1 > >(tee "$scratch/figures")
figures_pid=$!
load=$(cut -d' ' -f1-3 /proc/loadavg)
commit=$(git -C "$root" describe --always --dirty)
for part in "${parts[@]}"; do
    case "$part" in
        all) startup; print_bench; hostile; calc; windows; web ;;
        print) print_bench ;;
        *) "$part" ;;
    esac
done
exec >&3 3>&-
wait "$figures_pid"
{
    # shellcheck disable=SC2016 # the backquotes are Markdown's
    printf '\n## %s: `bash scripts/bench.sh %s`\n\n' "$(date -u +%Y-%m-%d)" "${parts[*]}"
    printf 'Commit %s, %s cores, load average %s at the start.\n\n' \
        "$commit" "$(nproc)" "$load"
    echo '```'
    cat "$scratch/figures"
    echo '```'
} >>"$root/bench/results.md"
echo "(figures added to bench/results.md)"
