#!/usr/bin/env bash
# Installs what building, running and testing razu needs on Debian 12, and
# generates the locales the tests use. Installs only what is missing.
set -euo pipefail

packages=(
    # building
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libboost-dev zlib1g-dev libcups2-dev
    libgtest-dev libbenchmark-dev
    # running: a Tahoma-compatible font, the regional settings
    fonts-wine locales
    # testing: a private print server and its PDF queue, a headless X
    # server, validators for the desktop files
    cups cups-filters poppler-utils
    xvfb xauth
    desktop-file-utils appstream
    # testing the calculation on 64-bit ARM (qemu) and Windows (Wine):
    # cross compilers, GoogleTest's source to build for them, the emulators
    g++-aarch64-linux-gnu g++-mingw-w64-x86-64-posix googletest
    # the Windows window: MinGW zlib, the installer maker
    libz-mingw-w64-dev nsis
    qemu-user wine wine64
    # fuzzing the calculation: Clang with libFuzzer and the sanitizers, MPFR
    # for the independent model it is checked against
    clang-14 libclang-rt-14-dev libmpfr-dev
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# A locale with a decimal comma, and one whose separator is two bytes long.
for wanted in fr_FR.UTF-8 ps_AF.UTF-8; do
    short=$(echo "$wanted" | sed 's/UTF-8/utf8/')
    if ! locale -a 2>/dev/null | grep -qx "$short"; then
        as_root sed -i "s/^# *\(${wanted} UTF-8\)/\1/" /etc/locale.gen
        grep -qx "${wanted} UTF-8" /etc/locale.gen || echo "${wanted} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
        need_locale_gen=1
    fi
done
if [ "${need_locale_gen:-0}" = 1 ]; then
    as_root locale-gen >/dev/null
fi
