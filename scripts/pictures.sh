#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Draws the README's pictures from the programs themselves, after "Calcul"
# at the frequency they start with:
#
#   linux     docs/razu-window.png, the Qt window (razu-window-picture,
#             offscreen), and docs/razu-page.png, the page its "Print" gives
#             on a private CUPS scheduler's PDF queue, rendered by pdftoppm
#   windows   docs/razu-on-windows.png, razu.exe with its frame under Wine
#             (a scratch prefix on a private X display), as Wine draws
#             Windows' classic look
#   phone     docs/razu-on-a-phone.png, the web page in Chromium on a
#             360 x 640 phone (tools/phone_picture.js)
#   model     docs/razu-model.png, razu-calc --model's plot at 7100 kHz, the
#             lower wire 2 m over average ground, as Chromium draws it
#
#   bash scripts/pictures.sh [linux] [windows] [phone] [model]
#                            (all when none named; as root on Debian 12)
#
# Each builds what it draws first: build-native/, build-windows/, build-web/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

pictures=()
for picture in "$@"; do
    case $picture in
        linux | windows | phone | model) pictures+=("$picture") ;;
        *) echo "pictures: unknown picture '$picture' (linux, windows, phone, model)" >&2; exit 2 ;;
    esac
done
[ "${#pictures[@]}" -gt 0 ] || pictures=(linux windows phone model)
mkdir -p "$root/docs"

# The same picture gives the same bytes: no time or date in the file.
store_png() { # from, to, convert options...
    local from=$1 to=$2
    shift 2
    /usr/bin/convert "$from" "$@" -strip -define png:exclude-chunks=date,time "$to"
}

native_build() {
    bash "$root/scripts/setup.sh" test
    (cd "$root" && cmake --preset native >/dev/null && cmake --build --preset native >/dev/null)
}

# Each picture in a subshell of its own, whose servers and scratch folders
# its EXIT trap removes.
linux() (
    native_build
    cmake --build "$root/build-native" --target razu-window-picture >/dev/null
    picture=$root/build-native/app/razu-window-picture
    scratch=$(mktemp -d -t razu-pictures-XXXXXX)
    # A folder of its own, which the scheduler's filters can reach (a scratch
    # folder is the user's only), and short: the scheduler's socket path must
    # fit in a sockaddr_un.
    cups=$(mktemp -d -t razu-cups-XXXXXX)
    trap 'bash "$root/tests/print/private_cups.sh" stop "$cups" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    bash "$root/tests/print/private_cups.sh" start "$cups" $$
    bash "$root/tests/print/private_cups.sh" add-queue "$cups" pdf default 2>/dev/null

    # The user's own printing setup stays out: a home of its own, no printer named.
    mkdir -m 0700 "$scratch/home" "$scratch/runtime"
    env -u PRINTER -u LPDEST HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
        CUPS_SERVER="$cups/cups.sock" "$picture" --print "$root/docs/razu-window.png"

    for _ in $(seq 300); do
        CUPS_SERVER="$cups/cups.sock" lpstat -W completed -o pdf | grep -q . && break
        sleep 0.2
    done
    [ -s "$cups/pdf.pdf" ] || { echo "pictures: no page was printed" >&2; exit 1; }
    pdftoppm -png -singlefile -scale-to 640 "$cups/pdf.pdf" "$root/docs/razu-page"
    echo "pictures: docs/razu-window.png, docs/razu-page.png"
)

# razu.exe in a virtual desktop of Wine's, which draws the window's frame
# as Windows does; "Calcul" is pressed from the keyboard, as the field has
# the focus: Tab, then Space. The desktop is then cut away.
windows() (
    bash "$root/scripts/setup.sh" test >/dev/null
    build=$root/build-windows
    (cd "$root" && cmake --preset windows >/dev/null && cmake --build --preset windows --target razu >/dev/null)

    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # shellcheck source=scripts/lib/wine-session.sh
    source "$root/scripts/lib/wine-session.sh"
    shots=$(mktemp -d -t razu-pictures-XXXXXX)
    trap 'stop_display_and_wine; rm -rf "$shots"' EXIT
    start_display
    export DISPLAY=$session_display
    start_wine_prefix "$shots/wineboot.log"
    # The symbols of the frame's buttons, as Windows has them.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

    width=800 height=400
    wine explorer /desktop=razu-picture,${width}x$height "$build/app/razu.exe" &
    timeout 60 xdotool search --sync --onlyvisible --name 'RAZU@VAK' >/dev/null
    desktop=$(xdotool search --name '^razu-picture - Wine desktop$' | head -n1)
    xdotool key Tab space
    # Once "Calcul" has the focus, nothing blinks: the first picture that
    # the next one repeats is the window after the click.
    /usr/bin/import -window "$desktop" "$shots/0.png"
    for shot in $(seq 1 40); do
        sleep 0.25
        /usr/bin/import -window "$desktop" "$shots/$shot.png"
        cmp -s "$shots/$((shot - 1)).png" "$shots/$shot.png" && break
    done
    [ "$shot" -lt 40 ] || { echo "pictures: razu.exe's window never settled" >&2; exit 1; }
    # The desktop's colour, from its far corner, put all round the window
    # so that -trim cuts the desktop away.
    colour=$(/usr/bin/convert "$shots/$shot.png" -format "%[pixel:p{$((width - 1)),$((height - 1))}]" info:)
    store_png "$shots/$shot.png" "$root/docs/razu-on-windows.png" \
        -bordercolor "$colour" -border 1 -trim +repage
    echo "pictures: docs/razu-on-windows.png"
)

phone() (
    bash "$root/scripts/web.sh" driver >/dev/null
    work=$root/build-web
    shot=$(mktemp -d -t razu-pictures-XXXXXX)
    trap 'rm -rf "$shot"' EXIT
    RAZU_NODE_MODULES=$work/npm/node_modules node "$root/tools/phone_picture.js" "$work/site" "$shot/phone.png"
    store_png "$shot/phone.png" "$root/docs/razu-on-a-phone.png"
    echo "pictures: docs/razu-on-a-phone.png"
)

model() (
    native_build
    shot=$(mktemp -d -t razu-pictures-XXXXXX)
    trap 'rm -rf "$shot"' EXIT
    "$root/build-native/app/razu-calc" --model --ground average --lower-wire-height 2 \
        --plot "$shot/model.svg" 7100 >/dev/null
    # The plot's own size, so that nothing is cut and no scroll bar drawn.
    size=$(sed -n 's/^<svg [^>]* width="\([0-9]*\)" height="\([0-9]*\)".*/\1,\2/p' "$shot/model.svg")
    chromium --headless=new --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$shot/chromium" --hide-scrollbars \
        --window-size="$size" --screenshot="$shot/model.png" "file://$shot/model.svg" 2>/dev/null
    store_png "$shot/model.png" "$root/docs/razu-model.png"
    echo "pictures: docs/razu-model.png"
)

for picture in "${pictures[@]}"; do
    "$picture"
done
