#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Checks that two builds of a Debian package gave the same bytes, and when
# they did not, says what differed in their builds:
#
#   same-debian-package.sh DIR_A DIR_B NAME
#
# compares DIR_A/NAME.deb with DIR_B/NAME.deb (NAME as
# razu_1.0.0-1_amd64). A release checks so that the package sbuild built in
# its clean chroot is the one dpkg-buildpackage gives on this machine, which
# a rebuilder gets and CI proves reproducible. Packages of the same source
# and date differ when their build dependencies do: the versions recorded
# in the two .buildinfo files are compared, and diffoscope, if installed,
# shows where the packages differ.
set -euo pipefail
a=${1:?usage: same-debian-package.sh DIR_A DIR_B NAME}
b=${2:?usage: same-debian-package.sh DIR_A DIR_B NAME}
name=${3:?usage: same-debian-package.sh DIR_A DIR_B NAME}

if cmp -s "$a/$name.deb" "$b/$name.deb"; then
    echo "same bytes: $name.deb ($(sha256sum <"$a/$name.deb" | cut -c1-16)...)"
    exit 0
fi
echo "same-debian-package: $name.deb differs between $a and $b" >&2
# The build dependencies, one "package (= version)" a line.
dependencies() {
    awk '/^Installed-Build-Depends:/ { on = 1; next } /^[^ ]/ { on = 0 }
         on { sub(/^ +/, ""); sub(/,$/, ""); print }' "$1" | LC_ALL=C sort
}
differing=$(diff <(dependencies "$a/$name.buildinfo") <(dependencies "$b/$name.buildinfo") |
    grep '^[<>]' || true)
if [ -n "$differing" ]; then
    echo "Their build dependencies differ (< in $a, > in $b):" >&2
    echo "$differing" | head -n 40 >&2
    echo "Bring this machine and the chroot to the same versions (apt-get upgrade here," \
        "or delete the chroot tarball so that it is made again)." >&2
else
    echo "Their build dependencies are the same versions." >&2
fi
if command -v diffoscope >/dev/null; then
    diffoscope --text - "$a/$name.deb" "$b/$name.deb" | head -n 80 >&2 || true
fi
exit 1
