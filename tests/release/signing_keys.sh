#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Makes throw-away keys for the signed-release tests, into DIR (mode 700):
#
#   signing_keys.sh DIR
#
#   openpgp-secret.asc         an Ed25519 OpenPGP secret key, no passphrase
#   openpgp-public.asc, .gpg   its public key, armoured (sqv) and binary (gpgv)
#   ca.crt                     a test certificate authority of its own
#   authenticode.p12           a code-signing certificate under it, with the
#                              CA as its chain, locked by a random password
#   authenticode.pass          that password
#   authenticode.key           the certificate's private key (PEM), for
#                              looking for it where it must not be
#   tsa.cnf, tsa.crt, tsa.key  a time-stamping authority under the same CA,
#                              set up for openssl ts -reply (tsa_server.py)
set -euo pipefail
dir=${1:?usage: signing_keys.sh DIR}
mkdir -p "$dir"
chmod 700 "$dir"
dir=$(cd "$dir" && pwd)
cd "$dir"
umask 077

# OpenPGP, in a keyring of its own that is gone once the key is exported.
export GNUPGHOME=$dir/gnupg
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key 'RAZU test release key <razu-test@example.org>' \
    ed25519 sign never 2>/dev/null
gpg --batch --armor --export-secret-keys >openpgp-secret.asc
gpg --batch --armor --export >openpgp-public.asc
gpg --batch --export >openpgp-public.gpg
gpgconf --kill all
gpgconf --remove-socketdir 2>/dev/null || true
rm -rf "$GNUPGHOME"

# issue NAME SUBJECT EXTENSIONS...: a certificate under the test CA.
issue() {
    local name=$1 subject=$2
    shift 2
    openssl req -new -newkey rsa:2048 -nodes -keyout "$name.key" -out "$name.csr" \
        -subj "$subject" 2>/dev/null
    printf '%s\n' "$@" >"$name.ext"
    openssl x509 -req -in "$name.csr" -CA ca.crt -CAkey ca.key -set_serial "0x$(openssl rand -hex 8)" \
        -days 30 -extfile "$name.ext" -out "$name.crt" 2>/dev/null
    rm "$name.csr" "$name.ext"
}
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 30 \
    -subj '/CN=RAZU test CA' -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null

issue authenticode '/CN=RAZU test code signing' keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning
openssl rand -hex 16 >authenticode.pass
openssl pkcs12 -export -inkey authenticode.key -in authenticode.crt -certfile ca.crt \
    -passout file:authenticode.pass -out authenticode.p12
rm authenticode.crt

issue tsa '/CN=RAZU test time-stamping' keyUsage=critical,digitalSignature \
    extendedKeyUsage=critical,timeStamping
echo 01 >tsa.serial
cat >tsa.cnf <<EOF
[ tsa ]
default_tsa = razu_test_tsa
[ razu_test_tsa ]
serial = $dir/tsa.serial
signer_cert = $dir/tsa.crt
signer_key = $dir/tsa.key
certs = $dir/ca.crt
signer_digest = sha256
default_policy = 1.3.6.1.4.1.99999.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
EOF
rm ca.key
