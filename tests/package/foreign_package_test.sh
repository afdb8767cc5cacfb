#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The Debian package of a cross build (64-bit or 32-bit ARM), as a user of
# that machine meets it: built by dpkg-buildpackage from debian/
# (scripts/debian-package.sh), checked by lintian, holding the same files and needing the same packages as this machine's
# package, then installed by apt with its dependencies into a throw-away
# Debian 12 root of its architecture. There razu-calc 7100 gives the
# lengths, and the installed razu, on a private X display, is given a
# frequency, clicked "Calcul", clicked "Print" to a private scheduler and
# closed: its window, before and after, and its printed page must be
# pixel for pixel those of this machine's razu from its own package, and
# it must end cleanly.
#
#   foreign_package_test.sh DEB BUILD_DIR NATIVE_DEB SOURCE_DIR VERSION
#
# BUILD_DIR is the package's build folder, whose window test program runs in
# the root too.
#
# The root is made by mmdebstrap from the machine's apt sources, its
# packages' own scripts run in it. The root's programs run through
# qemu-user-static, which the kernel starts for them (binfmt_misc), as it
# does on a Debian system that registers the emulators at boot; where none
# is registered, the test registers it for its run and removes it after.
# It needs root (chroot, binfmt_misc) and Debian's archive.
set -euo pipefail
deb=$1 build=$2 native_deb=$3 source=$4 version=$5
export PATH="$PATH:/usr/sbin:/sbin"

if [ "$(id -u)" -ne 0 ]; then
    echo "foreign package test skipped: the throw-away root needs root (chroot)"
    exit 77
fi

work=$(mktemp -d -t razu-foreign-XXXXXX)
# The print filters run as their own user, and apt fetches as its own.
chmod 755 "$work"
razu_pid= xvfb_pid= cups_dir= binfmt_handler= binfmt_mounted=
cleanup() {
    if [ -n "$razu_pid" ]; then kill "$razu_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$cups_dir" ]; then bash "$source/tests/print/private_cups.sh" stop "$cups_dir" || true; fi
    if [ -n "$binfmt_handler" ]; then echo -1 >"$binfmt_handler" || true; fi
    if [ -n "$binfmt_mounted" ]; then umount "$binfmt_mounted" || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL at line $LINENO: $BASH_COMMAND" >&2' ERR
# shellcheck source=tests/package/package_checks.sh
source "$(dirname "$0")/package_checks.sh"

arch=$(dpkg-deb -f "$deb" Architecture)
[ "$arch" != "$(dpkg --print-architecture)" ] || fail "$deb is not a cross build's package"
triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
native_triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
case $arch in
    arm64) emulated=aarch64 ;;
    armhf) emulated=arm ;;
    *) fail "no emulator known for $arch" ;;
esac

echo "== $arch: lintian, and the licence it carries"
check_lintian "$deb"
bash "$source/tests/release/licence_test.sh" "$deb" || fail "the package's licence"

echo "== $arch: the same files and dependencies as the $(dpkg --print-architecture) package"
# files: the package's paths, the architecture's triplet written as <triplet>
files() { dpkg-deb -c "$1" | awk '{ print $NF }' | sed "s|$2|<triplet>|g" | sort; }
files "$native_deb" "$native_triplet" >"$work/native.files"
files "$deb" "$triplet" >"$work/foreign.files"
diff -u "$work/native.files" "$work/foreign.files" ||
    fail "the files differ from the native package's (- native, + $arch)"
# The packages needed, without their versions (which follow each
# architecture's symbols).
needs() { dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort; }
needs "$native_deb" >"$work/native.depends"
needs "$deb" >"$work/foreign.depends"
diff -u "$work/native.depends" "$work/foreign.depends" ||
    fail "the dependencies differ from the native package's (- native, + $arch)"
[ "$(dpkg-deb -f "$deb" Recommends)" = "$(dpkg-deb -f "$native_deb" Recommends)" ] ||
    fail "the recommended packages differ from the native package's"
grep -qx libqt6widgets6 "$work/foreign.depends" || fail "the dependencies do not name libqt6widgets6"

echo "== $arch: its programs run by the kernel through qemu"
# emulate: the kernel hands the architecture's programs to qemu-user-static,
# with the emulator opened once (the F flag), so that it works in a chroot.
emulate() {
    local binfmt=/proc/sys/fs/binfmt_misc
    if [ ! -e "$binfmt/register" ]; then
        mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || return 1
        binfmt_mounted=$binfmt
    fi
    if [ ! -e "$binfmt/qemu-$emulated" ]; then
        cat "/usr/lib/binfmt.d/qemu-$emulated.conf" >"$binfmt/register" || return 1
        binfmt_handler=$binfmt/qemu-$emulated
    fi
    grep -qx enabled "$binfmt/qemu-$emulated" && grep -q '^flags: .*F' "$binfmt/qemu-$emulated"
}
if ! emulate; then
    echo "foreign package test ($arch) skipped after its package checks: this machine cannot" \
        "hand $arch programs to qemu-user-static (binfmt_misc)"
    exit 77
