#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Makes a release of the committed state of this clone, into dist/:
#
#   razu_<version>-<revision>_amd64.deb, _arm64.deb, _armhf.deb
#                                      the Debian packages, built by
#                                      dpkg-buildpackage from the source
#                                      package below, its files alone
#                                      unpacked by dpkg-source -x, as a
#                                      packager downloads them
#                                      (scripts/debian-package.sh)
#   razu_<version>-<revision>_<arch>.buildinfo
#                                      for each, the record of its build
#   razu_<version>-<revision>.dsc, .debian.tar.xz, _source.changes,
#   razu_<version>.orig.tar.gz         the Debian source package, whose upstream
#                                      tarball is razu-<version>.tar.gz under
#                                      the name the .dsc gives it
#                                      (scripts/lib/debian-source-package.sh)
#   razu-<version>-win64.exe           the Windows installer
#   razu-web-<version>.zip             the web page, where the project has one
#                                      (scripts/web.sh)
#   razu-<version>.tar.gz              the source (git archive), and
#                                      .tar.gz.asc its signature when signed
#                                      (the .orig.tar.gz's likewise)
#   signatures/                        the Authenticode signatures of the
#                                      Windows programs and installer, when signed
#   SHA256SUMS, SHA256SUMS.asc         their checksums, and the checksums'
#                                      OpenPGP signature when signed
#
#   bash scripts/release.sh        (as root on Debian 12, like scripts/test.sh)
#
# or only some of the files: release.sh [amd64] [arm64] [armhf] [win64] [web]
# [source] (source: the tarball and the Debian source package; the checksums
# always).
#
# The amd64 package is built in a clean chroot by sbuild, holding only what
# debian/control declares (scripts/clean-build.sh): a missing Build-Depends
# fails the release. It must then be the very bytes dpkg-buildpackage gives
# from the same source on this machine, which is what a rebuilder gets and
# what CI's reproducibility test proves reproducible: the release fails
# otherwise. --no-chroot builds it with dpkg-buildpackage alone.
#
# Signed when the releaser gives keys, as files named in the environment
# (none is copied, logged or left anywhere):
#   RAZU_SIGN_OPENPGP       an OpenPGP secret key (RAZU_SIGN_OPENPGP_PASS:
#                           its passphrase's file, if it has one): signs
#                           SHA256SUMS and the source tarballs, and the .dsc
#                           and .changes as debsign does
#                           (scripts/lib/openpgp-sign.sh)
#   RAZU_SIGN_AUTHENTICODE  a PKCS#12 code-signing certificate with its chain,
#                           RAZU_SIGN_AUTHENTICODE_PASS the file holding its
#                           password: signs razu.exe, razu-calc.exe, nec2c.exe
#                           and the uninstaller before they are packed, then the
#                           installer (scripts/lib/authenticode.sh)
#   RAZU_SIGN_TIMESTAMP     an RFC 3161 time-stamp server for those; without
#                           one they are dated by the release
# With no key, RAZU_SIGNATURES=DIR attaches a signed release's signatures/
# to the programs and installer built here: the signed installer again,
# byte for byte, or a failure naming the file that differs.
#
# It refuses a work tree with uncommitted changes: a release is a commit.
# Two runs from two clones of the same commit, in any folders and at any
# time, give the same bytes (with the same keys; but the .buildinfo files,
# which record when and where their builds ran): every date is the last
# commit's (SOURCE_DATE_EPOCH), but the Debian packages' and source
# package's, which are their changelog entry's, as Debian builds them; no
# build path, user or time reaches a file.
# Builds in build-release/ (or $RAZU_RELEASE_DIR); the last build's folders
# are replaced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${RAZU_RELEASE_DIR:-$root/build-release}
dist=$root/dist
trap 'echo "release: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
# The files the releaser names, as they are named from where this runs.
for variable in RAZU_SIGN_OPENPGP RAZU_SIGN_OPENPGP_PASS RAZU_SIGN_AUTHENTICODE \
    RAZU_SIGN_AUTHENTICODE_PASS RAZU_SIGNATURES; do
    if [ -n "${!variable:-}" ]; then export "$variable=$(realpath -m "${!variable}")"; fi
done
cd "$root"

if [ -n "$(git status --porcelain --untracked-files=normal -- . ':!dist' ':!build*')" ]; then
    echo "release: the work tree has uncommitted changes; commit them first:" >&2
    git status --short -- . ':!dist' ':!build*' >&2
    exit 1
fi
version=$(bash scripts/lib/project-version.sh)

# What no file may depend on: the time, the clock's zone, the language, the
# umask.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C.UTF-8
umask 022

parts=() chroot=1
for part in "$@"; do
    if [ "$part" = --no-chroot ]; then chroot=0; else parts+=("$part"); fi
done
[ "${#parts[@]}" -gt 0 ] || parts=(amd64 arm64 armhf win64 web source)
wanted() { [[ " ${parts[*]} " == *" $1 "* ]]; }

