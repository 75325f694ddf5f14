#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz harnesses with clang (the fuzz preset) into build-fuzz/ (or FUZZ_BUILD_DIR) and runs
# them for FUZZ_SECONDS together (60 by default): two sixths for the config reader (through the store, the
# schema and a second read), a sixth for the config writer (a save through the real file writer on a
# RAM-backed folder), both on a seed corpus of the examples, the test fixtures and the kept regressions, a
# sixth for the DVD information file parser, a sixth for the H.264 header reader (seeded with small
# streams of fuzz/h264-seeds) and a sixth for the settings check (records with every field at random or at
# an extreme). A crash, a hang, a leak or any sanitizer report fails the run; the input that caused it is
# kept in build-fuzz/artifacts/ (once fixed, copy it into fuzz/regressions/, which CTest replays).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
cd "$root"
cmake --preset fuzz -B "$build_dir" >&2
if [ "$build_dir" = "$root/build-fuzz" ]; then
    cmake --build --preset fuzz >&2
else
    cmake --build "$build_dir" --target config_reader_fuzzer config_writer_fuzzer dvd_info_fuzzer \
        h264_reader_fuzzer check_fuzzer >&2
fi
total_seconds=${FUZZ_SECONDS:-60}
sixth_seconds=$((total_seconds / 6))

corpus="$build_dir/corpus"
artifacts="$build_dir/artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/examples/*.cfg "$root"/tests/settings/fixtures/*.cfg "$root"/tests/settings/fixtures/editors/*.cfg \
    "$root"/fuzz/regressions/*.cfg "$corpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fuzz() {
    local target=$1 seconds=$2 target_corpus=$3
    shift 3
    "$build_dir/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/$target-" "$@" "$target_corpus"
}
for target in config_reader config_writer; do
    mkdir -p "$corpus/$target"
    cp "$corpus"/*.cfg "$corpus/$target/"
done
fuzz config_reader "$((total_seconds - 4 * sixth_seconds))" "$corpus/config_reader" -max_len=65536 \
    -dict="$root/fuzz/config.dict"
fuzz config_writer "$sixth_seconds" "$corpus/config_writer" -max_len=65536 -dict="$root/fuzz/config.dict"

dvd_corpus="$build_dir/dvd-info-corpus"
mkdir -p "$dvd_corpus"
cp "$root"/fuzz/dvd-info-seeds/* "$dvd_corpus"/
fuzz dvd_info "$sixth_seconds" "$dvd_corpus" -max_len=4096

h264_corpus="$build_dir/h264-corpus"
mkdir -p "$h264_corpus"
cp "$root"/fuzz/h264-seeds/* "$root"/fuzz/h264-regressions/* "$h264_corpus"/
fuzz h264_reader "$sixth_seconds" "$h264_corpus" -max_len=16384

check_corpus="$build_dir/check-corpus"
mkdir -p "$check_corpus"
fuzz check "$sixth_seconds" "$check_corpus" -max_len=4096
