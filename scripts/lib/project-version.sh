#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Prints RAZU's version, as project() gives it in the top CMakeLists.txt:
# this clone's, that of the file named, or with - that of standard input
# (a source tarball's, read without unpacking it).
#
#   project-version.sh [CMAKELISTS | -]
set -euo pipefail
file=${1:-$(dirname "$0")/../../CMakeLists.txt} name=${1:-CMakeLists.txt}
[ "$file" = - ] && file=/dev/stdin name="the CMakeLists.txt on standard input"
version=$(sed -n 's/^project(razu VERSION \([0-9][0-9.]*\).*/\1/p' "$file")
[ -n "$version" ] || { echo "project-version: no version in $name" >&2; exit 1; }
echo "$version"