fi

echo "== $arch: installed by apt with its dependencies into a throw-away Debian 12 root"
# The machine's own apt sources, its update and security suites with them,
# so that the root's libraries are those this machine's build was made with.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ] && grep -q '^[^#[:space:]]' "$file"; then sources+=("$file"); fi
done
[ "${#sources[@]}" -gt 0 ] || fail "this machine has no apt sources"
rootfs=$work/root
# With the package, what a Debian desktop with a recommended-packages
# install has for it: its recommended fonts and Qt's X11 platform. The
# window's test program, run in the root below, needs Qt's test library.
extra=$(dpkg-deb -f "$deb" Recommends | tr -d ' '),qt6-qpa-plugins,libqt6test6
# apt takes the package from the same path inside the root.
mmdebstrap --mode=root --variant=apt --arch="$arch" --include="$deb" --include="$extra" \
    --setup-hook="mkdir -p \"\$1$(dirname "$deb")\" && cp \"$deb\" \"\$1$deb\"" \
    bookworm "$rootfs" "${sources[@]}" >"$work/mmdebstrap.log" 2>&1 ||
    { cat "$work/mmdebstrap.log" >&2; fail "mmdebstrap failed"; }
[ "$(dpkg-query --admindir="$rootfs/var/lib/dpkg" -W -f='${Status} ${Architecture}' razu)" = \
    "install ok installed $arch" ] || fail "razu is not installed in the root"
for file in /usr/bin/razu /usr/bin/razu-calc "/usr/lib/$triplet/razu/razu-printout.so"; do
    [ -f "$rootfs$file" ] || fail "$file is not installed in the root"
done
machine=$(chroot "$rootfs" uname -m) || fail "the root's programs do not run"
[ "$machine" != "$(uname -m)" ] || fail "the root's programs are not emulated"

echo "== $arch: the installed razu-calc"
expected=$(printf '20.12m\t6.34m\t10.04m\t10.04m')
actual=$(LC_ALL=C chroot "$rootfs" /usr/bin/razu-calc 7100) || fail "razu-calc 7100 failed"
[ "$actual" = "$expected" ] || fail "razu-calc 7100 gave '$actual'"
[ "$(chroot "$rootfs" /usr/bin/razu-calc --version | head -n 1)" = "razu-calc $version" ] || fail "razu-calc --version"

