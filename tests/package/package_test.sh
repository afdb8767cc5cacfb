#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The Debian package as a user meets it: built by CPack from this build,
# checked by lintian, installed with apt, its razu-calc run and its razu
# window's "Calcul" and "Print" clicked under Xvfb against a private CUPS
# scheduler (so the installed printout module must be found and loaded)
# and the window closed, upon which razu must end cleanly; then the package
# removed and purged, leaving nothing behind.
#
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION PRINTOUT_FROM_PROGRAM
#
# It installs for real, so it runs as root only (CI's throwaway machine) and
# never where a razu package is installed already.
set -euo pipefail
build=$1 source=$2 version=$3 printout_from_program=$4

if [ "$(id -u)" -ne 0 ]; then
    echo "package test skipped: it installs and purges the package with apt, which needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' razu 2>/dev/null | grep -q 'installed'; then
    echo "FAIL: a razu package is installed on this machine; this test installs and purges" \
        "its own, so remove it first (apt-get purge razu)" >&2
    exit 1
fi

export PATH="$PATH:/usr/sbin:/sbin"
# A short folder: the scheduler's socket path must fit in a sockaddr_un.
work=$(mktemp -d -t razu-package-XXXXXX)
# apt reads the package as its own unprivileged user.
chmod 755 "$work"
razu_pid= xvfb_pid= cups_dir= installed=0
cleanup() {
    if [ -n "$razu_pid" ]; then kill "$razu_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$cups_dir" ]; then bash "$source/tests/print/private_cups.sh" stop "$cups_dir" || true; fi
    if [ "$installed" = 1 ]; then apt_get purge razu || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL at line $LINENO: $BASH_COMMAND" >&2' ERR

# shellcheck source=tests/package/package_checks.sh
source "$(dirname "$0")/package_checks.sh"
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" </dev/null >>"$work/apt.log" 2>&1; }

echo "== building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/razu_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

echo "== lintian"
check_lintian "$deb"

echo "== what the package holds and needs"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libcups2; do
    [[ ",$depends," == *", $needed "* || ",$depends," == *",$needed "* ]] ||
        fail "the dependencies found do not name $needed"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = fonts-wine ] || fail "fonts-wine is not recommended"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1; print } END { exit bad }' ||
    fail "files not owned by root:root"
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/files"

echo "== installing with apt"
installed=1
apt_get install "$deb" || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
dpkg-query -W -f='${Status}\n' razu | grep -qx 'install ok installed' || fail "razu is not installed"
module=$(grep '/razu-printout\.so$' "$work/files") || fail "the package holds no printout module"
[ "$(realpath -m "/usr/bin/$printout_from_program/razu-printout.so")" = "$module" ] ||
    fail "$module is not where /usr/bin/razu looks for it (/usr/bin/$printout_from_program)"
for file in /usr/bin/razu /usr/bin/razu-calc /usr/share/man/man1/razu.1.gz \
            /usr/share/man/man1/razu-calc.1.gz /usr/share/doc/razu/copyright \
            /usr/share/doc/razu/changelog.gz; do
    [ -f "$file" ] || fail "$file is not installed"
done

echo "== the installed razu-calc"
expected=$(printf '20.12m\t6.34m\t10.04m\t10.04m')
[ "$(LC_ALL=C /usr/bin/razu-calc 7100)" = "$expected" ] || fail "razu-calc 7100 gave $(razu-calc 7100)"
[ "$(/usr/bin/razu-calc --version | head -n 1)" = "razu-calc $version" ] || fail "razu-calc --version: $(razu-calc --version)"

echo "== the installed razu: Calcul, then Print to a private scheduler"
cups_dir=$(mktemp -d -t razu-cups-XXXXXX)
bash "$source/tests/print/private_cups.sh" start "$cups_dir" $$
bash "$source/tests/print/private_cups.sh" add-queue "$cups_dir" pdf default

start_xvfb

# The user's own printing setup stays out: a home of its own, no printer named.
mkdir -m 0700 "$work/home" "$work/runtime"
env -u PRINTER -u LPDEST -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    CUPS_SERVER="$cups_dir/cups.sock" /usr/bin/razu </dev/null >"$work/razu.log" 2>&1 &
razu_pid=$!
window=$(find_razu_window "$razu_pid" "$work/razu.log")
loaded() { grep -q "$module" "/proc/$razu_pid/maps"; }
! loaded || fail "the printout module is loaded before the first Print"

# The buttons' centres: "Calcul" at 312,130 and "Print" at 367,130 in the
# window, each 27 high, 49 and 50 wide.
xdotool mousemove --window "$window" 336 143 click 1
xdotool mousemove --window "$window" 392 143 click 1
printed_page "$cups_dir" 1 page
loaded || fail "the page was printed, but not by $module"
# One picture of the window, at its size: 491 x 233.
pdfimages -list "$work/page.pdf" | awk 'NR > 2 { print $4 "x" $5 }' >"$work/images"
[ "$(cat "$work/images")" = 491x233 ] || fail "the page holds images $(tr '\n' ' ' <"$work/images")"
close_razu "$razu_pid" "$window" "$work/razu.log"
razu_pid=

echo "== removing and purging"
apt_get remove razu || { cat "$work/apt.log" >&2; fail "apt-get remove failed"; }
[ ! -e /usr/bin/razu ] || fail "/usr/bin/razu is left after removal"
# A package without configuration files is forgotten at its removal, and
# apt then knows no razu to purge; dpkg purges what may be left either way.
dpkg --purge razu >>"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "dpkg --purge failed"; }
installed=0
status=$(dpkg-query -W -f='${Status}' razu 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] || fail "dpkg still knows razu: $status"
while read -r file; do
    [ ! -e "$file" ] || fail "$file is left after purging"
done <"$work/files"
for folder in "$(dirname "$module")" /usr/share/doc/razu; do
    [ ! -e "$folder" ] || fail "$folder is left after purging"
done
if compgen -G '/var/lib/dpkg/info/razu.*' >/dev/null; then
    fail "dpkg keeps files of razu: $(echo /var/lib/dpkg/info/razu.*)"
fi

echo "package test: passed"
