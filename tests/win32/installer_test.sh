#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The Windows installer in Wine's prefix, as a user runs it silently:
# razu.exe and razu-calc.exe, and the other programs named (the NEC-2
# engine nec2c.exe), under Program Files with the licence and the notices
# beside them, a Start-menu shortcut and an uninstall entry; the installed
# razu.exe works; the silent uninstaller leaves nothing of it behind.
#
#   installer_test.sh INSTALLER RAZU_EXE_TESTS COPYING NOTICES.txt [PROGRAM.exe...]
#
# Runs in the prefix WINEPREFIX, on the display DISPLAY.
set -euo pipefail
installer=$1
exe_tests=$2
copying=$3
notices=$4
shift 4
[ -f "$installer" ] || { echo "installer_test: no installer at $installer (build the target package)" >&2; exit 1; }

folder="$WINEPREFIX/drive_c/Program Files/RAZU"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\RAZU'
fail() { echo "installer_test: $*" >&2; exit 1; }
shortcuts() { find "$WINEPREFIX/drive_c" -iname 'RAZU*.lnk' 2>/dev/null; }

[ ! -e "$folder" ] || fail "RAZU is installed already"
# A failed check must not leave the program installed for the next run.
trap 'if [ -e "$folder/Uninstall.exe" ]; then uninstall; fi' EXIT

# The uninstaller runs as a copy of itself that it does not wait for: this
# waits until the folder is gone, or a minute.
uninstall() {
    wine "$folder/Uninstall.exe" /S
    for _ in $(seq 600); do
        [ -e "$folder" ] || return 0
        sleep 0.1
    done
}

wine "$installer" /S

for program in razu.exe razu-calc.exe "$@"; do
    [ -f "$folder/bin/$program" ] || fail "$program is not installed"
done
# The licence as the project states it, and the notices of what the
# programs hold, beside them.
cmp -s "$copying" "$folder/bin/COPYING.txt" || fail "COPYING.txt beside razu.exe is not COPYING"
cmp -s "$notices" "$folder/bin/NOTICES.txt" || fail "NOTICES.txt beside razu.exe is not the build's"
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry"
wine reg query "$uninstall_key" /v DisplayVersion | grep -q "$(basename "$installer" | sed 's/^razu-\(.*\)-win64\.exe$/\1/')" ||
    fail "the uninstall entry does not carry the version"

lengths=$(wine "$folder/bin/razu-calc.exe" 7100)
[ "$lengths" = $'20.12m\t6.34m\t10.04m\t10.04m' ] || fail "the installed razu-calc.exe gave '$lengths'"
wine "$exe_tests" "$folder/bin/razu.exe" || fail "the installed razu.exe does not work"

uninstall
# Its last files go once it has ended.
sleep 1

[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | tr '\n' ' ')"
[ -z "$(shortcuts)" ] || fail "the uninstaller left $(shortcuts)"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstaller left its entry"; fi
echo "installer_test: installed, worked and uninstalled leaving nothing"
