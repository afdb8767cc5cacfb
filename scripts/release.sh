#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Makes a release of the committed state of this clone, into dist/:
#
#   razu_<version>_amd64.deb, _arm64.deb, _armhf.deb   the Debian packages
#   razu-<version>-win64.exe                           the Windows installer
#   razu-web-<version>.zip                             the web page, where the
#                                                      project has one (scripts/web.sh)
#   razu-<version>.tar.gz                              the source (git archive)
#   SHA256SUMS                                         their checksums
#
#   bash scripts/release.sh        (as root on Debian 12, like scripts/test.sh)
#
# or only some of the files: release.sh [amd64] [arm64] [armhf] [win64] [web]
# [source] (the checksums always; the ARM and Windows builds take the icon
# painter of the amd64 build, which is built for them).
#
# It refuses a work tree with uncommitted changes: a release is a commit.
# Two runs from two clones of the same commit, in any folders and at any
# time, give the same bytes: every date is the last commit's
# (SOURCE_DATE_EPOCH), and no build path, user or time reaches a file.
# Builds in build-release/ (or $RAZU_RELEASE_DIR); the last build's folders
# are replaced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${RAZU_RELEASE_DIR:-$root/build-release}
dist=$root/dist
trap 'echo "release: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$root"

if [ -n "$(git status --porcelain --untracked-files=normal -- . ':!dist' ':!build*')" ]; then
    echo "release: the work tree has uncommitted changes; commit them first:" >&2
    git status --short -- . ':!dist' ':!build*' >&2
    exit 1
fi
version=$(sed -n 's/^project(razu VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }

# What no file may depend on: the time, the clock's zone, the language, the
# umask.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C.UTF-8
umask 022

parts=("$@")
[ "${#parts[@]}" -gt 0 ] || parts=(amd64 arm64 armhf win64 web source)
wanted() { [[ " ${parts[*]} " == *" $1 "* ]]; }

bash scripts/setup.sh test
rm -rf "$work" "$dist"
mkdir -p "$work" "$dist"
echo "== razu $version, dated $(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%dT%H:%M:%SZ) (the last commit)"

# deb TARGET: builds the Debian package for the architecture TARGET.
deb() {
    local target=$1 extra=()
    [ "$target" = amd64 ] || extra=(-DRAZU_PAINT_ICON="$work/amd64/resources/razu-paint-icon")
    echo "== $target: the Debian package"
    bash scripts/release_configure.sh "$target" "$work/$target" \
        -DBUILD_TESTING=OFF -DRAZU_BENCH=OFF "${extra[@]}" >"$work/$target.configure.log"
    cmake --build "$work/$target" -j2
    cpack -G DEB --config "$work/$target/CPackConfig.cmake" -B "$work/$target/package" \
        >"$work/$target.cpack.log"
    cp "$work/$target/package/razu_${version}_$target.deb" "$dist/"
}

if wanted amd64; then
    deb amd64
elif wanted arm64 || wanted armhf || wanted win64; then
    echo "== amd64: the icon painter"
    bash scripts/release_configure.sh amd64 "$work/amd64" \
        -DBUILD_TESTING=OFF -DRAZU_BENCH=OFF >"$work/amd64.configure.log"
    cmake --build "$work/amd64" -j2 --target razu-paint-icon
fi
if wanted arm64; then deb arm64; fi
if wanted armhf; then deb armhf; fi

if wanted win64; then
    echo "== win64: the installer"
    bash scripts/release_configure.sh win64 "$work/win64" -DRAZU_GUI=OFF -DRAZU_BENCH=OFF \
        -DBUILD_TESTING=OFF -DRAZU_PAINT_ICON="$work/amd64/resources/razu-paint-icon" \
        >"$work/win64.configure.log"
    cmake --build "$work/win64" -j2
    cpack -G NSIS --config "$work/win64/CPackConfig.cmake" -B "$work/win64/package" \
        >"$work/win64.cpack.log"
    cp "$work/win64/package/razu-$version-win64.exe" "$dist/"
fi

if wanted web && [ -f scripts/web.sh ]; then
    echo "== the web page"
    bash scripts/web.sh
    bash scripts/reproducible_zip.sh "$root/build-web/site" "razu-web-$version" \
        "$dist/razu-web-$version.zip"
fi

if wanted source; then
    echo "== the source"
    bash scripts/source_tarball.sh "$dist/razu-$version.tar.gz"
fi

(cd "$dist" && LC_ALL=C ls | grep -vx SHA256SUMS | xargs sha256sum >SHA256SUMS)
echo "== dist/"
(cd "$dist" && cat SHA256SUMS)
