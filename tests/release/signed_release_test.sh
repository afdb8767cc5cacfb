#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# A release signed with throw-away keys made here verifies as a user checks
# it, and a rebuild without the keys gives its signed files again:
#
#   signed_release_test.sh SOURCE_DIR [--full] [release.sh argument...]
#
# In a fresh clone of the last commit, scripts/release.sh runs with an
# OpenPGP key and a code-signing certificate under a test CA of its own
# (signing_keys.sh), for the Windows installer and the source unless other
# parts are named. Then:
# - SHA256SUMS.asc and the source tarball's .asc verify with sqv, the .dsc
#   and .changes with gpgv, and the .changes holds the signed .dsc's
#   checksums;
# - osslsigncode verify, against the test CA, passes for the installer and
#   for each program and the uninstaller in it (opened by 7zip), signed at
#   the release's date; a changed byte fails both kinds of verification;
# - a release without keys, given the signed one's signatures/
#   (RAZU_SIGNATURES), gives the same files but those OpenPGP signs, the
#   installer among them; a signature given to a file it was not made for
#   fails, saying so;
# - signing the same files again gives the same bytes;
# - a signature time-stamped by an RFC 3161 server started here on
#   127.0.0.1 (tsa_server.py) verifies with its time stamp, and attaches
#   like any other;
# - no key, password or piece of one is in dist/, the build folders, the
#   logs, the temporary files or the command lines of osslsigncode,
#   openssl and gpg (find_secrets.py).
# With --full, as a release is checked before it is published: the signed
# release is made twice and compared whole, and once more with every
# Authenticode signature time-stamped.
#
# Skipped (77) when the work tree has uncommitted changes: a release is of
# the commit.
set -euo pipefail
source=$(cd "${1:?usage: signed_release_test.sh SOURCE_DIR [--full] [release.sh argument...]}" && pwd)
shift
full=0
if [ "${1:-}" = --full ]; then full=1 && shift; fi
parts=("$@")
[ "${#parts[@]}" -gt 0 ] || parts=(win64 source)
here=$(cd "$(dirname "$0")" && pwd)

if [ -n "$(git -C "$source" status --porcelain --untracked-files=normal -- . ':!dist' ':!build*')" ]; then
    echo "signed release test skipped: the work tree has uncommitted changes"
    exit 77
