#!/usr/bin/env bash
# The Debian package of a cross build (64-bit or 32-bit ARM), as a user of
# that machine meets it: built by CPack from the build, checked by lintian,
# holding the same files and needing the same packages as this machine's
# package, then installed with its dependencies into a throw-away Debian 12
# root of its architecture, where razu-calc 7100 gives the lengths and the
# window program starts on Qt's offscreen platform, shows its window and
# keeps running until it is closed.
#
#   foreign_package_test.sh BUILD_DIR NATIVE_DEB SOURCE_DIR VERSION
#
# The root is made by mmdebstrap from the machine's apt sources, unpacked
# only (its packages' own scripts would need that processor), and its
# programs run chrooted through qemu-user-static: nothing is registered with
# the kernel, so it also runs in a container without binfmt_misc. It needs
# root (chroot) and Debian's archive.
set -euo pipefail
build=$1 native_deb=$2 source=$3 version=$4
export PATH="$PATH:/usr/sbin:/sbin"

if [ "$(id -u)" -ne 0 ]; then
    echo "foreign package test skipped: the throw-away root needs root (chroot)"
    exit 77
fi

work=$(mktemp -d -t razu-foreign-XXXXXX)
razu_pid=
cleanup() {
    if [ -n "$razu_pid" ]; then kill "$razu_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL at line $LINENO: $BASH_COMMAND" >&2' ERR
fail() { echo "FAIL: $*" >&2; exit 1; }

arch=$(sed -n 's/^set(ENV{DEB_HOST_ARCH} "\(.*\)")$/\1/p' "$build/packaging/debian/cpack_settings.cmake")
[ -n "$arch" ] || fail "$build is not a cross build's (no package architecture)"
triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
native_triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
case $arch in
    arm64) qemu=qemu-aarch64-static ;;
    armhf) qemu=qemu-arm-static ;;
    *) fail "no emulator known for $arch" ;;
esac

echo "== $arch: building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/package/razu_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package is for $(dpkg-deb -f "$deb" Architecture)"

echo "== $arch: lintian"
lintian_status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"

echo "== $arch: the same files and dependencies as the $(dpkg --print-architecture) package"
# files: the package's paths, the architecture's triplet written as <triplet>
files() { dpkg-deb -c "$1" | awk '{ print $NF }' | sed "s|$2|<triplet>|g" | sort; }
files "$native_deb" "$native_triplet" >"$work/native.files"
files "$deb" "$triplet" >"$work/foreign.files"
diff -u "$work/native.files" "$work/foreign.files" ||
    fail "the files differ from the native package's (- native, + $arch)"
# The packages needed, without their versions (which follow each
# architecture's symbols).
needs() { dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort; }
needs "$native_deb" >"$work/native.depends"
needs "$deb" >"$work/foreign.depends"
diff -u "$work/native.depends" "$work/foreign.depends" ||
    fail "the dependencies differ from the native package's (- native, + $arch)"
[ "$(dpkg-deb -f "$deb" Recommends)" = "$(dpkg-deb -f "$native_deb" Recommends)" ] ||
    fail "the recommended packages differ from the native package's"
grep -qx libqt6widgets6 "$work/foreign.depends" || fail "the dependencies do not name libqt6widgets6"

echo "== $arch: installed with its dependencies into a throw-away Debian 12 root"
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
rootfs=$work/root
# apt takes the package from the same path inside the root.
mmdebstrap --mode=root --variant=extract --arch="$arch" --include="$deb" --include=qt6-qpa-plugins,fonts-wine,libqt6test6 \
    --setup-hook="mkdir -p \"\$1$(dirname "$deb")\" && cp \"$deb\" \"\$1$deb\"" \
    bookworm "$rootfs" "$mirror" >"$work/mmdebstrap.log" 2>&1 ||
    { cat "$work/mmdebstrap.log" >&2; fail "mmdebstrap failed"; }
for file in /usr/bin/razu /usr/bin/razu-calc "/usr/lib/$triplet/razu/razu-printout.so"; do
    [ -f "$rootfs$file" ] || fail "$file is not installed in the root"
done
cp "/usr/bin/$qemu" "$rootfs/$qemu"
in_root() { chroot "$rootfs" "/$qemu" "$@"; }

echo "== $arch: the installed razu-calc"
expected=$(printf '20.12m\t6.34m\t10.04m\t10.04m')
actual=$(LC_ALL=C in_root /usr/bin/razu-calc 7100) || fail "razu-calc 7100 failed"
[ "$actual" = "$expected" ] || fail "razu-calc 7100 gave '$actual'"
[ "$(in_root /usr/bin/razu-calc --version)" = "razu-calc $version" ] || fail "razu-calc --version"

echo "== $arch: the installed razu, offscreen"
mkdir -m 0700 "$rootfs/tmp/runtime"
env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=offscreen \
    CUPS_SERVER=/tmp/no-print-server "$(command -v chroot)" "$rootfs" "/$qemu" /usr/bin/razu \
    </dev/null >"$work/razu.log" 2>&1 &
razu_pid=$!
# Up and running: its window built (its font found and its diagram decoded)
# and the event loop turning, for 20 seconds of emulation.
sleep 20
kill -0 "$razu_pid" 2>/dev/null || { wait "$razu_pid" || true; fail "razu ended: $(cat "$work/razu.log")"; }
kill -TERM "$razu_pid"
wait "$razu_pid" 2>/dev/null || true
razu_pid=
grep -v '^$' "$work/razu.log" >&2 && fail "razu wrote on its error output" || true

# The installed razu cannot be driven from outside; the window's own test
# program, built from the same sources into the same build, can. Run in the
# root, it drives the window (Calcul, the results, the error box) on the
# root's installed Qt, its offscreen platform and the recommended fonts,
# and exits with its verdict. The build machine's compiled locales give it
# the decimal comma it also checks.
window_tests=$build/tests/window/window_tests
if [ "$arch" = arm64 ] && [ -x "$window_tests" ]; then
    echo "== $arch: the window's tests on the root's installed libraries"
    mkdir -p "$rootfs/tmp/tests" "$rootfs/usr/lib/locale"
    cp "$window_tests" "$rootfs/tmp/tests/"
    cp /usr/lib/locale/locale-archive "$rootfs/usr/lib/locale/"
    env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=offscreen \
        CUPS_SERVER=/tmp/no-print-server "$(command -v chroot)" "$rootfs" "/$qemu" \
        /tmp/tests/window_tests >"$work/window_tests.log" 2>&1 ||
        { cat "$work/window_tests.log" >&2; fail "the window's tests failed in the root"; }
    grep '^Totals' "$work/window_tests.log"
fi

echo "foreign package test ($arch): passed"
