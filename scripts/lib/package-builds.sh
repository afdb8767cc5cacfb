# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Sourced by the scripts that build and test the Debian packages of the work
# tree (with root set to the clone's folder): each architecture's package is
# built by scripts/debian-package.sh in build-packages/deb-ARCH/, where the
# other jobs find it.
# shellcheck shell=bash disable=SC2154 # root is the sourcing script's

packages_dir=$root/build-packages
version=$(bash "$root/scripts/lib/project-version.sh")
package_version=$(cd "$root" && dpkg-parsechangelog -S Version)
native_arch=$(dpkg --print-architecture)

# debian_package ARCH SOURCE [dpkg-buildpackage option...]: the package of
# the work tree for ARCH, from its files (SOURCE -) or built in a git clone
# of it (SOURCE clone; scripts/debian-package.sh), its log in
# build-packages/deb-ARCH.log.
debian_package() {
    local arch=$1
    shift
    mkdir -p "$packages_dir"
    bash "$root/scripts/debian-package.sh" "$arch" "$packages_dir/deb-$arch" "$@" \
        >"$packages_dir/deb-$arch.log" 2>&1 || { tail -n 60 "$packages_dir/deb-$arch.log"; return 1; }
}
# The tree it is built in, its build folder, and the package.
package_source() { echo "$packages_dir/deb-$1/razu-$version"; }
package_build() {
    echo "$(package_source "$1")/obj-$(dpkg-architecture -a"$1" -qDEB_HOST_GNU_TYPE 2>/dev/null)"
}
package_deb() { echo "$packages_dir/deb-$1/razu_${package_version}_$1.deb"; }

# need_native_package: this machine's package, as native-package-test.sh
# builds it, which the ARM packages and a release are compared with.
need_native_package() {
    [ -f "$(package_deb "$native_arch")" ] ||
        { echo "no $(package_deb "$native_arch"): run scripts/native-package-test.sh first" >&2; return 1; }
}

# arm_arches [ARCH...]: the ARM architectures named, or both when none, in
# the array arches.
arm_arches() {
    arches=("$@")
    [ "${#arches[@]}" -gt 0 ] || arches=(arm64 armhf)
    local arch
    for arch in "${arches[@]}"; do
        case $arch in
            arm64 | armhf) ;;
            *) echo "unknown ARM architecture '$arch' (arm64, armhf)" >&2; return 2 ;;
        esac
    done
}
