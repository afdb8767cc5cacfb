#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Draws the README's pictures from the window itself (razu-window-picture,
# offscreen): docs/razu-window.png, the window after "Calcul", and
# docs/razu-page.png, the page its "Print" gives on a private CUPS
# scheduler's PDF queue, rendered by pdftoppm.
#
#   bash scripts/pictures.sh          (as root on Debian 12; builds first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/build.sh" test >/dev/null
cmake --build "$root/build" --target razu-window-picture >/dev/null
picture=$root/build/app/razu-window-picture

scratch=$(mktemp -d -t razu-pictures-XXXXXX)
# A folder of its own, which the scheduler's filters can reach (a scratch
# folder is the user's only), and short: the scheduler's socket path must
# fit in a sockaddr_un.
cups=$(mktemp -d -t razu-cups-XXXXXX)
cleanup() {
    bash "$root/tests/print/private_cups.sh" stop "$cups" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
bash "$root/tests/print/private_cups.sh" start "$cups" $$
bash "$root/tests/print/private_cups.sh" add-queue "$cups" pdf default 2>/dev/null

# The user's own printing setup stays out: a home of its own, no printer named.
mkdir -m 0700 "$scratch/home" "$scratch/runtime"
mkdir -p "$root/docs"
env -u PRINTER -u LPDEST HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    CUPS_SERVER="$cups/cups.sock" "$picture" --print "$root/docs/razu-window.png"

for _ in $(seq 300); do
    CUPS_SERVER="$cups/cups.sock" lpstat -W completed -o pdf | grep -q . && break
    sleep 0.2
done
[ -s "$cups/pdf.pdf" ] || { echo "pictures: no page was printed" >&2; exit 1; }
pdftoppm -png -singlefile -scale-to 640 "$cups/pdf.pdf" "$root/docs/razu-page"
echo "pictures: docs/razu-window.png, docs/razu-page.png"
