#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The source of the last commit as razu-<version>.tar.gz, the same bytes
# wherever and whenever it is made: git archive dates every member by the
# commit, and gzip -n leaves out a name and time of its own.
#
#   source-tarball.sh OUTPUT.tar.gz
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
output=${1:?usage: source-tarball.sh OUTPUT.tar.gz}
version=$(bash "$root/scripts/lib/project-version.sh")
git -C "$root" archive --format=tar --prefix="razu-$version/" HEAD | gzip -9n >"$output"
