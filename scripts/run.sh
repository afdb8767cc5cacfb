#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Installs only what building and running razu need, builds it (without the
# tests: the run preset, in build-run/) and starts its window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/setup.sh" run
cd "$root"
cmake --preset run >/dev/null
cmake --build --preset run
exec "$root/build-run/app/razu"
