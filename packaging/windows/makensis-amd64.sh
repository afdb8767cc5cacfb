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
#
# CPack writes the uninstaller's deletions in the order the file system
# lists the staged files, which differs between file systems (a clone in a
# tmpfs /tmp against one on disk): each run of them is sorted, files by
# name and folders deepest first, so that the uninstaller is the same too.
set -e
script=
for argument in "$@"; do script=$argument; done
case $script in
    *.nsi)
        if [ -f "$script" ]; then
            LC_ALL=C awk '
                function flush() { if (kind != "") close(kind == "Delete" ? "sort" : "sort -r"); kind = "" }
                /^  Delete "\$INSTDIR\\/ { if (kind != "Delete") flush(); kind = "Delete"; print | "sort"; next }
                /^  RMDir "\$INSTDIR\\/ { if (kind != "RMDir") flush(); kind = "RMDir"; print | "sort -r"; next }
                { flush(); print }
                END { flush() }' "$script" >"$script.sorted"
            mv "$script.sorted" "$script"
        fi
        if [ -n "${SOURCE_DATE_EPOCH:-}" ] && [ -f "$script" ]; then
            find "$(dirname "$script")" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
        fi
        ;;
esac
exec makensis "-XTarget amd64-unicode" "$@"
