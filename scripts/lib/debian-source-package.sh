#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Makes the Debian source package of a release's source tarball, as an
# upload of the source carries it:
#
#   debian-source-package.sh SOURCE_TARBALL OUT_DIR
#
# Into OUT_DIR: razu_<version>.orig.tar.gz (a copy of the tarball, under
# the name the .dsc gives it), the
# .dsc, the .debian.tar.xz and razu_<version>-<revision>_source.changes,
# unsigned (scripts/lib/openpgp-sign.sh signs the .dsc and the .changes as
# debsign does), and the source unpacked, OUT_DIR/razu-<version>
# (replaced). Like the packages built from it, it is dated by
# debian/changelog's entry, not by the environment's SOURCE_DATE_EPOCH.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tarball=$(realpath "${1:?usage: debian-source-package.sh SOURCE_TARBALL OUT_DIR}")
out=${2:?usage: debian-source-package.sh SOURCE_TARBALL OUT_DIR}

version=$(tar -xzOf "$tarball" --wildcards '*/CMakeLists.txt' | bash "$root/scripts/lib/project-version.sh" -)
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "${out:?}/razu-$version"
mkdir "$out/razu-$version"
tar -xzf "$tarball" -C "$out/razu-$version" --strip-components=1
cp "$tarball" "$out/razu_$version.orig.tar.gz"
cd "$out"
env -u SOURCE_DATE_EPOCH dpkg-source -b "razu-$version"
package_version=$(cd "razu-$version" && dpkg-parsechangelog -S Version)
(cd "razu-$version" && env -u SOURCE_DATE_EPOCH dpkg-genchanges -S -u"$out" \
    -O"$out/razu_${package_version}_source.changes")
