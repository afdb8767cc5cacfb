#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# makensis making a 64-bit installer: Debian's NSIS builds 32-bit ones
# unless told otherwise, and a 64-bit Windows without its 32-bit layer (as
# Wine without wine32) cannot start those.
#
# NSIS keeps each packed file's modification time, which for a program is
# the time it was linked, and for the page settings CPack writes beside the
# script the time of packaging. With SOURCE_DATE_EPOCH set (a release), every
# file in the script's folder (CPack's staging folder among them) is dated
# by it first, so that two builds of the same source give the same
# installer.
set -e
script=
for argument in "$@"; do script=$argument; done
case $script in
    *.nsi)
        if [ -n "${SOURCE_DATE_EPOCH:-}" ] && [ -f "$script" ]; then
            find "$(dirname "$script")" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
        fi
        ;;
esac
exec makensis "-XTarget amd64-unicode" "$@"
