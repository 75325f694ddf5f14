#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 (a minimal debootstrap chroot, which needs root and the
# network) and runs the installed avcconfig there: info, check, set, new and an offscreen picture of the
# dialog. Usage: scripts/check-deb-on-debian12.sh [PACKAGE.deb] (by default the one the build's CPack makes).
# The chroot is kept in CHROOT_DIR (build/debian12 by default); a later run removes the package and what it
# pulled in before installing it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
chroot_dir=${CHROOT_DIR:-$build_dir/debian12}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

package=${1:-}
if [ -z "$package" ]; then
    cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir/package" >&2
    package=$(ls "$build_dir"/package/qv-config-avc_*.deb)
fi
[ -d "$chroot_dir/usr/bin" ] || debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >&2

mount -t proc proc "$chroot_dir/proc"   # the loader resolves a program's $ORIGIN through /proc
trap 'umount "$chroot_dir/proc"' EXIT
work=$(mktemp -d "$chroot_dir/tmp/check.XXXXXX")
cp "$package" "$work/package.deb"
cp "$root/examples/hd1080-high.cfg" "$work/sample.cfg"
inside=/${work#"$chroot_dir"/}
chroot "$chroot_dir" /bin/sh -eu -c "
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq --autoremove qv-config-avc >/dev/null 2>&1 || true
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $inside/package.deb >/dev/null
    cd $inside
    avcconfig info
    avcconfig check sample.cfg
    avcconfig set sample.cfg bit_rate=9000000 >/dev/null
    grep -q '^bit_rate *= *9000000' sample.cfg
    avcconfig new fresh.cfg --preset H264_MAIN >/dev/null
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$inside avcconfig edit sample.cfg --screenshot dialog.png
    test -s dialog.png
"
echo "the package installs and works on Debian 12; the dialog's picture is $work/dialog.png"
