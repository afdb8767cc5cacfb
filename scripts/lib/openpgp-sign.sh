#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Signs files of a release with the releaser's OpenPGP key:
#
#   openpgp-sign.sh FILE...
#   openpgp-sign.sh --check     only checks that the key signs
#
# A .changes file is signed as debsign signs it: the .dsc and .buildinfo it
# lists (found beside it) are clear-signed in place, its checksums of them
# are brought up to date, and then it is clear-signed itself. Any other
# file gets a detached, ASCII-armoured signature beside it, FILE.asc.
#
# The key is the secret key in the file RAZU_SIGN_OPENPGP, with the
# passphrase in the file RAZU_SIGN_OPENPGP_PASS if it has one. It is
# imported into a keyring of this run's own, in a private folder that is
# removed with the agent at exit; the passphrase is read from its file,
# never put on a command line.
#
# Signatures are dated by SOURCE_DATE_EPOCH (the release's date), or by the
# key's making when the key is younger, so that the same key signing the
# same files gives the same bytes (with an RSA or EdDSA key, whose
# signatures hold no random number).
set -euo pipefail
key=${RAZU_SIGN_OPENPGP:?openpgp-sign.sh: RAZU_SIGN_OPENPGP names no key file}
[ -r "$key" ] || { echo "openpgp-sign: cannot read the key file $key" >&2; exit 1; }
[ "$#" -gt 0 ] || { echo "usage: openpgp-sign.sh FILE... | --check" >&2; exit 2; }

GNUPGHOME=$(mktemp -d -t razu-gnupg-XXXXXX)
export GNUPGHOME
chmod 700 "$GNUPGHOME"
cleanup() {
    gpgconf --kill all 2>/dev/null || true
    gpgconf --remove-socketdir 2>/dev/null || true
    rm -rf "$GNUPGHOME"
}
trap cleanup EXIT
gpg --batch --quiet --import "$key" 2>/dev/null ||
    { echo "openpgp-sign: $key holds no OpenPGP key that gpg can import" >&2; exit 1; }
gpg --batch --list-secret-keys --with-colons | grep -q '^sec:' ||
    { echo "openpgp-sign: $key holds no secret key" >&2; exit 1; }

youngest_key=$(gpg --batch --list-secret-keys --with-colons |
    awk -F: '$1 == "sec" || $1 == "ssb" { print $6 }' | sort -n | tail -n 1)
signed_at=${SOURCE_DATE_EPOCH:-$(date +%s)}
[ "$youngest_key" -le "$signed_at" ] || signed_at=$youngest_key
options=(--batch --no-tty --quiet --yes --armor --faked-system-time "$signed_at!")
if [ -n "${RAZU_SIGN_OPENPGP_PASS:-}" ]; then
    options+=(--pinentry-mode loopback --passphrase-file "$RAZU_SIGN_OPENPGP_PASS")
fi
# gpg warns that the time is given: nothing else is said on its error stream
# unless signing fails.
signing() { gpg "${options[@]}" "$@" 2>"$GNUPGHOME/gpg.err" || { cat "$GNUPGHOME/gpg.err" >&2; return 1; }; }

if [ "$1" = --check ]; then
    echo | signing --detach-sign --output /dev/null ||
        { echo "openpgp-sign: the key in $key does not sign" >&2; exit 1; }
    exit 0
fi

clear_sign() { # file: replaced by its clear-signed form
    signing --clearsign --output "$1.signed" "$1"
    mv "$1.signed" "$1"
}

# update_checksums CHANGES FILE: the size and checksums of FILE in CHANGES.
update_checksums() {
    local changes=$1 file=$2
    awk -v name="$(basename "$file")" -v size="$(stat -c %s "$file")" \
        -v md5="$(md5sum <"$file" | cut -d' ' -f1)" \
        -v sha1="$(sha1sum <"$file" | cut -d' ' -f1)" \
        -v sha256="$(sha256sum <"$file" | cut -d' ' -f1)" '
        /^[^ ]/ { section = $1 }
        /^ / && $NF == name {
            if (section == "Files:") $1 = md5
            else if (section == "Checksums-Sha1:") $1 = sha1
            else if (section == "Checksums-Sha256:") $1 = sha256
            $2 = size
            $0 = " " $0
        }
        { print }' "$changes" >"$changes.new"
    mv "$changes.new" "$changes"
}

for file in "$@"; do
    case $file in
        *.changes)
            folder=$(dirname "$file")
            awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 }
                 files && $NF ~ /\.(dsc|buildinfo)$/ { print $NF }' "$file" >"$GNUPGHOME/listed"
            while read -r listed; do
                clear_sign "$folder/$listed"
                update_checksums "$file" "$folder/$listed"
            done <"$GNUPGHOME/listed"
            clear_sign "$file"
            ;;
        *) signing --detach-sign --output "$file.asc" "$file" ;;
    esac
done
