#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Each file of a release carries RAZU's licence and the notices of the
# parts of others it holds:
#
#   a Debian package     a machine-readable copyright file giving RAZU's
#                        licence, GPL-3+, and where its text is on Debian
#   the installer        COPYING.txt (the licence whole) and NOTICES.txt
#                        beside razu.exe, for MinGW-w64's run time and zlib
#   the web zip          COPYING.txt and NOTICES.txt in the site, for
#                        Emscripten's run time and the fonts
#   the source tarball   COPYING, and every file's licence stated (reuse lint)
#
#   licence_test.sh FILE...
#
# NOTICES.txt is held against the packages installed here, as when it was
# written (tests/project/notices_test.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
notices_test=$here/../project/notices_test.py
gpl=/usr/share/common-licenses/GPL-3
work=$(mktemp -d -t razu-licence-XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $1: $2" >&2; failed=1; }

check_deb() {
    local deb=$1 copyright=$work/copyright
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/razu/copyright >"$copyright" 2>/dev/null ||
        { fail "$deb" "no /usr/share/doc/razu/copyright"; return; }
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$deb" "the copyright file is not machine-readable"
    grep -q '^License: GPL-3+$' "$copyright" || fail "$deb" "the copyright file gives no GPL-3+"
    grep -qF "$gpl" "$copyright" || fail "$deb" "the copyright file does not say where the GPL's text is"
}

# same_licence FILE COPY: COPY is the GNU GPL version 3, whole.
same_licence() {
    [ -f "$2" ] && cmp -s "$gpl" "$2" || fail "$1" "no $(basename "$2") holding the GNU GPL version 3 whole"
}

check_installer() {
    local installer=$1 folder=$work/installer mingw=x86_64-w64-mingw32-g++-posix
    mkdir -p "$folder"
    7zz x -y -o"$folder" "$installer" >/dev/null || { fail "$installer" "7zz cannot open it"; return; }
    local bin
    bin=$(dirname "$(find "$folder" -name razu.exe | head -n 1)")
    same_licence "$installer" "$bin/COPYING.txt"
    python3 "$notices_test" "$bin/NOTICES.txt" --from \
        "$($mingw -print-file-name=libstdc++.a)" "$($mingw -print-file-name=libgcc.a)" \
        "$($mingw -print-file-name=libmingwex.a)" "$($mingw -print-file-name=libz.a)" ||
        fail "$installer" "NOTICES.txt"
}

check_web_zip() {
    local zip=$1 folder=$work/web
    unzip -q -d "$folder" "$zip" || { fail "$zip" "unzip cannot open it"; return; }
    local site
    site=$(dirname "$(find "$folder" -name index.html | head -n 1)")
    same_licence "$zip" "$site/COPYING.txt"
    python3 "$notices_test" "$site/NOTICES.txt" --from \
        /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
        "$(em-config CACHE)/sysroot/lib/wasm32-emscripten/libc.a" ||
        fail "$zip" "NOTICES.txt"
}

check_source() {
    local tarball=$1 folder=$work/source
    mkdir -p "$folder"
    tar -xzf "$tarball" -C "$folder"
    local tree
    tree=$(find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    same_licence "$tarball" "$tree/COPYING"
    (cd "$tree" && reuse lint >"$work/reuse.log" 2>&1) ||
        { tail -n 20 "$work/reuse.log" >&2; fail "$tarball" "reuse lint"; }
}

[ "$#" -gt 0 ] || { echo "usage: licence_test.sh FILE..." >&2; exit 2; }
for file in "$@"; do
    case $file in
        *.deb) check_deb "$file" ;;
        *.exe) check_installer "$file" ;;
        *.zip) check_web_zip "$file" ;;
        *.tar.gz) check_source "$file" ;;
        *) fail "$file" "not a kind of release file this test knows" ;;
    esac
    rm -rf "${work:?}"/*
    echo "licence: $(basename "$file"): checked"
done
[ "$failed" = 0 ]
echo "licence test: passed"
