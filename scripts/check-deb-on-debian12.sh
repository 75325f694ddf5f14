#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the runtime and -dev packages on a fresh Debian 12 (a minimal debootstrap chroot, which needs
# root and the network) and runs the installed avcconfig there: info, check, set, new and an offscreen
# picture of the dialog; then builds the consumer host against the installed -dev files with pkg-config and
# runs it. Usage: scripts/check-deb-on-debian12.sh [RUNTIME.deb DEV.deb] (by default the two the build's
# CPack makes). The chroot is kept in CHROOT_DIR (build/debian12 by default); a later run removes the
# packages and what they pulled in before installing them again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
chroot_dir=${CHROOT_DIR:-$build_dir/debian12}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

runtime=${1:-}
dev=${2:-}
if [ -z "$runtime" ]; then
    cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir/package" >&2
    runtime=$(ls "$build_dir"/package/qv-config-avc_*.deb)
    dev=$(ls "$build_dir"/package/qv-config-avc-dev_*.deb)
fi
[ -n "$dev" ] || {
    echo "usage: $0 [RUNTIME.deb DEV.deb]" >&2
    exit 2
}
[ -d "$chroot_dir/usr/bin" ] || debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >&2

mount -t proc proc "$chroot_dir/proc"   # the loader resolves a program's $ORIGIN through /proc
trap 'umount "$chroot_dir/proc"' EXIT
work=$(mktemp -d "$chroot_dir/tmp/check.XXXXXX")
cp "$runtime" "$work/runtime.deb"
cp "$dev" "$work/dev.deb"
cp "$root/examples/hd1080-high.cfg" "$work/sample.cfg"
cp "$root/tests/consumer/host.c" "$work/host.c"
inside=/${work#"$chroot_dir"/}
chroot "$chroot_dir" /bin/sh -eu -c "
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq --autoremove qv-config-avc qv-config-avc-dev \
        >/dev/null 2>&1 || true
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        $inside/runtime.deb $inside/dev.deb >/dev/null
    cd $inside
    avcconfig info
    avcconfig check sample.cfg
    avcconfig set sample.cfg bit_rate=9000000 >/dev/null
    grep -q '^bit_rate *= *9000000' sample.cfg
    avcconfig new fresh.cfg --preset H264_MAIN >/dev/null
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$inside avcconfig edit sample.cfg --screenshot dialog.png
    test -s dialog.png
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends gcc libc6-dev pkg-config \
        >/dev/null
    module=\$(pkg-config --variable=module qv_config_avc)
    version=\$(pkg-config --modversion qv_config_avc)
    # pkg-config's libraries follow the source that needs them.
    cc -std=c99 -Wall -Wextra -pedantic -Werror -DMODULE_PATH=\"\\\"\$module\\\"\" \\
        -DEXPECTED_VERSION=\"\\\"\$version\\\"\" host.c -o host \$(pkg-config --cflags --libs qv_config_avc)
    ./host $inside
"
echo "the packages install and work on Debian 12; the dialog's picture is $work/dialog.png"
