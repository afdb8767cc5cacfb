# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Sourced by the scripts that run programs on a display of their own and
# Windows programs under Wine: an X server and a scratch Wine prefix, which
# stop_display_and_wine stops and removes (call it from an EXIT trap).

session_xvfb_pid=
session_wine_prefix=

# Starts Xvfb (1280 x 1024) on a free display; its number goes to
# session_display (":N").
start_display() {
    [ -z "$session_xvfb_pid" ] || return 0
    local display_file
    display_file=$(mktemp)
    # -noreset: a server that resets when its last client leaves puts the
    # pointer back in the middle of the screen.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    session_xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        rm -f "$display_file"
        echo "Xvfb did not start" >&2
        return 1
    fi
    session_display=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    # The pointer parked in the far corner, off every window the session
    # opens, so that no window starts under it with a control hovered.
    if command -v xdotool >/dev/null; then
        DISPLAY=$session_display xdotool mousemove 1279 1023
    fi
}

# Makes a scratch Wine prefix (exported as WINEPREFIX) with a Wine server
# that stays up until the session stops: its background services are
# started here, where nothing but a log inherits their output. Windows
# comes with Tahoma; Debian's Wine finds its own only in a prefix's Fonts
# folder, so it is copied there. Needs DISPLAY.
start_wine_prefix() { # log file
    session_wine_prefix=$(mktemp -d -t razu-wine-XXXXXX)
    export WINEPREFIX=$session_wine_prefix
    wineserver -p
    wine wineboot --init </dev/null >"$1" 2>&1 || { cat "$1"; return 1; }
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

stop_display_and_wine() {
    if [ -n "$session_wine_prefix" ]; then
        WINEPREFIX=$session_wine_prefix wineserver -k 2>/dev/null || true
        rm -rf "$session_wine_prefix"
    fi
    if [ -n "$session_xvfb_pid" ]; then kill "$session_xvfb_pid" 2>/dev/null || true; fi
}
