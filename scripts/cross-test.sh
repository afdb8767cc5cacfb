#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Proves that razu gives the same digits on ARM Linux, on Windows and in
# WebAssembly as here: builds razu for each (cmake/toolchains/; Emscripten
# for WebAssembly), runs its tests under qemu-user and Wine, then feeds
# razu-calc there and here the same frequency texts, on standard input and
# as arguments, and compares standard output, standard error and exit
# status byte for byte. Any difference fails.
#
# For 64-bit and 32-bit ARM (the Raspberry Pi) it builds the whole program,
# the Qt window included, as a release builds it, against Debian's multiarch
# Qt, CUPS and zlib; runs the calculation's, the core's and razu-calc's tests under
# qemu (on 64-bit ARM the window's tests too, but for those that start a
# program of their own, which qemu-user cannot): the Debian package's own
# build, dpkg-buildpackage -a<arch> from debian/ (scripts/debian-package.sh),
# whose tests debian/rules runs. The package is checked by lintian, compared
# with this machine's and installed in a throw-away root
# (tests/package/foreign_package_test.sh). This machine's package is built
# as a packager builds it, in a git clone of the work tree's commit (its
# tests run there too, and all the build writes must be ignored by git),
# then tested installed by autopkgtest (debian/tests), as root.
# Last, a release made in another clone must give the same bytes as the
# amd64 package and the Windows installer built here
# (tests/release/reproducible_test.sh), and its Windows part and source,
# signed with throw-away keys, must verify and be made again without them
# (tests/release/signed_release_test.sh).
#
# For Windows it also builds the window program razu.exe and its installer,
# and tests them under Wine on a private X display: the window, its
# printout to private CUPS schedulers (wine_print_tests, built natively) and
# the installer.
#
# For WebAssembly it builds razu-calc alone, run by Node; the core's tests
# run there with the web page's (scripts/web.sh test).
#
#   bash scripts/cross-test.sh [arm64] [armhf] [windows] [wasm]    (all when none named)
#
# Builds in build-cross/ (or $RAZU_CROSS_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${RAZU_CROSS_DIR:-$root/build-cross}
started=$SECONDS
trap 'echo "cross-test: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

targets=()
for target in "$@"; do
    case $target in
        aarch64) targets+=(arm64) ;;
        arm64 | armhf | windows | wasm) targets+=("$target") ;;
        *) echo "cross-test: unknown target '$target' (arm64, armhf, windows, wasm)" >&2; exit 2 ;;
    esac
done
[ "${#targets[@]}" -gt 0 ] || targets=(arm64 armhf windows wasm)

bash "$root/scripts/setup.sh" test

# ---------------------------------------------------------------- building

# release_configure TARGET, cmake arguments...: configured as a release is.
release_configure() {
    local folder=$1
    shift
    bash "$root/scripts/release_configure.sh" "$folder" "$work/$folder" "$@" \
        >"$work/$folder.configure.log" 2>&1 ||
        { cat "$work/$folder.configure.log"; return 1; }
}

build() { # folder, targets...
    local folder=$1
    shift
    local named=() name
    for name in "$@"; do named+=(--target "$name"); done
    cmake --build "$work/$folder" -j2 "${named[@]}"
}

with_windows=0
[[ " ${targets[*]} " == *" windows "* ]] && with_windows=1

mkdir -p "$work"
# Built as a release is, dated by the last commit: the reproducibility test
# below compares these builds with a release made from another clone.
if SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH
else
    unset SOURCE_DATE_EPOCH
