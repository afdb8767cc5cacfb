#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Installs on Debian 12 what razu needs, only what is missing:
#
#   setup.sh run     building razu and running it (scripts/run.sh): nothing
#                    more, recommended packages left out
#   setup.sh web     that, and what building the web page needs
#                    (scripts/web.sh): Emscripten, Node and fontTools
#   setup.sh test    that, and everything the tests, benchmarks and checks
#                    need (scripts/test.sh); generates the locales they use
#
# The ARM architectures are added beside this machine's for their libraries
# only: no package of theirs is ever installed in place of one of this
# machine's programs (scripts/lib/check-host-programs.sh checks it).
set -euo pipefail

run_packages=(
    # building: compilers and dpkg-dev, CMake, Qt, Boost, zlib, CUPS
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libboost-dev zlib1g-dev libcups2-dev
    # running: a Tahoma-compatible font
    fonts-wine
)
# What the ARM builds of the window link to, for each ARM architecture.
arm_packages=(qt6-base-dev libgl-dev libcups2-dev zlib1g-dev)
# Building the web page: the core in WebAssembly, Node to run its tools,
# fontTools with its WOFF2 compression to cut the served fonts.
web_packages=(emscripten nodejs fonttools python3-brotli)
test_packages=(
    # the unit tests and benchmarks, and the reader of their table of
    # cases (header-only, so the cross builds use it too)
    libgtest-dev libbenchmark-dev nlohmann-json3-dev
    # the regional settings
    locales
    # the NEC-2 engine that razu-calc --model runs (tests labelled nec2c)
    nec2c
    # a private print server and its PDF queue, a headless X server, a way
    # to click in it and to read and close its windows, validators for the
    # desktop files
    cups cups-filters poppler-utils
    xvfb xauth xdotool python3-xlib
    desktop-file-utils appstream
    # the Debian package: built from debian/ (debhelper), checked (lintian),
    # tested installed (autopkgtest; its window test reads the window
    # through the accessibility bus), built in a clean chroot for a release
    # (sbuild, uidmap for its unshare mode)
    debhelper lintian autopkgtest sbuild uidmap
    python3-pyatspi at-spi2-core dbus-daemon
    # testing the calculation on 64-bit ARM (qemu) and Windows (Wine):
    # cross compilers, GoogleTest's source to build for them, the emulators
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-mingw-w64-x86-64-posix googletest
    # the Windows window: MinGW zlib, the installer maker
    libz-mingw-w64-dev nsis
    qemu-user wine wine64
    # the ARM packages installed into throw-away roots of their architecture
    # (mmdebstrap reads the archive's keys with gpg)
    qemu-user-static mmdebstrap arch-test gpg
    # the release: its web page's zip, and a look inside each file of it
    # (7zip opens the Windows installer)
    zip 7zip
    # signing a release when given keys, and checking its signatures as a
    # user does: Authenticode for the Windows programs, an OpenPGP
    # signature of the checksums checked without any keyring state
    osslsigncode sqv
    # fuzzing the calculation: Clang with libFuzzer and the sanitizers, MPFR
    # for the independent model it is checked against
    clang-14 libclang-rt-14-dev libmpfr-dev
    # the web page's tests: a real browser, and a web server to host it
    # as a user would
    chromium nginx-light
    # the licence of every file (REUSE), and the links of the README and
    # docs/ as GitHub reads them
    reuse cmark-gfm
    # the README's pictures (scripts/pictures.sh): taking and trimming a
    # screenshot of Wine's desktop
    imagemagick
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

apt_updated=0
# Another install under way (a second setup, the system's own updates) is
# waited for rather than failed on.
apt_wait=(-o DPkg::Lock::Timeout=900)
# install_missing [apt-get option...] -- package...
install_missing() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -gt 0 ] || return 0
    echo "setup: installing ${missing[*]}"
    if [ "$apt_updated" = 0 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" update -qq
        apt_updated=1
    fi
    local refused=()
    mapfile -t refused < <(foreign_choices "${options[@]}" "${missing[@]}")
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" install -y -qq \
        "${options[@]}" "${missing[@]}" "${refused[@]}" >/dev/null
}

# foreign_choices [apt-get option...] package...: a "package:arch-" for each
# package of another architecture that apt would bring in for these native
# packages. With armhf added, apt fills a recommendation that has no amd64
# build (wine64's wine32) with the armhf one, which then takes the place of
# this machine's program (/usr/lib/wine/wine becomes an ARM program). Named
# with a minus, apt leaves them out and looks for another way.
foreign_choices() {
    local host
    host=$(dpkg --print-architecture)
    case " $* " in *:arm64\ * | *:armhf\ *) return 0 ;; esac
    apt-get -s -qq install "$@" 2>/dev/null |
        awk -v host="$host" '$1 == "Inst" && match($0, /\[[a-z0-9]+\]\)$/) {
            arch = substr($0, RSTART + 1, RLENGTH - 3)
            name = $2; sub(/:.*/, "", name)
            if (arch != host && arch != "all") print name ":" arch "-"
        }'
}

# The ARM architectures beside this machine's, so that their libraries can
# be installed (a simulated install of them removes none of the native
# packages).
add_arm_architectures() {
    local arch added=0
    for arch in arm64 armhf; do
        if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            as_root dpkg --add-architecture "$arch"
            added=1
        fi
    done
    # The lists apt knows lack the new architectures' packages.
    if [ "$added" = 1 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" update -qq
        apt_updated=1
    fi
}

generate_test_locales() {
    # A locale with a decimal comma, and one whose separator is two bytes long.
    local wanted short need_locale_gen=0
    for wanted in fr_FR.UTF-8 ps_AF.UTF-8; do
        short=$(echo "$wanted" | sed 's/UTF-8/utf8/')
        if ! locale -a 2>/dev/null | grep -qx "$short"; then
            as_root sed -i "s/^# *\(${wanted} UTF-8\)/\1/" /etc/locale.gen
            grep -qx "${wanted} UTF-8" /etc/locale.gen || echo "${wanted} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
            need_locale_gen=1
        fi
    done
    if [ "$need_locale_gen" = 1 ]; then
        as_root locale-gen >/dev/null
    fi
}

case ${1:-} in
    run)
        install_missing --no-install-recommends -- "${run_packages[@]}"
        ;;
    web)
        install_missing --no-install-recommends -- "${run_packages[@]}" "${web_packages[@]}"
        ;;
    test)
        install_missing --no-install-recommends -- "${run_packages[@]}"
        add_arm_architectures
        # Without recommended packages: they would bring some hundreds
        # (sound, video, desktop services) that no test uses.
        install_missing --no-install-recommends -- "${web_packages[@]}" "${test_packages[@]}"
        install_missing --no-install-recommends -- \
            "${arm_packages[@]/%/:arm64}" "${arm_packages[@]/%/:armhf}"
        # npm installs the browser tests' driver and the web benchmark's
        # Lighthouse from their locks (scripts/lib/npm-ci.sh). A Node from
        # elsewhere comes with its own; Debian's nodejs comes without, and
        # Debian's npm serves then.
        command -v npm >/dev/null || install_missing --no-install-recommends -- npm
        generate_test_locales
        bash "$(dirname "$0")/lib/check-host-programs.sh"
        ;;
    *)
        echo "usage: $0 run | web | test" >&2
        exit 2
        ;;
esac
