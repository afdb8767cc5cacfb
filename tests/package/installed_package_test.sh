#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# This machine's Debian package as a user meets it: checked by lintian, then
# installed with its test dependencies and tested by autopkgtest with the
# package's own tests (debian/tests: razu-calc on a table of frequencies,
# the window on a private X display), on this machine itself (autopkgtest's
# null runner); then removed and purged, leaving nothing behind.
#
#   installed_package_test.sh DEB SOURCE_DIR
#
# SOURCE_DIR is the unpacked source the package was built from (its
# debian/tests and the tests' helpers). It installs for real, so it runs as
# root only (CI's throwaway machine) and never where razu is installed.
set -euo pipefail
deb=$(realpath "$1") source=$2
export PATH="$PATH:/usr/sbin:/sbin"

if [ "$(id -u)" -ne 0 ]; then
    echo "installed package test skipped: autopkgtest installs the package, which needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' razu 2>/dev/null | grep -q 'installed'; then
    echo "FAIL: a razu package is installed on this machine; this test installs and purges" \
        "its own, so remove it first (apt-get purge razu)" >&2
    exit 1
fi
work=$(mktemp -d -t razu-package-XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/package/package_checks.sh
source "$(dirname "$0")/package_checks.sh"

echo "== lintian"
check_lintian "$deb"

echo "== autopkgtest, on this machine"
# The tests read the source's debian/tests and helpers, not its build.
mkdir "$work/source"
tar -C "$source" --exclude='./obj-*' -cf - . | tar -C "$work/source" -xf -
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/files"
status=0
autopkgtest --output-dir="$work/autopkgtest" "$deb" "$work/source/" -- null || status=$?
cat "$work/autopkgtest/summary" 2>/dev/null || true

echo "== removing and purging"
if dpkg-query -W -f='${Status}' razu 2>/dev/null | grep -q 'installed'; then
    DEBIAN_FRONTEND=noninteractive apt-get -y -q purge razu </dev/null >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; fail "apt-get purge failed"; }
fi
# 8 is no test run at all.
[ "$status" -eq 0 ] || fail "autopkgtest failed (status $status)"
state=$(dpkg-query -W -f='${Status}' razu 2>/dev/null || true)
[ -z "$state" ] || [ "$state" = "unknown ok not-installed" ] || fail "dpkg still knows razu: $state"
while read -r file; do
    [ ! -e "$file" ] || fail "$file is left after purging"
done <"$work/files"
if compgen -G '/var/lib/dpkg/info/razu.*' >/dev/null; then
    fail "dpkg keeps files of razu: $(echo /var/lib/dpkg/info/razu.*)"
fi
echo "installed package test: passed"