fi
version=$(bash "$root/scripts/project_version.sh")
package_version=$(cd "$root" && dpkg-parsechangelog -S Version)
# debian_package ARCH SOURCE [dpkg-buildpackage option...]: the Debian
# package of the work tree, in $work/deb-ARCH, from its files (SOURCE -) or
# built in a git clone of it (SOURCE clone; scripts/debian-package.sh); the
# tree it is built in is package_source ARCH, its build folder
# package_build ARCH.
debian_package() {
    local arch=$1
    shift
    bash "$root/scripts/debian-package.sh" "$arch" "$work/deb-$arch" "$@" \
        >"$work/deb-$arch.log" 2>&1 || { tail -n 60 "$work/deb-$arch.log"; return 1; }
}
package_source() { echo "$work/deb-$1/razu-$version"; }
package_build() { echo "$(package_source "$1")/obj-$(dpkg-architecture -a"$1" -qDEB_HOST_GNU_TYPE 2>/dev/null)"; }
folder_started=$SECONDS
# The ARM packages are compared with the native one, razu-calc's outputs
# with the native razu-calc's. The Windows build draws its icon with the
# native icon painter, and its printout is tested by a native program.
native_arch=$(dpkg --print-architecture)
# As a packager builds it: dpkg-buildpackage -us -uc -b in a git clone,
# the package's tests run; all it writes there is ignored by git.
echo "== native Debian package, built in a git clone with its tests"
DEB_BUILD_OPTIONS=parallel=2 debian_package "$native_arch" clone
left=$(git -C "$(package_source "$native_arch")" status --porcelain)
[ -z "$left" ] || { echo "cross-test: the package build left files git does not ignore:" >&2; echo "$left" >&2; false; }
native_build=$(package_build "$native_arch")
native_deb=$work/deb-$native_arch/razu_${package_version}_$native_arch.deb
paint_icon=-DRAZU_PAINT_ICON=$native_build/resources/razu-paint-icon
if [ "$with_windows" = 1 ]; then
    release_configure amd64 -DBUILD_TESTING=ON -DRAZU_BENCH=OFF
    build amd64 wine_print_tests
fi
echo "(native configured and built in $((SECONDS - folder_started)) s)"
for target in "${targets[@]}"; do
    folder_started=$SECONDS
    case $target in
        arm64 | armhf)
            echo "== $target: the Debian package, its build's tests run under qemu"
            debian_package "$target" - -Pcross
            grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/deb-$target.log" || true
            ;;
        windows)
            echo "== windows: calculation, razu-calc, razu.exe, their tests and the installer"
            release_configure win64 -DRAZU_GUI=OFF -DRAZU_BENCH=OFF -DBUILD_TESTING=ON \
                "$paint_icon"
            build win64
            build win64 package
            ;;
        wasm)
            # The web page's build, which the test run has made already.
            echo "== wasm: razu-calc for Node, from the web page's build"
            bash "$root/scripts/web.sh" >"$work/wasm.build.log" 2>&1 ||
                { cat "$work/wasm.build.log"; false; }
            ;;
    esac
    echo "($target configured and built in $((SECONDS - folder_started)) s)"
done

# ---------------------------------------------------------------- running

# Wine in a scratch prefix, on an X display of its own, with a server that
# stays up while the many short runs below start and end.
export WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=scripts/wine_session.sh
source "$root/scripts/wine_session.sh"
trap stop_display_and_wine EXIT
if [ "$with_windows" = 1 ]; then
    echo "== windows: starting an X display and Wine"
    wine_booted=$SECONDS
    start_display
    export DISPLAY=$session_display
    start_wine_prefix "$work/wineboot.log"
    echo "(Wine ready in $((SECONDS - wine_booted)) s)"
fi

# The command that runs razu-calc on a target, as an array.
razu_calc_command() {
    case $1 in
        native) echo "$native_build/app/razu-calc" ;;
        arm64) printf '%s\n' qemu-aarch64 -L / "$(package_build arm64)/app/razu-calc" ;;
        armhf) printf '%s\n' qemu-arm -L / "$(package_build armhf)/app/razu-calc" ;;
        windows) printf '%s\n' wine "$work/win64/app/razu-calc.exe" ;;
        wasm) printf '%s\n' node "${RAZU_WEB_DIR:-$root/build-web}/app/razu-calc.js" ;;
    esac
}

# The ARM builds' tests ran in their package builds (debian/rules).
if [ "$with_windows" = 1 ]; then
    echo "== windows: tests"
    tests_started=$SECONDS
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$work/win64" --output-on-failure -j2
    echo "(windows tests run in $((SECONDS - tests_started)) s)"
fi

# ---------------------------------------------------------------- packages

package_started=$SECONDS
bash "$root/tests/package/installed_package_test.sh" "$native_deb" "$(package_source "$native_arch")" ||
    [ $? = 77 ]
