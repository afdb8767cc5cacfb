#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Installs the npm packages that a package-lock.json pins, with npm ci:
#
#   npm-ci.sh PINS_FOLDER INSTALL_FOLDER
#
# PINS_FOLDER's package.json and package-lock.json are copied to
# INSTALL_FOLDER, whose node_modules/ npm makes anew from the lock, each
# package checked against the hash it records, with the links of their
# programs in node_modules/.bin. npm is Node's own where it comes with Node,
# else Debian's (scripts/setup.sh test installs it then), and the machine's
# npm configuration holds (registry, proxy, certificates, cache). No
# package's install script runs: none of the pinned packages needs one.
set -euo pipefail
pins=${1:?usage: npm-ci.sh PINS_FOLDER INSTALL_FOLDER}
out=${2:?usage: npm-ci.sh PINS_FOLDER INSTALL_FOLDER}
mkdir -p "$out"
cp "$pins/package.json" "$pins/package-lock.json" "$out/"
cd "$out"
npm ci --ignore-scripts --no-audit --no-fund
