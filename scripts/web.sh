#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The web page: the core compiled to WebAssembly with Debian's Emscripten,
# and the site around it (index.html at its root):
#
#   bash scripts/web.sh          build the site (the web-site preset), into
#                                build-web-site/site/
#   bash scripts/web.sh serve    build it and serve it on http://127.0.0.1:8000
#   bash scripts/web.sh test     build it and run its tests (the web preset,
#                                in build-web/): the core's tests and razu-calc
#                                in Node, its digits against this machine's,
#                                the page in Chromium
#   bash scripts/web.sh driver   build it with the browser tests' driver, in
#                                build-web/ (for scripts/bench.sh web and
#                                scripts/pictures.sh)
#
# The icon painter and the native razu-calc are built natively in the build
# folder's host-tools/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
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

# The site alone needs none of the tests' programs (nor the browser their
# configuration looks for): it has a preset and a folder of its own.
case $mode in
    build | serve) preset=web-site ;;
    *) preset=web ;;
esac
work=$root/build-$preset
mkdir -p "$work"
cmake --preset "$preset" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build --preset "$preset"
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