echo "== $arch: the installed razu computes and prints what this machine's does, and ends"
start_xvfb
# A private print scheduler, in the root so that its programs reach it too.
cups_dir=$rootfs/tmp/cups
bash "$source/tests/print/private_cups.sh" start "$cups_dir" $$
bash "$source/tests/print/private_cups.sh" add-queue "$cups_dir" pdf default
# run_razu NAME IN_ROOT PROGRAM...: the program started on the display with
# a home of its own and the private scheduler, the pointer parked first;
# IN_ROOT 1 when it runs in the root, and so sees the root's folders from
# its top. Its pid in razu_pid.
run_razu() {
    local name=$1 in_root=$2 home=$rootfs/tmp/home-$1
    shift 2
    park_pointer
    mkdir -p "$home/runtime"
    chmod 0700 "$home/runtime"
    seen() { if [ "$in_root" = 1 ]; then echo "${1#"$rootfs"}"; else echo "$1"; fi; }
    env -i PATH=/usr/bin:/bin HOME="$(seen "$home")" XDG_RUNTIME_DIR="$(seen "$home/runtime")" \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb CUPS_SERVER="$(seen "$cups_dir/cups.sock")" \
        "$@" </dev/null >"$work/$name.log" 2>&1 &
    razu_pid=$!
}
# use_razu NAME JOBS [REFERENCE]: takes the started window's pixels, gives
# it 3600 kHz (it starts with 7100), clicks "Calcul", takes the pixels
# again with the pointer parked, clicks "Print", takes the page when the
# scheduler has completed JOBS jobs, and closes the window. Each picture of
# the window is taken once it holds still; with a reference, once it is the
# reference's, which it must become, and the page must be the reference's
# too. Where "Print" was on the screen goes to print_place ("X Y").
use_razu() {
    local name=$1 jobs=$2 reference=${3:-} window
    window=$(find_razu_window "$razu_pid" "$work/$name.log")
    if [ -n "$reference" ]; then
        wait_for 60 same_as "$window" "$work/$reference.start" "$work/$name.start" ||
            fail "$name: the window as it starts differs from the $reference one's"
    else
        wait_for 60 steady "$window" "$work/$name.start" || fail "$name: the window never held still"
    fi
    # The field's centre, then "Calcul"'s and "Print"'s.
    xdotool mousemove --window "$window" 349 110 click --repeat 2 1
    xdotool key --window "$window" ctrl+a
    xdotool type --window "$window" 3600
    xdotool mousemove --window "$window" 336 143 click 1
    park_pointer
    if [ -n "$reference" ]; then
        wait_for 120 same_as "$window" "$work/$reference.result" "$work/$name.result" ||
            fail "$name: after Calcul the window differs from the $reference one's"
    else
        wait_for 60 changed_from "$window" "$work/$name.start" "$work/$name.result" ||
            fail "$name: Calcul changed nothing in the window"
    fi
    xdotool mousemove --window "$window" 392 143 click 1
    print_place=$(xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p')
    printed_page "$cups_dir" "$jobs" "$name.page"
    # One picture, of the window at its size.
    [ "$(echo "$work/$name".page-*)" = "$work/$name.page-000.ppm" ] || fail "$name: not one picture printed"
    [ "$(head -c 15 "$work/$name.page-000.ppm")" = "$(printf 'P6\n491 233\n255')" ] ||
        fail "$name: the printed picture is not the window's size"
    if [ -n "$reference" ]; then
        cmp -s "$work/$reference.page-000.ppm" "$work/$name.page-000.ppm" ||
            fail "$name: the printed window differs from the $reference one's"
    fi
    close_razu "$razu_pid" "$window" "$work/$name.log"
    razu_pid=
}
# same_as WINDOW EXPECTED GRAB: the window shows the expected pixels.
same_as() { x_window grab "$1" "$3" && cmp -s "$2" "$3"; }
# steady WINDOW GRAB: the same pixels in two grabs a second apart.
steady() { x_window grab "$1" "$2.first" && sleep 1 && same_as "$1" "$2.first" "$2"; }
# changed_from WINDOW BEFORE GRAB: other pixels than before, held still.
changed_from() { steady "$1" "$3" && ! cmp -s "$2" "$3"; }
dpkg-deb -x "$native_deb" "$work/native"
run_razu native 0 "$work/native/usr/bin/razu"
use_razu native 1
# The pointer put back where the next window's "Print" opens, as a user
# may leave it: parked before that window appears, it must not show.
[ -n "$print_place" ] || fail "where Print was is not known"
# shellcheck disable=SC2086
xdotool mousemove $print_place
run_razu "$arch" 1 "$(command -v chroot)" "$rootfs" /usr/bin/razu
use_razu "$arch" 2 native
kill "$xvfb_pid"
xvfb_pid=
bash "$source/tests/print/private_cups.sh" stop "$cups_dir"
cups_dir=

# The window's own test program, built from the same sources into the same
# build, drives the window further (the error box, the decimal comma). Run
# in the root, it does so on the root's installed Qt, its offscreen platform
# and the recommended fonts. The build machine's compiled locales give it
# the decimal comma it checks, and the table of cases it reads stands in the
# root where the program was built to find it, in the package's source tree.
window_tests=$build/tests/window/window_tests
case_table=$(dirname "$build")/tests/cases/cases.json
if [ "$arch" = arm64 ] && [ -x "$window_tests" ]; then
    echo "== $arch: the window's tests on the root's installed libraries"
    mkdir -p "$rootfs/tmp/tests" "$rootfs/usr/lib/locale" "$rootfs$(dirname "$case_table")"
    cp "$window_tests" "$rootfs/tmp/tests/"
    cp "$case_table" "$rootfs$case_table"
    cp /usr/lib/locale/locale-archive "$rootfs/usr/lib/locale/"
    env -i PATH=/usr/bin:/bin HOME="/tmp/home-$arch" XDG_RUNTIME_DIR="/tmp/home-$arch/runtime" \
        QT_QPA_PLATFORM=offscreen CUPS_SERVER=/tmp/no-print-server "$(command -v chroot)" "$rootfs" \
        /tmp/tests/window_tests >"$work/window_tests.log" 2>&1 ||
        { cat "$work/window_tests.log" >&2; fail "the window's tests failed in the root"; }
    grep '^Totals' "$work/window_tests.log"
fi

echo "foreign package test ($arch): passed"