echo "($native_arch package tested in $((SECONDS - package_started)) s)"
for target in "${targets[@]}"; do
    [ "$target" = arm64 ] || [ "$target" = armhf ] || continue
    package_started=$SECONDS
    bash "$root/tests/package/foreign_package_test.sh" \
        "$work/deb-$target/razu_${package_version}_$target.deb" "$(package_build "$target")" \
        "$native_deb" "$root" "$version" || [ $? = 77 ]
    echo "($target package checked in $((SECONDS - package_started)) s)"
done
if [ "$with_windows" = 1 ]; then
    echo "== the same bytes from a release made in another clone"
    release_started=$SECONDS
    # The web page's site, as the test run built it; run alone, this script
    # builds it.
    site=${RAZU_WEB_DIR:-$root/build-web}/site
    if [ ! -f "$site/index.html" ]; then
        bash "$root/scripts/web.sh" >"$work/site.build.log" 2>&1 || { cat "$work/site.build.log"; false; }
    fi
    bash "$root/tests/release/reproducible_test.sh" "$root" "$native_deb" \
        "$work/win64/razu-$version-win64.exe" "$site" || [ $? = 77 ]
    echo "(release rebuilt and compared in $((SECONDS - release_started)) s)"
    echo "== a release signed with throw-away keys, and made again without them"
    release_started=$SECONDS
    bash "$root/tests/release/signed_release_test.sh" "$root" || [ $? = 77 ]
    echo "(signed release checked in $((SECONDS - release_started)) s)"
fi
if [ "$with_windows" = 1 ]; then
    echo "== windows: printing under Wine to private print schedulers"
    RAZU_WINDOWS_BUILD=$work/win64 "$work/amd64/tests/print/wine_print_tests"
fi

# ---------------------------------------------------------------- texts

texts=$work/compare/texts
rm -rf "$work/compare"
mkdir -p "$texts"

# Every frequency from -100000 to 100000 kHz.
seq -100000 100000 >"$texts/range.txt"

# Random 32-bit frequencies from a fixed seed: two steps of a 32-bit linear
# congruential generator give the high and low halves. Every fifth value is
# also written in one of the hexadecimal forms, and every fifth in MHz or
# kHz.
{
    state=20261215
    next() { state=$(((state * 1103515245 + 12345) & 0xFFFFFFFF)); }
    for ((i = 0; i < 5000; ++i)); do
        next
        high=$((state >> 16))
        next
        value=$(((high << 16) | (state >> 16)))
        signed=$((value >= 0x80000000 ? value - 0x100000000 : value))
        echo "$signed"
        magnitude=${signed#-}
        sign=${signed%"$magnitude"}
        case $((i % 20)) in
            0) printf '$%X\n' "$value" ;;
            2) printf '%s%d.%03dMHz\n' "$sign" $((magnitude / 1000)) $((magnitude % 1000)) ;;
            5) printf '0x%08x\n' "$value" ;;
            7) printf '%s%d,%03dmhz\n' "$sign" $((magnitude / 1000)) $((magnitude % 1000)) ;;
            10) printf -- '-x%X\n' "$value" ;;
            12) printf '%dkHz\n' "$signed" ;;
            15) printf ' +X%x\n' "$value" ;;
            17) printf '%s%d.%03d5MHz\n' "$sign" $((magnitude / 1000)) $((magnitude % 1000)) ;;
        esac
    done
} >"$texts/random.txt"

# Boundaries of the conversion: powers of two and ten, either side, with
# each sign.
{
    for ((k = 0; k <= 32; ++k)); do
        p=$((1 << k))
        printf '%s\n' "$p" "$((p - 1))" "$((p + 1))" "-$p" "-$((p - 1))" "-$((p + 1))"
        printf '$%X\n' "$p" "$((p - 1))"
    done
    for ((k = 0; k <= 11; ++k)); do
        p=1$(printf '%0*d' "$k" 0)
        printf '%s\n' "$p" "-$p" "${p}0" "0$p"
    done
} >"$texts/boundaries.txt"

