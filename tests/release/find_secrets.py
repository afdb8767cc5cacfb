#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""Looks for the throw-away signing secrets of KEYS_DIR (made by
signing_keys.sh) in every file under each PATH, and names each file that
holds one; exits 1 if any does.

    find_secrets.py KEYS_DIR PATH...

Looked for: the code-signing key's password; each line of the private keys
as text (the PEM key, the armoured OpenPGP secret key); and, as bytes, a
piece of the PKCS#12 file, of the private key's DER and of the OpenPGP
secret key packet, where each holds secret material and nothing public."""

import base64
import os
import sys


def armour_body(path):
    """The base64 lines of a PEM or ASCII-armoured file, and their bytes."""
    lines = []
    with open(path, encoding="ascii") as stream:
        for line in stream:
            line = line.strip()
            if not line or line.startswith("-----") or ":" in line or line.startswith("="):
                continue
            lines.append(line)
    return lines, base64.b64decode("".join(lines))


def openpgp_secret_tail(packets):
    """The secret scalar and checksum ending the first (secret key) packet."""
    tag = packets[0]
    if tag & 0x40:  # new format, one-octet length below 192
        length, start = packets[1], 2
    else:  # old format: the length's size is in the tag's last two bits
        size = 1 << (tag & 3)
        length, start = int.from_bytes(packets[1:1 + size], "big"), 1 + size
    body = packets[start:start + length]
    return body[-34:]


def secrets(keys):
    """The byte strings that must appear nowhere, with their names."""
    found = {}
    with open(os.path.join(keys, "authenticode.pass"), "rb") as stream:
        found["the code-signing key's password"] = stream.read().strip()
    pem_lines, der = armour_body(os.path.join(keys, "authenticode.key"))
    for number, line in enumerate(pem_lines[1:-1]):
        found[f"line {number + 2} of the code-signing key"] = line.encode()
    found["the code-signing key's private part"] = der[-80:-16]
    with open(os.path.join(keys, "authenticode.p12"), "rb") as stream:
        p12 = stream.read()
    found["a piece of the PKCS#12 file"] = p12[len(p12) // 2:len(p12) // 2 + 48]
    armour_lines, packets = armour_body(os.path.join(keys, "openpgp-secret.asc"))
    for number, line in enumerate(armour_lines):
        if len(line) >= 40:
            found[f"line {number + 1} of the OpenPGP secret key"] = line.encode()
    found["the OpenPGP secret key's scalar"] = openpgp_secret_tail(packets)
    return found


def main():
    wanted = secrets(sys.argv[1])
    holding = 0
    for top in sys.argv[2:]:
        for folder, _, files in os.walk(top):
            for name in files:
                path = os.path.join(folder, name)
                if os.path.islink(path) or not os.path.isfile(path):
                    continue
                with open(path, "rb") as stream:
                    content = stream.read()
                for what, secret in wanted.items():
                    if secret in content:
                        print(f"{path}: holds {what}")
                        holding += 1
    sys.exit(1 if holding else 0)


if __name__ == "__main__":
    main()
