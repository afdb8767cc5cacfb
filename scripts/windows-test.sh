#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The Windows build (CMakePresets.json's windows: the calculation, razu-calc,
# the window program razu.exe, their tests and the
# installer), configured and dated as a release is, then tested under Wine on
# a private X display, with one Wine session for all of it:
# - its CTest suite: the calculation's, the core's and razu-calc's tests, the
#   window, what a screen reader reads, the installer, and razu-calc's
#   digits against this machine's byte for byte (tests/digits);
# - the Windows window's printing to private CUPS schedulers, driven by the
#   native build's wine_print_tests (tests/print/wine_print_test.cpp).
#
#   bash scripts/windows-test.sh        (as root on Debian 12)
#
# Builds in build-windows/; its installer is the one the reproducibility
# test (scripts/release-test.sh) compares with a release's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
cd "$root"
bash scripts/setup.sh test
# Dated by the last commit, as a release is.
if SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH
else
    unset SOURCE_DATE_EPOCH
fi

started=$SECONDS
echo "== windows: calculation, razu-calc, razu.exe, their tests and the installer"
mkdir -p "$build"
cmake --preset windows >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build --preset windows
cmake --build --preset windows --target package
# The native program that drives the Windows window's printing.
[ -f build-native/CMakeCache.txt ] || cmake --preset native >/dev/null
cmake --build --preset native --target wine_print_tests
echo "(configured and built in $((SECONDS - started)) s)"

# Wine in a scratch prefix, on an X display of its own, with a server that
# stays up while the many short runs of the tests start and end.
export WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh
trap stop_display_and_wine EXIT
started=$SECONDS
start_display
export DISPLAY=$session_display
start_wine_prefix "$build/wineboot.log"
echo "(Wine ready in $((SECONDS - started)) s)"

started=$SECONDS
echo "== windows: tests under Wine"
ctest --preset windows
echo "(tested in $((SECONDS - started)) s)"

echo "== windows: printing under Wine to private print schedulers"
RAZU_WINDOWS_BUILD=$build build-native/tests/print/wine_print_tests
