#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Builds the Debian package razu from debian/, the way the distributions
# build it, with dpkg-buildpackage, for one architecture:
#
#   debian-package.sh ARCH OUT_DIR [SOURCE_TARBALL] [dpkg-buildpackage option...]
#
#   ARCH            amd64 (this machine), or arm64, armhf: cross-built with
#                   Debian's cross compilers against multiarch Qt
#   OUT_DIR         where the source is unpacked (OUT_DIR/razu-<version>,
#                   replaced) and the packages land (OUT_DIR/*.deb, .changes,
#                   .buildinfo; with a source tarball also the .dsc)
#   SOURCE_TARBALL  the release's razu-<version>.tar.gz, which becomes the
#                   upstream tarball of the source package; without it (or
#                   given as -), the files of this work tree that git knows,
#                   committed or not, and the binary packages only
#
# The build's tests run unless DEB_BUILD_OPTIONS holds nocheck (then give
# -Pnocheck too, or -Pcross,nocheck). The packages are dated by
# debian/changelog's entry (SOURCE_DATE_EPOCH is left to dpkg-buildpackage),
# and the folder they are built in reaches no file, so two builds anywhere
# give the same bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:?usage: debian-package.sh ARCH OUT_DIR [SOURCE_TARBALL] [dpkg-buildpackage option...]}
out=${2:?usage: debian-package.sh ARCH OUT_DIR [SOURCE_TARBALL] [dpkg-buildpackage option...]}
tarball=${3:--}
shift $(($# < 3 ? $# : 3))
version=$(bash "$root/scripts/project_version.sh")

mkdir -p "$out"
out=$(cd "$out" && pwd)
source=$out/razu-$version
rm -rf "$source"
mkdir -p "$source"
options=(-us -uc)
if [ "$tarball" = - ]; then
    # The work tree as it is: what git tracks and what it would add.
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$source"
    options+=(-b)
else
    tar -xzf "$tarball" -C "$source" --strip-components=1
    ln -sf "$(cd "$(dirname "$tarball")" && pwd)/$(basename "$tarball")" \
        "$out/razu_$version.orig.tar.gz"
fi
[ "$arch" = "$(dpkg --print-architecture)" ] || options+=(-a"$arch")
# The environment's flags would be added to Debian's.
cd "$source"
env -u SOURCE_DATE_EPOCH -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS \
    dpkg-buildpackage "${options[@]}" "$@"
