#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# A release made in another clone gives the very bytes of the builds here
# (tests/release/reproducible_test.sh): this machine's Debian package
# (scripts/native-package-test.sh), the Windows installer
# (scripts/windows-test.sh) and the web page's site (scripts/web.sh test), which
# are built first; then a release signed with throw-away keys verifies and
# is made again without them (tests/release/signed_release_test.sh). Both are
# skipped when the work tree has uncommitted changes, a release being of the
# commit; under CI (CI=true), such changes fail the job instead.
#
#   bash scripts/release-test.sh        (as root on Debian 12)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/package-builds.sh
source "$root/scripts/lib/package-builds.sh"

bash "$root/scripts/setup.sh" test
need_native_package
installer=$root/build-windows/razu-$version-win64.exe
site=$root/build-web/site
[ -f "$installer" ] || { echo "no $installer: run scripts/windows-test.sh first" >&2; exit 1; }
[ -f "$site/index.html" ] || { echo "no $site: run scripts/web.sh test first" >&2; exit 1; }

# The two tests skip (status 77) on a work tree with changes, as a
# developer's is. CI's is a fresh clone, where a change can only be the
# run's own leftover: there a skip would hide both tests, and fails.
skip_allowed() { [ "$1" = 77 ] && [ "${CI:-}" != true ]; }

started=$SECONDS
echo "== the same bytes from a release made in another clone"
bash "$root/tests/release/reproducible_test.sh" "$root" "$(package_deb "$native_arch")" "$installer" "$site" ||
    skip_allowed $?
echo "(release rebuilt and compared in $((SECONDS - started)) s)"

started=$SECONDS
echo "== a release signed with throw-away keys, and made again without them"
bash "$root/tests/release/signed_release_test.sh" "$root" || skip_allowed $?
echo "(signed release checked in $((SECONDS - started)) s)"
