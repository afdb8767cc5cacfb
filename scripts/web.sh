#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The web page: the core compiled to WebAssembly with Debian's Emscripten,
# and the site around it, in build-web/site/ (index.html at its root).
#
#   bash scripts/web.sh          build the site (the web-site preset)
#   bash scripts/web.sh serve    build it and serve it on http://127.0.0.1:8000
#   bash scripts/web.sh test     build it and run its tests (the web preset):
#                                the core's tests and razu-calc in Node, its
#                                digits against this machine's, the page in
#                                Chromium
#   bash scripts/web.sh driver   build it with the browser tests' driver (for
#                                scripts/bench.sh web and scripts/pictures.sh)
#
# Builds in build-web/; the icon painter and the native razu-calc are built
# natively in its host-tools/ folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build-web
mode=${1:-build}
case $mode in
    build | serve | test | driver) ;;
    *) echo "usage: $0 [build|serve|test|driver]" >&2; exit 2 ;;
esac

# Building the site needs Emscripten and Node only; the tests and the
# benchmarks need the browser, npm and the rest of the test list.
case $mode in
    build | serve) bash "$root/scripts/setup.sh" web ;;
    *) bash "$root/scripts/setup.sh" test ;;
esac
cd "$root"

configure() { # preset
    mkdir -p "$work"
    cmake --preset "$1" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; return 1; }
}
# The site alone needs none of the tests' programs (nor the browser their
# configuration looks for); the tests switch them on in the same folder, and
# a build of the site leaves them on there.
case $mode in
    build | serve)
        [ -f "$work/CMakeCache.txt" ] || configure web-site
        cmake --build --preset web-site
        ;;
    *)
        grep -Eqx 'BUILD_TESTING:BOOL=(ON|TRUE)' "$work/CMakeCache.txt" 2>/dev/null || configure web
        cmake --build --preset web
        ;;
esac
echo "web: the site is in $work/site"

case $mode in
    serve)
        echo "web: serving it on http://127.0.0.1:8000 (Ctrl-C stops)"
        exec python3 -m http.server --bind 127.0.0.1 --directory "$work/site" 8000
        ;;
    test)
        ctest --preset web
        ;;
esac
