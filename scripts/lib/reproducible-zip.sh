#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Zips a folder so that the same files give the same bytes: members sorted
# by name, every one dated SOURCE_DATE_EPOCH (the zip format keeps local
# times, so in UTC), no owner or permission extras.
#
#   reproducible-zip.sh FOLDER TOP_NAME OUTPUT.zip
#
# The members sit under TOP_NAME/ in the archive.
set -euo pipefail
folder=$1 top=$2 output=$3
: "${SOURCE_DATE_EPOCH:?reproducible-zip.sh needs SOURCE_DATE_EPOCH}"
output=$(realpath -m "$output")
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp -r "$folder" "$staging/$top"
chmod -R u=rwX,go=rX "$staging/$top"
find "$staging/$top" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$output"
(cd "$staging" && find "$top" -print | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$output")
