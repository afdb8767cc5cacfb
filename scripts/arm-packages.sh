#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The Debian packages for 64-bit and 32-bit ARM, cross-built from the work
# tree by dpkg-buildpackage -a<arch> as a release builds them
# (scripts/debian-package.sh), their build's tests run under qemu
# (debian/rules): the calculation's, the core's and razu-calc's, its digits
# compared with this machine's razu-calc byte for byte (tests/digits), and on
# 64-bit ARM the window's that start no program of their own.
#
#   bash scripts/arm-packages.sh [arm64] [armhf]     (both when none named)
#
# The packages stay in build-packages/, where scripts/arm-roots-test.sh
# installs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/package-builds.sh
source "$root/scripts/lib/package-builds.sh"

arm_arches "$@"
bash "$root/scripts/setup.sh" test
for arch in "${arches[@]}"; do
    started=$SECONDS
    echo "== $arch: the Debian package, its build's tests run under qemu"
    debian_package "$arch" - -Pcross
    grep -E '^[0-9]+% tests passed' "$packages_dir/deb-$arch.log" || true
    grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: same_digits_' "$packages_dir/deb-$arch.log" || true
    echo "(built and tested in $((SECONDS - started)) s)"
done
