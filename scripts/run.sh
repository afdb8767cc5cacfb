#!/usr/bin/env bash
# Sets the machine up, builds razu and starts its window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/build.sh"
exec "$root/build/app/razu"
