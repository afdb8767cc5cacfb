# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# What the package tests share, sourced by them. Each test sets `work`, its
# scratch folder, before calling these.

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for SECONDS COMMAND...: until the command succeeds, or fail.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# check_lintian DEB: no error or warning from lintian.
check_lintian() {
    local status=0
    lintian --fail-on error,warning "$1" >"$work/lintian.log" 2>&1 || status=$?
    grep -v 'running with root privileges' "$work/lintian.log" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
}

# start_xvfb: a private X display, exported as DISPLAY, its server's pid in
# xvfb_pid for the caller to stop, with the pointer parked. The server
# never resets (-noreset): by default it resets whenever its last client
# leaves, which puts the pointer back in the middle of the screen or not
# depending on whether some other program happens to be connected then.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -n1 "$work/display")
    park_pointer
}

# park_pointer: the pointer to the screen's bottom right corner, off every
# window (the tests' windows open at the top left, with no window manager
# to move them), so that no window opens under it and no picture shows a
# button hovered. Call it before a window appears and before a picture of
# one is taken.
park_pointer() {
    local width height
    read -r width height < <(xdotool getdisplaygeometry)
    xdotool mousemove "$((width - 1))" "$((height - 1))"
}

# find_razu_window PID LOG: the id of the razu window the process shows.
find_razu_window() {
    timeout 60 xdotool search --sync --all --onlyvisible --pid "$1" --name 'RAZU@VAK' | head -n1 ||
        fail "no razu window appeared: $(cat "$2")"
}

# The window's pixels, and its closing as a window manager asks for it.
x_window() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/x_window.py" "$@"; }

# close_razu PID WINDOW LOG: closes the window and expects the program to
# end by itself, successfully and without a word on its error output.
close_razu() {
    local pid=$1 window=$2 log=$3 status=0
    x_window close "$window"
    timeout 60 tail --pid="$pid" -f /dev/null || fail "razu did not end after its window was closed"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "razu ended with status $status: $(cat "$log")"
    [ ! -s "$log" ] || fail "razu wrote: $(cat "$log")"
}

# printed_page CUPS_DIR JOBS NAME: once the private scheduler's PDF queue
# has completed JOBS jobs, the page it wrote last, moved to $work/NAME.pdf,
# and the pictures on it, as $work/NAME-NNN.ppm.
printed_page() {
    local cups_dir=$1 jobs=$2 name=$3
    wait_for 90 completed_jobs "$cups_dir" "$jobs" || fail "the print job did not complete"
    [ -s "$cups_dir/pdf.pdf" ] || fail "the print job wrote no page"
    mv "$cups_dir/pdf.pdf" "$work/$name.pdf"
    pdfimages "$work/$name.pdf" "$work/$name"
}
# completed_jobs CUPS_DIR JOBS: the PDF queue has completed JOBS jobs.
completed_jobs() {
    [ "$(CUPS_SERVER="$1/cups.sock" lpstat -W completed -o pdf | wc -l)" -ge "$2" ]
}
