#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Fails, naming them, when packages of another architecture (the ARM ones
# added for the cross builds) are installed in place of this machine's own
# programs: only co-installable libraries (Multi-Arch: same) may come from
# there. One such package is enough to break the tests far from the cause:
# wine32:armhf makes /usr/lib/wine/wine an ARM program, and every Wine test
# then ends in "Exec format error".
set -euo pipefail

host=$(dpkg --print-architecture)
programs=$(dpkg-query -W -f='${db:Status-Abbrev} ${Architecture} ${Multi-Arch} ${binary:Package}\n' |
    awk -v host="$host" '$1 ~ /^.i/ && $2 != host && $2 != "all" && $3 != "same" { print $4 }')
if [ -n "$programs" ]; then
    echo "check-host-programs: packages of another architecture take the place of this machine's programs:" >&2
    echo "$programs" | sed 's/^/    /' >&2
    echo "check-host-programs: remove them (apt-get purge $(echo $programs)), then run scripts/setup.sh test again" >&2
    exit 1
fi

# Wine's own starter must be one this machine runs, not an emulated one.
for starter in /usr/lib/wine/wine /usr/lib/wine/wine64; do
    [ -e "$starter" ] || continue
    package=$(dpkg-query -S "$starter" 2>/dev/null | sed -n '1s/: .*//p')
    case $package in
        *:*) arch=${package#*:} ;;
        *) arch=$host ;;
    esac
    if [ "$arch" != "$host" ] && [ "$arch" != i386 ]; then
        echo "check-host-programs: $starter comes from $package: wine would run an $arch program" >&2
        exit 1
    fi
done
