#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The web page: the core compiled to WebAssembly with Debian's Emscripten,
# and the site around it, in build-web/site/ (index.html at its root).
#
#   bash scripts/web.sh          build the site
#   bash scripts/web.sh serve    build it and serve it on http://127.0.0.1:8000
#   bash scripts/web.sh test     build it and run its tests: the core's tests
#                                and razu-calc in Node, the page in Chromium
#   bash scripts/web.sh driver   build it and install the browser tests'
#                                driver only (for scripts/bench.sh web)
#
# Builds in build-web/ (or $RAZU_WEB_DIR); the icon painter is built natively
# in its native/ folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${RAZU_WEB_DIR:-$root/build-web}
mode=${1:-build}
case $mode in
    build | serve | test | driver) ;;
    *) echo "usage: $0 [build|serve|test|driver]" >&2; exit 2 ;;
esac

# Building the site needs Emscripten and Node only; the tests and the
# benchmarks need the browser and the rest of the test list.
case $mode in
    build | serve) bash "$root/scripts/setup.sh" web ;;
    *) bash "$root/scripts/setup.sh" test ;;
esac
# Emscripten's tools run in Node and need Debian's Node modules (acorn),
# which a Node from elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

configure() { # folder, log, cmake command and arguments...
    local folder=$1 log=$2
    shift 2
    "$@" -S "$root" -B "$folder" >"$log" 2>&1 || { cat "$log"; return 1; }
}

mkdir -p "$work"
if [ ! -f "$work/native/CMakeCache.txt" ]; then
    configure "$work/native" "$work/native.configure.log" cmake -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRAZU_BENCH=OFF
fi
cmake --build "$work/native" -j2 --target razu-paint-icon

# The site alone needs none of the tests' programs (nor the browser their
# configuration looks for); the tests switch them on in the same folder,
# and a build of the site leaves them on there.
case $mode in
    build | serve) testing=OFF ;;
    *) testing=ON ;;
esac
if [ ! -f "$work/CMakeCache.txt" ]; then
    # CTest runs the tests' programs in Node; Node 18 and later load the
    # module's .wasm from beside it only without their own fetch.
    configure "$work" "$work/configure.log" emcmake cmake -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DRAZU_BENCH=OFF -DBUILD_TESTING=$testing \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
        -DRAZU_PAINT_ICON="$work/native/resources/razu-paint-icon"
elif [ "$testing" = ON ] && ! grep -qx "BUILD_TESTING:BOOL=ON" "$work/CMakeCache.txt"; then
    configure "$work" "$work/configure.log" cmake -DBUILD_TESTING=$testing
fi
cmake --build "$work" -j2
echo "web: the site is in $work/site"

# playwright-core, as pinned, in the build folder; never a browser of its
# own: the tests drive Debian's chromium. It runs nothing at install, so
# npm itself is not needed for it.
install_driver() {
    node "$root/scripts/npm_locked_install.js" "$root/tests/web" "$work/npm"
}

case $mode in
    serve)
        echo "web: serving it on http://127.0.0.1:8000 (Ctrl-C stops)"
        exec python3 -m http.server --bind 127.0.0.1 --directory "$work/site" 8000
        ;;
    driver)
        install_driver
        ;;
    test)
        install_driver
        RAZU_NODE_MODULES=$work/npm/node_modules ctest --test-dir "$work" --output-on-failure -j2
        ;;
esac
