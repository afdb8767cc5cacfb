#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Gives a Windows program (or installer) of a release its Authenticode
# signature, in place:
#
#   authenticode.sh FILE [NAME]
#   authenticode.sh --check     only checks what the environment gives
#
# NAME (FILE's own name unless given) names its detached signature,
# NAME.sig (PKCS#7, PEM), in the folder RAZU_SIGNATURES_OUT. Either
#
# - signed with the releaser's key: RAZU_SIGN_AUTHENTICODE, a PKCS#12 file
#   with the code-signing certificate and its chain, whose password is in
#   the file RAZU_SIGN_AUTHENTICODE_PASS (osslsigncode reads it there; it is
#   never on a command line). SHA-256, time-stamped by the RFC 3161 server
#   RAZU_SIGN_TIMESTAMP if given; without one, dated SOURCE_DATE_EPOCH, so
#   that the same key gives the same bytes (an RSA key's signature holds no
#   random number). The signature is then written out;
# - or, with no key, given the signature made for it: RAZU_SIGNATURES, a
#   folder of such NAME.sig files (a release's signatures/). The signature
#   is attached and copied out; if FILE is not the very file it was made
#   for, this fails and says so. A rebuilder proves this way that the
#   signed files hold the reproducible ones.
#
# PEM, not DER: osslsigncode 2.5 (Debian 12) does not read the DER
# signatures 2.9 writes; in PEM each version attaches the other's, giving
# the same bytes.
set -euo pipefail
fail() { echo "authenticode: $*" >&2; exit 1; }

# Either a key that opens with its password, or a folder of signatures.
check() {
    if [ -n "${RAZU_SIGN_AUTHENTICODE:-}" ]; then
        [ -z "${RAZU_SIGNATURES:-}" ] ||
            fail "give a key (RAZU_SIGN_AUTHENTICODE) or signatures (RAZU_SIGNATURES), not both"
        local key=$RAZU_SIGN_AUTHENTICODE pass=${RAZU_SIGN_AUTHENTICODE_PASS:-}
        [ -r "$key" ] || fail "cannot read the key file $key"
        [ -r "$pass" ] ||
            fail "RAZU_SIGN_AUTHENTICODE_PASS names no readable file holding the key's password"
        openssl pkcs12 -in "$key" -passin "file:$pass" -noout 2>/dev/null ||
            openssl pkcs12 -legacy -in "$key" -passin "file:$pass" -noout 2>/dev/null ||
            fail "$key does not open with the password in $pass"
    elif [ -n "${RAZU_SIGNATURES:-}" ]; then
        [ -d "$RAZU_SIGNATURES" ] || fail "RAZU_SIGNATURES: no folder $RAZU_SIGNATURES"
        [ -z "${RAZU_SIGN_TIMESTAMP:-}" ] || fail "RAZU_SIGN_TIMESTAMP is for signing with a key"
    else
        fail "neither a key (RAZU_SIGN_AUTHENTICODE) nor signatures (RAZU_SIGNATURES) given"
    fi
}
if [ "${1:-}" = --check ]; then
    check
    exit 0
fi
file=${1:?usage: authenticode.sh FILE [NAME] | --check}
name=${2:-$(basename "$file")}
out=${RAZU_SIGNATURES_OUT:?authenticode.sh: RAZU_SIGNATURES_OUT names no folder for the signatures}
check
[ -f "$file" ] || fail "no file $file"
mkdir -p "$out"
scratch=$(mktemp -d -t razu-authenticode-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

sign() {
    local when=(-ts "${RAZU_SIGN_TIMESTAMP:-}")
    [ -n "${RAZU_SIGN_TIMESTAMP:-}" ] ||
        when=(-time "${SOURCE_DATE_EPOCH:?authenticode.sh signs with SOURCE_DATE_EPOCH or a time-stamp server}")
    osslsigncode sign -pkcs12 "$RAZU_SIGN_AUTHENTICODE" -readpass "$RAZU_SIGN_AUTHENTICODE_PASS" \
        -h sha256 -n RAZU "${when[@]}" -in "$file" -out "$scratch/signed" >"$scratch/report" 2>&1 ||
        { cat "$scratch/report" >&2; fail "signing $name failed"; }
    cat "$scratch/signed" >"$file"
    osslsigncode extract-signature -pem -in "$file" -out "$out/$name.sig" >/dev/null
}

# digest Current|Calculated: that message digest in osslsigncode's report.
digest() {
    awk -v which="$1 message digest" 'index($0, which) == 1 { sub(/^[^:]*: */, ""); print $1; exit }' \
        "$scratch/report"
}

attach() {
    local signature=$RAZU_SIGNATURES/$name.sig
    [ -f "$signature" ] || fail "no signature $name.sig in $RAZU_SIGNATURES"
    # osslsigncode checks the signature it attaches and fails when the chain
    # ends in no CA it knows (2.5 also when the program's header checksum
    # was stale before): its status says nothing of whether this is the
    # file signed. The digests a verification of the result reports do.
    osslsigncode attach-signature -sigin "$signature" -in "$file" -out "$scratch/signed" \
        >"$scratch/report" 2>&1 || true
    [ -s "$scratch/signed" ] ||
        { cat "$scratch/report" >&2; fail "attaching $signature to $name failed"; }
    osslsigncode verify -in "$scratch/signed" >"$scratch/report" 2>&1 || true
    local signed rebuilt
    signed=$(digest Current) rebuilt=$(digest Calculated)
    [ -n "$signed" ] || { cat "$scratch/report" >&2; fail "$signature: no digest found in it"; }
    [ "$signed" = "$rebuilt" ] ||
        fail "$name differs from the file $signature was made for" \
            "(Authenticode digest $rebuilt, signed $signed): the rebuild did not give the released bytes"
    cat "$scratch/signed" >"$file"
    cp "$signature" "$out/$name.sig"
}

if [ -n "${RAZU_SIGN_AUTHENTICODE:-}" ]; then sign; else attach; fi
