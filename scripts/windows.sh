#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows with mingw-w64 (the windows preset) into build-windows/ (or
# WINDOWS_BUILD_DIR; runtime files in its bin/; BUILD_TYPE another build type, extra arguments go to the
# configuration):
# the module without its dialog, the encoder and localization libraries, avcconfig and the Qt-free tests.
# Also makes the build's own Wine prefix, in which scripts/windows-test.sh runs the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-packages.sh"

build_dir=${WINDOWS_BUILD_DIR:-$root/build-windows}
cd "$root"
cmake --preset windows -B "$build_dir" ${BUILD_TYPE:+"-DCMAKE_BUILD_TYPE=$BUILD_TYPE"} "$@" >&2

# The first start of Wine in a prefix sets it up; done once here, before the build's test discovery runs
# the test programs in parallel.
wine=$(sed -n 's/^QV_WINE:FILEPATH=//p' "$build_dir/CMakeCache.txt")
prefix=$(sed -n 's/^QV_WINE_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")
if [ ! -f "$prefix/system.reg" ]; then
    echo "Setting up the Wine prefix $prefix" >&2
    "$root/cmake/wine-run.sh" "$wine" "$prefix" wineboot -i >&2
fi
cmake --build "$build_dir" >&2
