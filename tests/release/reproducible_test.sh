#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# A release is reproducible: scripts/release.sh run in a fresh clone of the
# last commit, in another folder and later, gives the very bytes of the
# amd64 Debian package and the Windows installer that were built here (by
# scripts/cross-test.sh, configured as a release is and dated by the same
# commit).
#
#   reproducible_test.sh SOURCE_DIR DEB INSTALLER
#
# Skipped when the work tree has uncommitted changes: the builds here are
# of the work tree, the release of the commit.
set -euo pipefail
source=$1 deb=$2 installer=$3

if [ -n "$(git -C "$source" status --porcelain --untracked-files=normal -- . ':!dist' ':!build*')" ]; then
    echo "reproducibility test skipped: the work tree has uncommitted changes"
    exit 77
fi
work=$(mktemp -d -t razu-reproducible-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Another folder, deeper and otherwise named, and another umask and clock
# zone than the first build's.
clone=$work/another/place/razu-copy
git clone --quiet --no-hardlinks "$source" "$clone"
# The amd64 package built by dpkg-buildpackage here too, not in sbuild's
# clean chroot: the same bytes, in CI's time.
(umask 077 && cd "$clone" && TZ=Pacific/Kiritimati bash scripts/release.sh --no-chroot amd64 win64) \
    >"$work/release.log" 2>&1 || { tail -n 40 "$work/release.log" >&2; fail "release.sh failed"; }

failed=0
for built in "$deb" "$installer"; do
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
[ "$failed" = 0 ]
echo "reproducibility test: passed"
