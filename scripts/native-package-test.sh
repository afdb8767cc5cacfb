#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# This machine's Debian package, built as a packager builds it: by
# dpkg-buildpackage -us -uc -b in a git clone of the work tree's commit
# (scripts/debian-package.sh ... clone), its build's tests run there, and all
# the build writes there ignored by git; then tested installed by autopkgtest
# with the package's own tests (debian/tests), as root: installed and purged
# for real (tests/package/installed_package_test.sh).
#
#   bash scripts/native-package-test.sh      (as root on Debian 12)
#
# The package stays in build-packages/, where the ARM packages' and the
# release's tests compare theirs with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/package-builds.sh
source "$root/scripts/lib/package-builds.sh"

bash "$root/scripts/setup.sh" test
started=$SECONDS
echo "== $native_arch: the Debian package, built in a git clone with its tests"
DEB_BUILD_OPTIONS=parallel=2 debian_package "$native_arch" clone
grep -E '^[0-9]+% tests passed' "$packages_dir/deb-$native_arch.log" || true
left=$(git -C "$(package_source "$native_arch")" status --porcelain)
if [ -n "$left" ]; then
    echo "native-package-test: the package build left files git does not ignore:" >&2
    echo "$left" >&2
    exit 1
fi
echo "(built and tested in $((SECONDS - started)) s)"

started=$SECONDS
echo "== $native_arch: the package installed, tested by autopkgtest"
bash "$root/tests/package/installed_package_test.sh" "$(package_deb "$native_arch")" \
    "$(package_source "$native_arch")" || [ $? = 77 ]
echo "(tested in $((SECONDS - started)) s)"
