#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Configures a build of razu as a release is built, for one target:
#
#   release_configure.sh TARGET BUILD_DIR [cmake argument...]
#
#   TARGET  amd64 (this machine), arm64 or armhf (Debian's cross compilers
#           and multiarch libraries), win64 (MinGW-w64)
#
# The Linux builds take the distribution's compiler and linker flags
# (dpkg-buildflags for that architecture, with every hardening feature:
# fortify, stack protector, relro, bind-now), as Debian's own packages do.
# Every build maps the source and build folders out of what it writes
# (-ffile-prefix-map), so that where a clone sits does not change a byte;
# with SOURCE_DATE_EPOCH set (scripts/release.sh sets it from the last
# commit), the dates in the packages are that commit's.
#
# The cross builds draw their icon with a native build's painter: give it as
# -DRAZU_PAINT_ICON=... among the cmake arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: release_configure.sh amd64|arm64|armhf|win64 BUILD_DIR [cmake argument...]}
build=${2:?usage: release_configure.sh TARGET BUILD_DIR [cmake argument...]}
shift 2
mkdir -p "$build"
build=$(cd "$build" && pwd)

prefix_map="-ffile-prefix-map=$root=. -ffile-prefix-map=$build=build"
toolchain=()
case $target in
    amd64 | arm64 | armhf)
        case $target in
            arm64) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/aarch64-linux-gnu.cmake") ;;
            armhf) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/arm-linux-gnueabihf.cmake") ;;
        esac
        flags() { # the distribution's flags for this architecture
            (cd "$root" && DEB_HOST_ARCH=$target DEB_BUILD_MAINT_OPTIONS=hardening=+all \
                dpkg-buildflags --get "$1" 2>/dev/null)
        }
        # CMake does not read CPPFLAGS (fortify is there): they go with the
        # compiler's flags, as Debian's CMake packaging does.
        cxxflags="$(flags CXXFLAGS) $(flags CPPFLAGS) $prefix_map"
        ldflags=$(flags LDFLAGS)
        linker=(-DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
                -DCMAKE_MODULE_LINKER_FLAGS="$ldflags")
        ;;
    win64)
        toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake")
        cxxflags="-O2 -g -DNDEBUG $prefix_map"
        # The toolchain's own: static, and no time of linking.
        linker=()
        ;;
    *)
        echo "release_configure: unknown target '$target' (amd64, arm64, armhf, win64)" >&2
        exit 2
        ;;
esac

# Flags from the environment would be added to these and change the build.
env -u CXXFLAGS -u CFLAGS -u CPPFLAGS -u LDFLAGS \
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    "${toolchain[@]}" -DCMAKE_CXX_FLAGS="$cxxflags" \
    "${linker[@]}" "$@"
