#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Installs what building, running and testing razu need, builds it and runs
# every test: the whole suite headless, then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the web page (the
# core's tests in Node, the page in Chromium), then on 64-bit and 32-bit ARM
# (qemu), Windows (Wine) and WebAssembly (Node) with razu-calc's output
# compared to the native one, the Debian package tested installed by
# autopkgtest (as root, installed and purged for real), the ARM packages
# installed in throw-away roots, a release rebuilt in another clone
# compared byte for byte, and one signed with throw-away keys checked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/build.sh" test
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j2

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DRAZU_GUI=ON -DRAZU_BENCH=OFF -DRAZU_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
# The window and print tests too: memory errors of the window show here.
LSAN_OPTIONS=suppressions=$root/tests/lsan.supp QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j2

bash "$root/scripts/web.sh" test

bash "$root/scripts/cross-test.sh"