bash scripts/setup.sh test
# The keys are tried before anything is built.
openpgp=0 authenticode=0
if [ -n "${RAZU_SIGN_OPENPGP:-}" ]; then bash scripts/lib/openpgp-sign.sh --check; openpgp=1; fi
if [ -n "${RAZU_SIGN_AUTHENTICODE:-}${RAZU_SIGNATURES:-}${RAZU_SIGN_TIMESTAMP:-}" ]; then
    bash scripts/lib/authenticode.sh --check
    authenticode=1
fi
rm -rf "$work" "$dist"
mkdir -p "$work" "$dist"
echo "== razu $version, dated $(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%dT%H:%M:%SZ) (the last commit)"
# Where the Windows signatures are written (scripts/lib/authenticode.sh, also
# called as the installer is packed).
if [ "$authenticode" = 1 ]; then export RAZU_SIGNATURES_OUT=$work/signatures; fi

# The source, and the Debian source package made of it, from which the
# Debian packages are built.
tarball=$work/razu-$version.tar.gz
bash scripts/lib/source-tarball.sh "$tarball"
package_version=$(dpkg-parsechangelog -S Version)
bash scripts/lib/debian-source-package.sh "$tarball" "$work/source" >"$work/source.log" 2>&1 ||
    { cat "$work/source.log" >&2; false; }
dsc=$work/source/razu_$package_version.dsc
if wanted source; then
    echo "== the source, and the Debian source package"
    # The upstream tarball under both its names: the .dsc names the Debian
    # one, which dpkg-source -x needs beside it.
    cp "$tarball" "$work/source/razu_$version.orig.tar.gz" "$dist/"
    cp "$dsc" "$work/source/razu_$package_version.debian.tar.xz" \
        "$work/source/razu_${package_version}_source.changes" "$dist/"
    if [ "$openpgp" = 1 ]; then
        bash scripts/lib/openpgp-sign.sh "$dist/razu_${package_version}_source.changes" \
            "$dist/razu-$version.tar.gz" "$dist/razu_$version.orig.tar.gz"
    fi
    # The packages are built from the files published, as a packager
    # downloads them.
    dsc=$dist/razu_$package_version.dsc
fi

# deb TARGET: builds the Debian package for the architecture TARGET from the
# source package, without running the tests again (CI ran them).
deb() {
    local target=$1 started=$SECONDS
    echo "== $target: the Debian package"
    if [ "$target" = amd64 ] && [ "$chroot" = 1 ]; then
        bash scripts/clean-build.sh "$tarball" "$work/deb-$target" >"$work/$target.sbuild.log" 2>&1 ||
            { tail -n 40 "$work/$target.sbuild.log" >&2; false; }
        echo "== amd64: the same bytes from dpkg-buildpackage"
        local_deb amd64 local -Pnocheck
        bash scripts/lib/same-debian-package.sh "$work/deb-$target" "$work/local-$target" \
            "razu_${package_version}_$target"
    elif [ "$target" = amd64 ]; then
        local_deb amd64 deb -Pnocheck
    else
        local_deb "$target" deb -b -Pcross,nocheck
    fi
    cp "$work/deb-$target/razu_${package_version}_$target.deb" \
        "$work/deb-$target/razu_${package_version}_$target.buildinfo" "$dist/"
    echo "(built in $((SECONDS - started)) s)"
}
# local_deb TARGET PREFIX [dpkg-buildpackage option...]: built on this
# machine by dpkg-buildpackage, in $work/PREFIX-TARGET.
local_deb() {
    local target=$1 out=$work/$2-$1
    shift 2
    DEB_BUILD_OPTIONS=nocheck bash scripts/debian-package.sh "$target" "$out" "$dsc" "$@" \
        >"$out.dpkg-buildpackage.log" 2>&1 || { tail -n 40 "$out.dpkg-buildpackage.log" >&2; false; }
}

if wanted amd64; then deb amd64; fi
if wanted arm64; then deb arm64; fi
if wanted armhf; then deb armhf; fi
if wanted win64; then
    echo "== win64: the installer"
    # Its icon painter is built natively inside its build (host-tools/).
    cmake --preset release-windows -B "$work/win64" >"$work/win64.configure.log"
    cmake --build "$work/win64" -j2
    # Signed, the programs are signed as they are packed.
    cpack -G NSIS --config "$work/win64/CPackConfig.cmake" -B "$work/win64/package" \
        >"$work/win64.cpack.log" 2>&1 || { tail -n 40 "$work/win64.cpack.log" >&2; false; }
    installer=$work/win64/package/razu-$version-win64.exe
    if [ "$authenticode" = 1 ]; then bash scripts/lib/authenticode.sh "$installer"; fi
    cp "$installer" "$dist/"
fi

if wanted web && [ -f scripts/web.sh ]; then
    echo "== the web page"
    bash scripts/web.sh
    bash scripts/lib/reproducible-zip.sh "$root/build-web-site/site" "razu-web-$version" \
        "$dist/razu-web-$version.zip"
fi

if [ -d "$work/signatures" ]; then cp -r "$work/signatures" "$dist/"; fi
(cd "$dist" && find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum) >"$work/SHA256SUMS"
mv "$work/SHA256SUMS" "$dist/"
if [ "$openpgp" = 1 ]; then bash scripts/lib/openpgp-sign.sh "$dist/SHA256SUMS"; fi
echo "== dist/"
(cd "$dist" && cat SHA256SUMS)