fi
work=$(mktemp -d -t razu-signed-XXXXXX)
tsa_pid=
cleanup() {
    if [ -n "$tsa_pid" ]; then kill "$tsa_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
# check WHAT COMMAND...: COMMAND must succeed; refuses WHAT COMMAND...: fail
# (its output kept in $work/refused.out).
check() {
    local what=$1
    shift
    if "$@" >"$work/check.out" 2>&1; then echo "ok: $what"; else
        failed=1
        echo "FAIL: $what" >&2
        tail -n 20 "$work/check.out" >&2
    fi
}
refuses() {
    local what=$1
    shift
    if "$@" >"$work/refused.out" 2>&1; then failed=1 && echo "FAIL: $what" >&2; else echo "ok: $what"; fi
}

keys=$work/keys
bash "$here/signing_keys.sh" "$keys"
ca=$keys/ca.crt
signing=(RAZU_SIGN_OPENPGP="$keys/openpgp-secret.asc" RAZU_SIGN_AUTHENTICODE="$keys/authenticode.p12"
    RAZU_SIGN_AUTHENTICODE_PASS="$keys/authenticode.pass")

# The programs that handle the keys, logging their command lines.
mkdir "$work/shims"
for program in osslsigncode openssl gpg; do
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\nexec %s "$@"\n' \
        "$work/command-lines.log" "$(command -v "$program")" >"$work/shims/$program"
    chmod +x "$work/shims/$program"
done

python3 "$here/tsa_server.py" "$keys/tsa.cnf" "$work/tsa.port" 2>"$work/tsa.log" &
tsa_pid=$!
for ((i = 0; i < 100; ++i)); do [ -s "$work/tsa.port" ] && break; sleep 0.1; done
tsa=http://127.0.0.1:$(cat "$work/tsa.port")/
export no_proxy=127.0.0.1 NO_PROXY=127.0.0.1

clone=$work/clone
git clone --quiet --no-hardlinks "$source" "$clone"
version=$(bash "$clone/scripts/lib/project-version.sh")
epoch=$(git -C "$clone" log -1 --format=%ct)
installer=razu-$version-win64.exe
mkdir "$work/tmp"
# release NAME [VARIABLE=value...]: a release in the clone, its dist/ kept
# as $work/NAME; the build folders and temporary files are searched for
# secrets before the next release replaces them.
release() {
    local name=$1
    shift
    echo "== release: $name"
    (cd "$clone" && env PATH="$work/shims:$PATH" TMPDIR="$work/tmp" "$@" bash scripts/release.sh \
        "${parts[@]}") >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log" >&2; echo "FAIL: release $name" >&2; exit 1; }
    cp -r "$clone/dist" "$work/$name"
    check "no secret in $name's dist/, build folders, log or temporary files" \
        python3 "$here/find_secrets.py" "$keys" "$clone/dist" "$clone"/build-* "$work/$name.log" "$work/tmp"
    check "no private folder of the signing left after $name" \
        test -z "$(find "$work/tmp" -maxdepth 1 \( -name 'razu-gnupg-*' -o -name 'razu-authenticode-*' \))"
}
# authenticode_ok FILE [osslsigncode verify option...]: verifies against
# the test CA.
authenticode_ok() {
    local file=$1
    shift
    osslsigncode verify -CAfile "$ca" "$@" -in "$file" >"$work/verify.out" 2>&1 ||
        { cat "$work/verify.out"; return 1; }
}
changed_byte() { # FILE COPY: COPY is FILE with one byte in its middle changed
    cp "$1" "$2"
    local at=$(($(stat -c %s "$1") / 2)) byte
    byte=$(od -An -tu1 -j "$at" -N1 "$1")
    # shellcheck disable=SC2059 # the format is the byte, as an octal escape
    printf "\\$(printf %03o $((byte ^ 1)))" | dd of="$2" bs=1 seek="$at" conv=notrunc status=none
}
# inside DIST: the installer of DIST unpacked into $work/inside.
inside() {
    rm -rf "$work/inside"
    7zz x -y -o"$work/inside" "$1/$installer" >/dev/null
}

release signed "${signing[@]}"
dist=$work/signed
check "the checksums hold" bash -c "cd '$dist' && sha256sum --quiet -c SHA256SUMS"
for signature in "$dist"/*.asc; do
    check "$(basename "$signature") verifies with sqv" \
        sqv --keyring "$keys/openpgp-public.asc" "$signature" "${signature%.asc}"
done
changed_byte "$dist/SHA256SUMS" "$work/SHA256SUMS.changed"
refuses "a changed byte of SHA256SUMS fails sqv" \
    sqv --keyring "$keys/openpgp-public.asc" "$dist/SHA256SUMS.asc" "$work/SHA256SUMS.changed"
for changes in "$dist"/*.changes; do
    [ -f "$changes" ] || continue
    dsc=$(dirname "$changes")/$(awk '$NF ~ /\.dsc$/ { print $NF; exit }' "$changes")
    check "$(basename "$dsc") verifies with gpgv" gpgv --keyring "$keys/openpgp-public.gpg" "$dsc"
    check "$(basename "$changes") verifies with gpgv" gpgv --keyring "$keys/openpgp-public.gpg" "$changes"
    check "$(basename "$changes") holds the signed .dsc's checksum" \
        grep -q "^ $(sha256sum <"$dsc" | cut -d' ' -f1) $(stat -c %s "$dsc") " "$changes"
done
if [ -f "$dist/$installer" ]; then
    check "the installer verifies against the test CA" authenticode_ok "$dist/$installer"
    signed_at=$(date -u -d "@$epoch" '+%b %e %H:%M:%S %Y')
    check "the installer is signed at the release's date ($signed_at)" grep -q "Signing time: $signed_at" "$work/verify.out"
    changed_byte "$dist/$installer" "$work/installer.changed"
    refuses "a changed byte of the installer fails verification" authenticode_ok "$work/installer.changed"
    inside "$dist"
    for program in "$work"/inside/bin/*.exe "$work/inside/Uninstall.exe"; do
        check "$(basename "$program") in the installer verifies" authenticode_ok "$program"
    done

    release keyless RAZU_SIGNATURES="$dist/signatures"
    # What OpenPGP signs cannot be made without the key: all else is the same.
    for file in $(cd "$dist" && find . -type f -printf '%P\n'); do
        case $file in *.dsc | *.changes | *.asc | *.buildinfo | SHA256SUMS) continue ;; esac
        check "without a key, given signatures/: the same $file" cmp "$dist/$file" "$work/keyless/$file"
    done
    cp "$clone/build-release/win64/app/razu-calc.exe" "$work/razu-calc.exe"
    check "its razu-calc.exe was built unsigned" grep -q 'No signature found' <(osslsigncode verify -in "$work/razu-calc.exe" 2>&1)
    refuses "razu.exe's signature given to razu-calc.exe fails" \
        env RAZU_SIGNATURES="$dist/signatures" RAZU_SIGNATURES_OUT="$work/out" \
        bash "$clone/scripts/lib/authenticode.sh" "$work/razu-calc.exe" razu.exe
    check "... saying the file differs from the one signed" grep -q 'razu.exe differs from the file' "$work/refused.out"

    # The same files signed again: the same bytes.
    cp "$clone/build-release/win64/app/razu.exe" "$work/razu.exe"
    env "${signing[@]}" SOURCE_DATE_EPOCH="$epoch" RAZU_SIGNATURES_OUT="$work/again" \
        bash "$clone/scripts/lib/authenticode.sh" "$work/razu.exe"
    check "razu.exe signed again is the released one" cmp "$work/razu.exe" "$work/inside/bin/razu.exe"
    env "${signing[@]}" RAZU_SIGN_TIMESTAMP="$tsa" RAZU_SIGNATURES_OUT="$work/stamped" \
        bash "$clone/scripts/lib/authenticode.sh" "$work/razu-calc.exe"
    check "razu-calc.exe time-stamped by the local server verifies" \
        authenticode_ok "$work/razu-calc.exe" -TSA-CAfile "$ca"
    check "... with its time stamp" grep -q 'Timestamp Server Signature verification: ok' "$work/verify.out"
    cp "$clone/build-release/win64/app/razu-calc.exe" "$work/razu-calc.attached.exe"
    env RAZU_SIGNATURES="$work/stamped" RAZU_SIGNATURES_OUT="$work/out" \
        bash "$clone/scripts/lib/authenticode.sh" "$work/razu-calc.attached.exe" razu-calc.exe
    check "... and, attached without the key, gives the same bytes" \
        cmp "$work/razu-calc.attached.exe" "$work/razu-calc.exe"
fi
cp "$dist/SHA256SUMS" "$work/SHA256SUMS"
env "${signing[@]}" SOURCE_DATE_EPOCH="$epoch" bash "$clone/scripts/lib/openpgp-sign.sh" "$work/SHA256SUMS"
check "SHA256SUMS signed again gives the same SHA256SUMS.asc" cmp "$work/SHA256SUMS.asc" "$dist/SHA256SUMS.asc"

if [ "$full" = 1 ]; then
    release signed-again "${signing[@]}"
    # A .buildinfo records when its build ran; all else is the same.
    for file in $(cd "$dist" && find . -type f -printf '%P\n'); do
        case $file in *.buildinfo) continue ;; SHA256SUMS*) [ -z "$(ls "$dist"/*.buildinfo 2>/dev/null)" ] || continue ;; esac
        check "signed twice: the same $file" cmp "$dist/$file" "$work/signed-again/$file"
    done
    check "signed twice: the same checksums but the .buildinfo files'" \
        diff <(grep -v '\.buildinfo$' "$dist/SHA256SUMS") <(grep -v '\.buildinfo$' "$work/signed-again/SHA256SUMS")
    if [ -f "$dist/$installer" ]; then
        release time-stamped "${signing[@]}" RAZU_SIGN_TIMESTAMP="$tsa"
        inside "$work/time-stamped"
        for program in "$work/time-stamped/$installer" "$work"/inside/bin/*.exe "$work/inside/Uninstall.exe"; do
            check "$(basename "$program") time-stamped verifies" authenticode_ok "$program" -TSA-CAfile "$ca"
            check "... with its time stamp" grep -q 'Timestamp Server Signature verification: ok' "$work/verify.out"
        done
    fi
fi

check "no secret on the command lines of osslsigncode, openssl and gpg" \
    python3 "$here/find_secrets.py" "$keys" "$work/command-lines.log"
refuses "the search for secrets finds them where they are" python3 "$here/find_secrets.py" "$keys" "$keys"
kill "$tsa_pid"
wait "$tsa_pid" 2>/dev/null || true
tsa_pid=
[ "$failed" = 0 ]
echo "signed release test: passed"
