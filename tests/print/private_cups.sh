#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# A private CUPS scheduler for the print tests, with every file of it in one
# folder, so that the tests never touch the machine's own printing system.
#
#   private_cups.sh start DIR [OWNER_PID]
#                                 configure DIR, start cupsd in the foreground
#                                 (in the background of this script), wait
#                                 until it answers; its PID goes to
#                                 DIR/cupsd.pid. With OWNER_PID, the scheduler
#                                 is also stopped when that process ends
#                                 without stopping it, as a test that crashes.
#                                 With RAZU_CUPS_SPOOL_SIZE (as "256k", root
#                                 only), the spool is a file system of its own
#                                 of that size, which a test can fill up.
#   private_cups.sh stop DIR      stop that cupsd by its PID and remove DIR
#   private_cups.sh add-queue DIR NAME [default]
#                                 a PDF queue writing to DIR/NAME.pdf
#
# The scheduler listens on DIR/cups.sock only: point a program at it with
# CUPS_SERVER=DIR/cups.sock (and PRINTER and LPDEST unset).
set -euo pipefail
# cupsd and lpadmin live in sbin, which a user's PATH may lack.
export PATH="$PATH:/usr/sbin:/sbin"

ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
wait_seconds=${RAZU_CUPS_WAIT_SECONDS:-30}

usage() { echo "usage: $0 start DIR [OWNER_PID] | stop DIR | add-queue DIR NAME [default]" >&2; exit 2; }

answers() { CUPS_SERVER="$1/cups.sock" lpstat -r 2>/dev/null | grep -q 'is running'; }

start() {
    local dir=$1 owner=${2:-}
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool,tmp,state,cache,log}
    if [ -n "${RAZU_CUPS_SPOOL_SIZE:-}" ]; then
        mount -t tmpfs -o "size=$RAZU_CUPS_SPOOL_SIZE" tmpfs "$dir/spool"
    fi
    mkdir -p "$dir/spool/tmp"

    # The filters run as an unprivileged user when the scheduler runs as
    # root: they must be able to reach the spool and temporary folders.
    local user group
    if [ "$(id -u)" -eq 0 ]; then
        user=lp; group=lp
        chmod 755 "$dir"
        chown -R root:lp "$dir"
        chmod 0770 "$dir"/spool "$dir"/spool/tmp "$dir"/tmp "$dir"/cache "$dir"/state
        chmod 0755 "$dir"/etc "$dir"/etc/ppd "$dir"/log
    else
        user=$(id -un); group=$(id -gn)
    fi

    cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
StateDir $dir/state
CacheDir $dir/cache
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice Yes
User $user
Group $group
SystemGroup $(id -gn)
CONF
    cat >"$dir/cupsd.conf" <<CONF
LogLevel info
# Job files are written as soon as a job changes, so that they are on disk
# before a test fills the spool.
DirtyCleanInterval 0
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
DefaultShared No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
        </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    local pid=$!
    echo $pid >"$dir/cupsd.pid"
    if [ -n "$owner" ]; then
        (
            while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do sleep 1; done
            if kill -0 "$pid" 2>/dev/null; then stop "$dir"; fi
        ) </dev/null >/dev/null 2>&1 &
    fi

    local deadline=$((SECONDS + wait_seconds))
    until answers "$dir"; do
        if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
            echo "private_cups: cupsd ended at start:" >&2
            cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
            exit 1
        fi
        if [ $SECONDS -ge $deadline ]; then
            echo "private_cups: cupsd did not answer within ${wait_seconds}s" >&2
            exit 1
        fi
        sleep 0.1
    done
}

stop() {
    local dir=$1
    if [ -f "$dir/cupsd.pid" ]; then
        local pid
        pid=$(cat "$dir/cupsd.pid")
        if kill "$pid" 2>/dev/null; then
            local deadline=$((SECONDS + wait_seconds))
            while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
                sleep 0.1
            done
            kill -KILL "$pid" 2>/dev/null || true
        fi
    fi
    if mountpoint -q "$dir/spool"; then umount "$dir/spool"; fi
    rm -rf "$dir"
}

add_queue() {
    local dir=$1 name=$2
    export CUPS_SERVER="$dir/cups.sock"
    lpadmin -p "$name" -E -v "file://$dir/$name.pdf" -P "$ppd"
    if [ "${3:-}" = default ]; then
        lpadmin -d "$name"
    fi
}

[ $# -ge 2 ] || usage
case $1 in
    start) start "$2" "${3:-}" ;;
    stop) stop "$2" ;;
    add-queue) [ $# -ge 3 ] || usage; add_queue "$2" "$3" "${4:-}" ;;
    *) usage ;;
esac
