#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The ARM packages that scripts/arm-packages.sh built, as users of those
# machines meet them: checked by lintian, compared with this machine's
# package (scripts/native-package-test.sh), installed by apt into a
# throw-away Debian 12 root of their architecture and used there, under
# qemu, as this machine's razu is used here
# (tests/package/foreign_package_test.sh). Needs root; skipped without.
#
#   bash scripts/arm-roots-test.sh [arm64] [armhf]    (both when none named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/package-builds.sh
source "$root/scripts/lib/package-builds.sh"

arm_arches "$@"
bash "$root/scripts/setup.sh" test
need_native_package
for arch in "${arches[@]}"; do
    [ -f "$(package_deb "$arch")" ] ||
        { echo "no $(package_deb "$arch"): run scripts/arm-packages.sh $arch first" >&2; exit 1; }
    started=$SECONDS
    echo "== $arch: the package in a throw-away root"
    bash "$root/tests/package/foreign_package_test.sh" "$(package_deb "$arch")" "$(package_build "$arch")" \
        "$(package_deb "$native_arch")" "$root" "$version" || [ $? = 77 ]
    echo "(checked in $((SECONDS - started)) s)"
done
