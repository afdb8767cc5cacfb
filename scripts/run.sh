#!/usr/bin/env bash
# Installs only what building and running razu need, builds it (without the
# tests) and starts its window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/build.sh" run
exec "$root/build/app/razu"
