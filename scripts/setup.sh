#!/usr/bin/env bash
# Installs on Debian 12 what razu needs, only what is missing:
#
#   setup.sh run     building razu and running it (scripts/run.sh): nothing
#                    more, recommended packages left out
#   setup.sh test    that, and everything the tests, benchmarks and checks
#                    need (scripts/test.sh); generates the locales they use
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
test_packages=(
    # the unit tests and benchmarks
    libgtest-dev libbenchmark-dev
    # the regional settings
    locales
    # a private print server and its PDF queue, a headless X server, a way
    # to click in it and to read and close its windows, validators for the
    # desktop files
    cups cups-filters poppler-utils
    xvfb xauth xdotool python3-xlib
    desktop-file-utils appstream
    # the Debian package: what dpkg-shlibdeps is given to read (file), and
    # the package checked (lintian)
    file lintian
    # testing the calculation on 64-bit ARM (qemu) and Windows (Wine):
    # cross compilers, GoogleTest's source to build for them, the emulators
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-mingw-w64-x86-64-posix googletest
    # the Windows window: MinGW zlib, the installer maker
    libz-mingw-w64-dev nsis
    qemu-user wine wine64
    # the ARM packages installed into throw-away roots of their architecture
    qemu-user-static mmdebstrap arch-test
    # the whole program for the Raspberry Pi: the libraries of 64-bit and
    # 32-bit ARM beside this machine's (Debian's multiarch)
    "${arm_packages[@]/%/:arm64}" "${arm_packages[@]/%/:armhf}"
    # the release: its web page's zip
    zip
    # fuzzing the calculation: Clang with libFuzzer and the sanitizers, MPFR
    # for the independent model it is checked against
    clang-14 libclang-rt-14-dev libmpfr-dev
    # the web page: the core in WebAssembly (Emscripten, with Node to run
    # it) and a real browser for its tests
    emscripten nodejs chromium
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
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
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
    test)
        install_missing --no-install-recommends -- "${run_packages[@]}"
        add_arm_architectures
        install_missing -- "${test_packages[@]}"
        # npm, for the browser tests' driver: Debian's, unless the Node
        # installed brings its own (a Node from elsewhere conflicts with it).
        command -v npm >/dev/null || install_missing -- npm
        generate_test_locales
        ;;
    *)
        echo "usage: $0 run | test" >&2
        exit 2
        ;;
esac