# The hexadecimal and error forms, and texts a shell or a command line
# could mistake for something else.
long_digits=$(printf '7%.0s' {1..300})
printf '%s\n' \
    '' 0 -0 000 '$0' 0x0 '  +0' ' 7100' '   +7100' 007100 \
    7100 3600 8000 10000 1 -1 -7100 14400 22800 912 1500000 96 -2850000 \
    2147483647 -2147483648 000000000000002147483647 \
    '$1BBC' 0x1bbc 0X1BBC x1BBC X1bBc '-$1BBC' ' +0x1BBC' \
    '$FFFFFFFF' '-$FFFFFFFF' '$7FFFFFFF' '$80000000' '-$80000000' '$00000000000FFFFFFFF' \
    '7100 ' '   ' 7100.5 7,1 71OO '- 7100' - + '$' x X 0x '-$' +-1 --1 \
    $'\t7100' $'7100\t' 1e3 abc 2147483648 -2147483649 21474836470 99999999999 \
    '$100000000' '$123456789' 0x1G '$ 1' '0 x1' '$-1' '<b>7100</b>' '7100 kHz' \
    '٧١٠٠' é7100 7100é 'entière' '"7100"' '"' 'a"b' 'back\slash' '\"' 'a\\"b' "it's" \
    '*' '*.txt' '%PATH%' '$(echo 1)' '`1`' '7100;3600' '7100&3600' '7100|3600' '^7100' \
    '7100 3600' '"7100 3600"' $'71\r00' "$long_digits" "0x$long_digits" \
    7.1MHz 7,1MHz 7100kHz 7.1mhz 7100KHZ 3.6MHz 7.1000MHz 7100.0kHz ' 7.1MHz' +7.1MHz -7,1MHz \
    0MHz -0,000mhz 0.001MHz 2147483.647MHz -2147483.648MHz 2147483647kHz -2147483648kHz \
    7.1005MHz 7100.5kHz 2147483.648MHz -2147483.649MHz 2147483648kHz "${long_digits}MHz" \
    7.1 7,1 7100Hz 7.1GHz '7100 hz' 7100k '7100 kHz' '7.1 MHz' '7.1MHz ' MHz kHz .5MHz 7.MHz \
    7.1.2MHz '$1BBCkHz' 0x1BBCMHz 1e3kHz 'ｋHz' \
    >"$texts/forms.txt"

# Bytes a command line cannot carry, so standard input only: a NUL byte,
# bytes that are not UTF-8, a Ctrl-Z (the end of text-mode input on
# Windows), CRLF line ends and a last line without one.
printf '71\00000\n\377\376\n7100\032\n\032\n3600\r\n\r\n7100\r\r\n\r7100\n8000' >"$texts/bytes.txt"

cat "$texts/range.txt" "$texts/random.txt" "$texts/boundaries.txt" "$texts/forms.txt" \
    >"$texts/all.txt"

# ---------------------------------------------------------------- comparing

# run_stdin TARGET OUTDIR INPUT OPTIONS [env...]: one run reading INPUT,
# with the options (words, or none) before any argument.
run_stdin() {
    local target=$1 out=$2 input=$3 options=$4
    shift 4
    local -a command
    mapfile -t command < <(razu_calc_command "$target")
    # shellcheck disable=SC2206 # the options are words
    command+=($options)
    mkdir -p "$out"
    local status=0
    env "$@" "${command[@]}" <"$input" >"$out/stdout" 2>"$out/stderr" || status=$?
    echo "$status" >"$out/status"
}

