#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole project, dialog included, with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (the asan preset) into build-asan/ (or SANITIZE_BUILD_DIR) and runs every test there: the
# Qt-free parts, the dialog, the pages and the hosting modes. Any sanitizer report fails the test that caused it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SANITIZE_BUILD_DIR:-$root/build-asan}
cd "$root"
cmake --preset asan -B "$build_dir" >&2
cmake --build "$build_dir" >&2

# The same options and preloads are in the asan test preset, for a plain ctest --preset asan.
# Reports about code that is not ours are suppressed only where listed, each with its reason. The check
# that the sanitizer's runtime comes first among the loaded libraries is off because of the preloads below.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:verify_asan_link_order=0:suppressions=$root/scripts/sanitizers/asan.supp}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The companion libraries and Qt pull in system libraries that allocate once when they are loaded: the
# OpenMP runtime (through Qt's hash library) and pixman (through the importer's video libraries). A dialog
# run unloads them again, after which LeakSanitizer no longer sees their globals and reports those
# allocations as leaks of an unknown library, which no suppression can name. Preloaded, they stay loaded
# for the whole process, and only leaks of our own remain to be found.
export LD_PRELOAD="libgomp.so.1:libpixman-1.so.0${LD_PRELOAD:+:$LD_PRELOAD}"
# The sanitizer intercepts dlopen, so the loader search no longer sees the calling program's
# RUNPATH ($ORIGIN): name the folder of the built libraries explicitly.
export LD_LIBRARY_PATH="$build_dir/bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
# Sanitized code runs several times slower; the dialog tests get room for that.
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 600
