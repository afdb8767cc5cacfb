#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# A release is reproducible: scripts/release.sh run in a fresh clone of the
# last commit, in another folder and later, gives the very bytes of the
# files built here: the amd64 Debian package (by
# scripts/native-package-test.sh) and the Windows installer (by
# scripts/windows-test.sh, configured as a release is and dated by the same
# commit), the web page's zip (of the site scripts/web.sh built) and the
# source tarball. No file of the site names the folders either clone or
# build sits in, every package of that release comes with the .buildinfo
# of its build, and every file carries its licences (licence_test.sh).
#
# The release builds its amd64 package with dpkg-buildpackage here; made in
# sbuild's clean chroot, it ships only if it is the same bytes as
# dpkg-buildpackage gives (scripts/lib/same-debian-package.sh), so the package
# compared here is the one a release ships. The release builds it from the
# source package in its dist/, those files alone unpacked by dpkg-source
# -x: so the package it gives is the one compared here. That source package
# must unpack from a copy of those files alone, as a packager downloads
# them, into the source tarball's very tree.
#
#   reproducible_test.sh SOURCE_DIR DEB INSTALLER SITE_DIR
#
# Skipped when the work tree has uncommitted changes: the builds here are
# of the work tree, the release of the commit.
set -euo pipefail
source=$1 deb=$2 installer=$3 site=$4
here=$(cd "$(dirname "$0")" && pwd)

if [ -n "$(git -C "$source" status --porcelain --untracked-files=normal -- . ':!dist' ':!build*')" ]; then
    echo "reproducibility test skipped: the work tree has uncommitted changes"
    exit 77
fi
work=$(mktemp -d -t razu-reproducible-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(bash "$source/scripts/lib/project-version.sh")

# The zip and the tarball made here as the release makes them.
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct) \
    bash "$source/scripts/lib/reproducible-zip.sh" "$site" "razu-web-$version" "$work/razu-web-$version.zip"
bash "$source/scripts/lib/source-tarball.sh" "$work/razu-$version.tar.gz"

# Another folder, deeper and otherwise named, and another umask and clock
# zone than the first build's.
clone=$work/another/place/razu-copy
git clone --quiet --no-hardlinks "$source" "$clone"
# The amd64 package built by dpkg-buildpackage here too, not in sbuild's
# clean chroot: the same bytes, in CI's time.
(umask 077 && cd "$clone" && TZ=Pacific/Kiritimati bash scripts/release.sh --no-chroot amd64 win64 web source) \
    >"$work/release.log" 2>&1 || { tail -n 40 "$work/release.log" >&2; fail "release.sh failed"; }

failed=0
for built in "$deb" "$installer" "$work/razu-web-$version.zip" "$work/razu-$version.tar.gz"; do
    released=$clone/dist/$(basename "$built")
    [ -f "$released" ] || fail "the release holds no $(basename "$built")"
    if cmp "$built" "$released"; then
        echo "same bytes: $(basename "$built") ($(sha256sum <"$built" | cut -c1-16)...)"
    else
        failed=1
        echo "FAIL: $(basename "$built") differs between the two builds" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$built" "$released" | head -n 80 >&2 || true
        fi
    fi
done

# The source package as a packager downloads it: the .dsc and the files it
# names, copied alone into an empty folder.
dsc=$(cd "$clone/dist" && ls razu_*.dsc)
mkdir "$work/downloaded" "$work/tarball-tree"
cp "$clone/dist/$dsc" "$work/downloaded/"
for file in $(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$clone/dist/$dsc"); do
    [ -f "$clone/dist/$file" ] || fail "the release holds no $file, which $dsc names"
    cp "$clone/dist/$file" "$work/downloaded/"
done
(cd "$work/downloaded" && dpkg-source -x "$dsc" unpacked) >"$work/dpkg-source.log" 2>&1 ||
    { cat "$work/dpkg-source.log" >&2; fail "dpkg-source -x fails on the release's source package alone"; }
tar -xzf "$work/razu-$version.tar.gz" -C "$work/tarball-tree" --strip-components=1
if ! cmp "$work/razu-$version.tar.gz" "$clone/dist/razu_$version.orig.tar.gz"; then
    failed=1
    echo "FAIL: razu_$version.orig.tar.gz is not razu-$version.tar.gz's bytes" >&2
fi
# (.pc/ is dpkg-source's record of the patches applied: none.)
if diff -r -x .pc "$work/tarball-tree" "$work/downloaded/unpacked" >"$work/source.diff"; then
    echo "same tree: $dsc, unpacked alone, and razu-$version.tar.gz"
else
    failed=1
    echo "FAIL: $dsc, unpacked alone, is not razu-$version.tar.gz's tree:" >&2
    head -n 20 "$work/source.diff" >&2
fi

# Each package with the record of its build: the .buildinfo names its bytes.
for package in "$clone"/dist/*.deb; do
    record=${package%.deb}.buildinfo
    if ! grep -q " $(sha256sum <"$package" | cut -d' ' -f1) $(stat -c %s "$package") $(basename "$package")\$" \
        "$record" 2>/dev/null; then
        failed=1
        echo "FAIL: the release holds no $(basename "$record") naming $(basename "$package")'s bytes" >&2
    fi
done

# Where either build sat, or whose home it ran in, is nobody's business.
for zip in "$work/razu-web-$version.zip" "$clone/dist/razu-web-$version.zip"; do
    if unzip -p "$zip" | grep -a -q -F -e "$source/" -e "$clone/" -e "$HOME/"; then
        failed=1
        echo "FAIL: $(basename "$zip") names a folder of the machine that built it:" >&2
        unzip -p "$zip" | strings -n 6 | grep -F -e "$source/" -e "$clone/" -e "$HOME/" | head -n 5 >&2
    fi
done

# The .orig.tar.gz, the same bytes as the source tarball (above), is not
# looked into twice.
bash "$here/licence_test.sh" "$clone"/dist/*.deb "$clone"/dist/*.exe "$clone"/dist/*.zip \
    "$clone"/dist/razu-*.tar.gz || failed=1
[ "$failed" = 0 ]
echo "reproducibility test: passed"