# run_arguments TARGET OUTDIR INPUT OPTIONS [env...]: the lines of INPUT as
# arguments after the options, as many to a run as a Windows command line
# holds with room to spare (32767 characters); the outputs of the runs are
# joined and each run's exit status kept. Node takes half a second to start
# a program, so under Node two runs go at a time.
run_arguments() {
    local target=$1 out=$2 input=$3 options=$4
    shift 4
    local -a command lines chunk=() running=()
    mapfile -t command < <(razu_calc_command "$target")
    # shellcheck disable=SC2206 # the options are words
    command+=($options)
    mapfile -t lines <"$input"
    mkdir -p "$out/parts"
    local at_once=1 runs=0
    [ "$target" = wasm ] && at_once=2
    run_chunk() { # part, env...
        local part=$out/parts/$1 status=0
        shift
        env "$@" "${command[@]}" "${chunk[@]}" >"$part.stdout" 2>"$part.stderr" </dev/null ||
            status=$?
        echo "$status" >"$part.status"
    }
    start_chunk() {
        run_chunk "$runs" "$@" &
        running+=($!)
        runs=$((runs + 1))
        if ((${#running[@]} >= at_once)); then
            wait "${running[0]}"
            running=("${running[@]:1}")
        fi
    }
    local line size=0
    for line in "${lines[@]}"; do
        if ((${#chunk[@]} > 0 && (size + ${#line} + 3 > 24000 || ${#chunk[@]} == 2000))); then
            start_chunk "$@"
            chunk=()
            size=0
        fi
        chunk+=("$line")
        size=$((size + ${#line} + 3))
    done
    if ((${#chunk[@]} > 0)); then start_chunk "$@"; fi
    local pid
    for pid in "${running[@]}"; do wait "$pid"; done
    local stream part
    for stream in stdout stderr status; do
        : >"$out/$stream"
        for ((part = 0; part < runs; ++part)); do cat "$out/parts/$part.$stream" >>"$out/$stream"; done
    done
    rm -rf "$out/parts"
}

# regional_setting TARGET SETTING: makes SETTING the user's decimal
# separator for the runs that follow, the way the target's users set it, and
# prints the environment those runs need. The locale is a UTF-8 one so that
# Wine passes the arguments on as they are.
#   point: the full stop; comma: the decimal comma of French; wide: U+066B,
#   two bytes in UTF-8, which falls back to the full stop.
regional_setting() {
    local target=$1 setting=$2
    if [ "$target" = windows ]; then
        local key='HKCU\Control Panel\International'
        # A user's own choice overrides the locale's; none is left behind.
        wine reg delete "$key" /v sDecimal /f >/dev/null 2>&1 || true
        case $setting in
            point) echo LC_ALL=C.UTF-8 ;;
            comma) echo LC_ALL=fr_FR.UTF-8 ;;
            wide)
                LC_ALL=C.UTF-8 wine reg add "$key" /v sDecimal /d $'\xd9\xab' /f >/dev/null
                echo LC_ALL=C.UTF-8
                ;;
        esac
    else
        case $setting in
            point) echo LC_ALL=C.UTF-8 ;;
            comma) echo LC_ALL=fr_FR.UTF-8 ;;
            wide) echo LC_ALL=ps_AF.UTF-8 ;;
        esac
    fi
}

# name|how|texts|decimal separator|options
runs=(
    "stdin|run_stdin|all.txt|point|"
    "arguments|run_arguments|all.txt|point|"
    "bytes|run_stdin|bytes.txt|point|"
    "comma-stdin|run_stdin|random.txt|comma|"
    "comma-arguments|run_arguments|forms.txt|comma|"
    "wide-separator|run_stdin|forms.txt|wide|"
    "feet-stdin|run_stdin|all.txt|point|--feet"
    "feet-arguments|run_arguments|forms.txt|comma|--feet"
)

compare_dir=$work/compare
failed=0
passed=0
summary=()
for target in native "${targets[@]}"; do
    target_started=$SECONDS
    texts_run=0
    differing=0
    for run in "${runs[@]}"; do
        IFS='|' read -r name how input setting options <<<"$run"
        environment=$(regional_setting "$target" "$setting")
        "$how" "$target" "$compare_dir/$target/$name" "$texts/$input" "$options" $environment
        [ "$target" = native ] && continue
        texts_run=$((texts_run + $(wc -l <"$texts/$input")))
        same=1
        for stream in stdout stderr status; do
            expected=$compare_dir/native/$name/$stream
            actual=$compare_dir/$target/$name/$stream
            if ! cmp -s "$expected" "$actual"; then
                same=0
                # Lines missing or changed on the target, or extra there.
                missing=$(diff "$expected" "$actual" | grep -c '^<' || true)
                extra=$(diff "$expected" "$actual" | grep -c '^>' || true)
                lines=$((missing > extra ? missing : extra))
                differing=$((differing + lines))
                echo "cross-test: $target, $name: $stream differs from the native one ($lines lines):" >&2
                diff "$expected" "$actual" | head -20 >&2 || true
            fi
        done
        if [ "$same" = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    done
    if [ "$target" = windows ]; then regional_setting windows point >/dev/null; fi
    if [ "$target" != native ]; then
        summary+=("$target: $texts_run texts in ${#runs[@]} runs, $differing differing lines, $((SECONDS - target_started)) s")
    fi
done

echo "== same digits on every target"
printf '%s\n' "${summary[@]}"
echo "(outputs in $compare_dir; whole run $((SECONDS - started)) s)"
echo "cross-test: $passed passed, $failed failed"
[ "$failed" = 0 ]
