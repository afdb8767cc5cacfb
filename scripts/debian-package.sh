#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Builds the Debian package razu from debian/, the way the distributions
# build it, with dpkg-buildpackage, for one architecture:
#
#   debian-package.sh ARCH OUT_DIR [SOURCE] [dpkg-buildpackage option...]
#
#   ARCH      amd64 (this machine), or arm64, armhf: cross-built with
#             Debian's cross compilers against multiarch Qt
#   OUT_DIR   where the source is unpacked or cloned (OUT_DIR/razu-<version>,
#             replaced) and the packages land (OUT_DIR/*.deb, .changes,
#             .buildinfo; with a source tarball also the .dsc)
#   SOURCE    the release's razu-<version>.tar.gz, which becomes the
#             upstream tarball of the source package; a source package's
#             .dsc, whose files alone are copied into OUT_DIR, unpacked by
#             dpkg-source -x and built as a packager builds a downloaded
#             source package (dpkg-buildpackage -us -uc -b); - (the default), the
#             files of this work tree that git knows, committed or not, and
#             the binary packages only; or clone: a git clone of this work
#             tree's commit, built in the clone as a packager builds an
#             upstream that carries debian/ (dpkg-buildpackage -us -uc -b),
#             with git's folder there and the tests a git clone has
#
# With uncommitted changes, - and clone take a commit made aside of the work
# tree as it is (a scratch index: the branch, the index and the files are
# left alone), so that both hold what the work tree does.
#
# The build's tests run unless DEB_BUILD_OPTIONS holds nocheck (then give
# -Pnocheck too, or -Pcross,nocheck). The packages are dated by
# debian/changelog's entry (SOURCE_DATE_EPOCH is left to dpkg-buildpackage),
# and the folder they are built in reaches no file, so two builds anywhere
# give the same bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:?usage: debian-package.sh ARCH OUT_DIR [SOURCE] [dpkg-buildpackage option...]}
out=${2:?usage: debian-package.sh ARCH OUT_DIR [SOURCE] [dpkg-buildpackage option...]}
from=${3:--}
shift $(($# < 3 ? $# : 3))
version=$(bash "$root/scripts/lib/project-version.sh")

# The work tree's commit: the last one when nothing is changed, else one
# made aside of every file git knows or would add (release.sh's dist/ left
# out).
work_tree_commit() {
    local index tree
    index=$(mktemp)
    cp "$(git -C "$root" rev-parse --path-format=absolute --git-path index)" "$index"
    GIT_INDEX_FILE=$index git -C "$root" add --all -- . ':!dist'
    tree=$(GIT_INDEX_FILE=$index git -C "$root" write-tree)
    rm -f "$index"
    if [ "$tree" = "$(git -C "$root" rev-parse 'HEAD^{tree}')" ]; then
        git -C "$root" rev-parse HEAD
    else
        git -C "$root" -c user.name=razu -c user.email=razu@invalid \
            commit-tree -p HEAD -m "The work tree as it is, for a package build" "$tree"
    fi
}

mkdir -p "$out"
out=$(cd "$out" && pwd)
source=$out/razu-$version
rm -rf "$source"
options=(-us -uc)
case $from in
    - | clone)
        commit=$(work_tree_commit)
        if [ "$from" = - ]; then
            mkdir -p "$source"
            git -C "$root" archive "$commit" | tar -xf - -C "$source"
        else
            git clone --quiet "$root" "$source"
            if [ "$commit" != "$(git -C "$source" rev-parse HEAD)" ]; then
                git -C "$source" checkout --quiet --detach "$commit"
            fi
        fi
        options+=(-b)
        ;;
    *.dsc)
        # The .dsc and the files it names, nothing else: what a packager
        # downloads.
        dsc_dir=$(cd "$(dirname "$from")" && pwd)
        dsc=$(basename "$from")
        [ "$dsc_dir" = "$out" ] || cp "$dsc_dir/$dsc" "$out/"
        awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$out/$dsc" |
            while read -r file; do
                [ "$dsc_dir" = "$out" ] || cp "$dsc_dir/$file" "$out/"
            done
        (cd "$out" && env -u SOURCE_DATE_EPOCH dpkg-source -x "$dsc" "$(basename "$source")")
        options+=(-b)
        ;;
    *)
        mkdir -p "$source"
        tar -xzf "$from" -C "$source" --strip-components=1
        ln -sf "$(cd "$(dirname "$from")" && pwd)/$(basename "$from")" \
            "$out/razu_$version.orig.tar.gz"
        ;;
esac
[ "$arch" = "$(dpkg --print-architecture)" ] || options+=(-a"$arch")
# The environment's flags would be added to Debian's.
cd "$source"
env -u SOURCE_DATE_EPOCH -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS \
    dpkg-buildpackage "${options[@]}" "$@"
