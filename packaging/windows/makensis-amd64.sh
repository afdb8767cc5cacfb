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
#
# In a release given a code-signing key, or a signed release's signatures
# to attach (scripts/release.sh sets RAZU_SIGNATURES_OUT), the staged
# programs are signed before they are packed, and the uninstaller as
# makensis writes it, before it goes into the installer
# (scripts/lib/authenticode.sh).
set -e
finalize=
authenticode="@RAZU_AUTHENTICODE@"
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
        if [ -n "${RAZU_SIGNATURES_OUT:-}" ] && [ -f "$script" ]; then
            for program in "$(dirname "$script")"/*/bin/*.exe; do
                bash "$authenticode" "$program"
            done
            # One argument to makensis, whose quotes are NSIS's.
            # shellcheck disable=SC2089,SC2090
            finalize="!uninstfinalize 'bash \"$authenticode\" \"%1\" Uninstall.exe' = 0"
        fi
        if [ -n "${SOURCE_DATE_EPOCH:-}" ] && [ -f "$script" ]; then
            find "$(dirname "$script")" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
        fi
        ;;
esac
# shellcheck disable=SC2090
exec makensis "-XTarget amd64-unicode" ${finalize:+"-X$finalize"} "$@"
