#!/usr/bin/env bash
# Builds the Qt-free part with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# its tests there; any sanitizer report fails the test that caused it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SANITIZE_BUILD_DIR:-$root/build-asan}
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQV_SANITIZE=address,undefined -DQV_WITH_GUI=OFF -DQV_BUILD_BENCH=OFF >&2
cmake --build "$build_dir" >&2
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The sanitizer intercepts dlopen, so the loader search no longer sees the calling program's
# RUNPATH ($ORIGIN): name the folder of the built libraries explicitly.
export LD_LIBRARY_PATH="$build_dir/bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
