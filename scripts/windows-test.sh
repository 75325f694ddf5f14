#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds for Windows (scripts/windows.sh) and runs the tests under Wine; fails when a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/windows.sh"
build_dir=${WINDOWS_BUILD_DIR:-$root/build-windows}
status=0
# Now and then Wine fails to start a test's program at all (no output, status at once); such a test gets
# one more run. A test that fails twice is reported as failed.
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --repeat until-pass:2 || status=$?
# The prefix's server would stay a few seconds after the last program; nothing outlives the run.
prefix=$(sed -n 's/^QV_WINE_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
exit "$status"
