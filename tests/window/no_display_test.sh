#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# razu with no display to reach: one line on standard error naming razu-calc
# and exit status 1, never Qt's abort. And with a display, Qt's messages of
# start-up, held back while it looks for one, still reach standard error.
#
#   no_display_test.sh RAZU
set -uo pipefail
razu=$1
work=$(mktemp -d -t razu-no-display.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# case name, then the environment changes for the run
no_display() {
    local name=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$razu" \
        </dev/null >"$work/out" 2>"$work/err"
    local status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$status" -ne 1 ]; then
        fail "$name: exit status $status, expected 1 (above 128 is a signal)"
    fi
    if [ "$lines" -ne 1 ] || ! grep -q 'razu-calc' "$work/err"; then
        fail "$name: expected one line naming razu-calc on standard error, got $lines:"
        cat "$work/err" >&2
    fi
    if [ -s "$work/out" ]; then
        fail "$name: wrote to standard output"
    fi
}

no_display "nothing names a display"
no_display "an X display where no server listens" DISPLAY=:65000
no_display "a Wayland display where no compositor listens" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$work/no-compositor"

# With a display (offscreen), a warning given while the application object
# is built: the window then stays open, so the run is ended once it shows.
QT_QPA_PLATFORM=offscreen "$razu" -style no-such-style </dev/null >/dev/null 2>"$work/err" &
pid=$!
for _ in $(seq 300); do
    grep -q 'no-such-style' "$work/err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    grep -q 'no-such-style' "$work/err" ||
        fail "a start-up warning was lost: standard error holds [$(cat "$work/err")]"
else
    wait "$pid"
    fail "razu ended with status $? on an offscreen display: $(cat "$work/err")"
fi

[ "$failures" -eq 0 ] && echo "no-display test: passed"
exit $((failures > 0))
