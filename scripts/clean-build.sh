#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Builds the Debian source package from a release's source tarball
# (scripts/lib/debian-source-package.sh), then the amd64 package from it in a
# clean chroot with sbuild, which installs only what debian/control
# declares (a missing Build-Depends fails the build) and runs the build's
# tests; then autopkgtest tests the package installed in another clean
# root (debian/tests).
#
#   clean-build.sh SOURCE_TARBALL OUT_DIR
#
# The packages, .dsc, .changes and logs land in OUT_DIR. The chroot is a
# tarball made once by mmdebstrap from this machine's apt sources, kept in
# build-chroot/ (or $RAZU_CHROOT_TARBALL); delete it to make it again. Needs
# root, or a user with a subordinate uid range (sbuild's unshare mode); for
# root without one, a range is lent to it in a mount namespace of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tarball=$(realpath "${1:?usage: clean-build.sh SOURCE_TARBALL OUT_DIR}")
out=${2:?usage: clean-build.sh SOURCE_TARBALL OUT_DIR}
chroot_tarball=${RAZU_CHROOT_TARBALL:-$root/build-chroot/bookworm-$(dpkg --print-architecture).tar.zst}
export PATH="$PATH:/usr/sbin:/sbin"

version=$(tar -xzOf "$tarball" --wildcards '*/CMakeLists.txt' | bash "$root/scripts/lib/project-version.sh" -)
bash "$root/scripts/lib/debian-source-package.sh" "$tarball" "$out"
out=$(cd "$out" && pwd)
package_version=$(cd "$out/razu-$version" && dpkg-parsechangelog -S Version)
suite=$(cd "$out/razu-$version" && dpkg-parsechangelog -S Distribution)
dsc=$out/razu_$package_version.dsc

if [ ! -f "$chroot_tarball" ]; then
    echo "== a clean chroot: $chroot_tarball"
    mkdir -p "$(dirname "$chroot_tarball")"
    sources=()
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [ -f "$file" ] && grep -q '^[^#[:space:]]' "$file"; then sources+=("$file"); fi
    done
    # Its name's ending tells mmdebstrap to write a compressed tarball.
    partial=$(dirname "$chroot_tarball")/partial-$(basename "$chroot_tarball")
    mmdebstrap --variant=buildd --include=ca-certificates --skip=output/dev bookworm \
        "$partial" "${sources[@]}"
    mv "$partial" "$chroot_tarball"
fi

echo "== sbuild: razu $package_version in a clean chroot, then autopkgtest"
# The package is dated by debian/changelog's entry, as dpkg-buildpackage
# dates it when the environment gives no date: sbuild would pass the
# environment's SOURCE_DATE_EPOCH on into the chroot.
sbuild_command=(env -u SOURCE_DATE_EPOCH sbuild --chroot-mode=unshare --chroot="$chroot_tarball" -d "$suite"
    --no-run-lintian --build-dir="$out"
    --run-autopkgtest --autopkgtest-root-args=
    "--autopkgtest-opts=-U -- unshare --tarball $chroot_tarball --release bookworm"
    "$dsc")
user=$(id -un)
if grep -q "^$user:" /etc/subuid 2>/dev/null && grep -q "^$user:" /etc/subgid 2>/dev/null; then
    (cd "$out" && "${sbuild_command[@]}")
else
    # A subordinate range for this run only, in a mount namespace of its own.
    ids=$(mktemp -d)
    echo "$user:100000:65536" >"$ids/subuid"
    echo "$user:100000:65536" >"$ids/subgid"
    (cd "$out" && unshare --mount --propagation private bash -c \
        'mount --bind "$1/subuid" /etc/subuid && mount --bind "$1/subgid" /etc/subgid && shift && exec "$@"' \
        bash "$ids" "${sbuild_command[@]}")
    rm -rf "$ids"
fi
# sbuild ends successfully even when autopkgtest fails: its summary says.
log=$(ls -t "$out"/razu_"$package_version"_*.build | head -n 1)
grep -E '^(Status|Autopkgtest|Lintian|Build-Time|Build-Space):' "$log" || true
grep -q '^Status: successful' "$log" || { echo "clean-build: the build failed ($log)" >&2; exit 1; }
grep -q '^Autopkgtest: pass' "$log" || { echo "clean-build: autopkgtest failed ($log)" >&2; exit 1; }
