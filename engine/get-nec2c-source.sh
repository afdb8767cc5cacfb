#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Gets the NEC-2 engine's source, Debian's source package nec2c of the
# version pinned in PIN (engine/nec2c-source.pin), and unpacks it into
# OUT/nec2c-<version>/:
#
#   get-nec2c-source.sh PIN OUT
#
# apt's own client downloads it, which checks the archive's signature and
# the files' digests, with a configuration of its own under OUT/apt: the
# machine's apt configuration, lists and cache are only read, never
# written. Its sources are deb-src lines with the URIs, suites and
# components of the machine's own deb sources (/etc/apt/sources.list and
# sources.list.d/), so that no host is named here. The .dsc must then have
# the pinned SHA-256; dpkg-source checks the tarballs against the digests
# the .dsc lists as it unpacks them.
#
# A .dsc already in OUT/download with the pinned digest is not downloaded
# again, and an unpacked source whose stamp names the pinned digest is kept.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 PIN OUT" >&2
    exit 2
fi
pin=$1
mkdir -p "$2"
out=$(cd "$2" && pwd)

version=$(sed -n 's/^NEC2C_VERSION=//p' "$pin")
digest=$(sed -n 's/^NEC2C_DSC_SHA256=//p' "$pin")
if [ -z "$version" ] || [ -z "$digest" ]; then
    echo "$pin: no NEC2C_VERSION or NEC2C_DSC_SHA256" >&2
    exit 1
fi
upstream=${version%-*}
upstream=${upstream#*:}
dsc=nec2c_${version#*:}.dsc
source_dir=$out/nec2c-$upstream
stamp=$out/nec2c-$upstream.stamp

if [ -d "$source_dir" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$digest" ]; then
    exit 0
fi

fail() {
    echo "The NEC-2 engine's source (Debian's source package nec2c $version) cannot be had: $*" >&2
    exit 1
}

# The digest of the .dsc in the download folder, empty without one.
dsc_digest() {
    if [ -f "$out/download/$dsc" ]; then
        sha256sum "$out/download/$dsc" | cut -d' ' -f1
    fi
}

if [ "$(dsc_digest)" != "$digest" ]; then
    # deb-src entries for the machine's deb entries, in the one-line form.
    deb_src_lines() {
        local file
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$file" ] || continue
            sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file"
        done
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            # deb822 stanzas: each with deb among its types and not disabled
            # gives one line per suite.
            awk '
                function flush(   n, i, types, suites, options) {
                    if (uris != "" && (" " fields["types"] " ") ~ / deb / &&
                        tolower(fields["enabled"]) != "no") {
                        options = ""
                        if (fields["signed-by"] != "")
                            options = " [signed-by=" fields["signed-by"] "]"
                        n = split(fields["suites"], suites, " ")
                        for (i = 1; i <= n; i++)
                            print "deb-src" options " " uris " " suites[i] " " fields["components"]
                    }
                    delete fields; uris = ""; key = ""
                }
                /^[[:space:]]*#/ { next }
                /^[[:space:]]*$/ { flush(); next }
                /^[[:space:]]/ { if (key != "") fields[key] = fields[key] " " $1; next }
                {
                    key = tolower(substr($0, 1, index($0, ":") - 1))
                    value = substr($0, index($0, ":") + 1)
                    gsub(/^[[:space:]]+|[[:space:]]+$/, "", value)
                    gsub(/[[:space:]]+/, " ", value)
                    fields[key] = value
                    if (key == "uris") uris = value
                }
                END { flush() }' "$file"
        done
    }
    apt_dir=$out/apt
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/etc/apt.conf.d" "$apt_dir/etc/preferences.d" "$apt_dir/etc/sources.list.d" \
             "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial" "$out/download"
    deb_src_lines | sort -u >"$apt_dir/etc/sources.list"
    [ -s "$apt_dir/etc/sources.list" ] || fail "this machine's apt sources name no deb entry"
    # apt downloads as its own unprivileged user where it can.
    chmod -R a+rX "$apt_dir" "$out/download"
    apt=(apt-get -q
         -o "Dir::Etc=$apt_dir/etc" -o "Dir::State=$apt_dir/state" -o "Dir::Cache=$apt_dir/cache"
         -o Dir::Etc::trusted=/etc/apt/trusted.gpg -o Dir::Etc::trustedparts=/etc/apt/trusted.gpg.d
         -o Debug::NoLocking=true)
    # One of the machine's sources without source packages (or out of reach)
    # does not stop the download from the others.
    "${apt[@]}" update >"$apt_dir/update.log" 2>&1 || {
        cat "$apt_dir/update.log" >&2
        echo "(apt-get update reported errors; trying the sources it could read)" >&2
    }
    (cd "$out/download" && "${apt[@]}" source --download-only "nec2c=$version") >&2 ||
        fail "apt-get source failed (are the machine's Debian sources reachable?)"
    got=$(dsc_digest)
    [ "$got" = "$digest" ] ||
        fail "$out/download/$dsc has SHA-256 ${got:-(none)}, not the $digest pinned in $pin"
fi

# Without Debian's keyring, dpkg-source says it cannot check the uploader's
# signature of the .dsc: the pinned digest and apt's checks stand for it.
rm -rf "$source_dir" "$stamp"
(cd "$out" && dpkg-source -q -x "download/$dsc" "$source_dir") >&2 || fail "dpkg-source -x refused it"
echo "$digest" >"$stamp"
