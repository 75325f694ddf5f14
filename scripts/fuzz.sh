#!/usr/bin/env bash
# Builds the fuzz harnesses with clang into build-fuzz/ and runs them for FUZZ_SECONDS together (60 by
# default): three quarters for the config reader, on a seed corpus of the examples and test fixtures, and
# a quarter for the DVD information file parser. A crash, a hang, a leak or any sanitizer report fails the
# run; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_WITH_GUI=OFF -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_BUILD_FUZZ=ON \
    -DQV_SANITIZE=address,undefined \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >&2
cmake --build "$build_dir" --target config_reader_fuzzer dvd_info_fuzzer >&2
total_seconds=${FUZZ_SECONDS:-60}
dvd_info_seconds=$((total_seconds / 4))

corpus="$build_dir/corpus"
artifacts="$build_dir/artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/examples/*.cfg "$root"/tests/settings/fixtures/*.cfg "$root"/fuzz/regressions/*.cfg "$corpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build_dir/bin/config_reader_fuzzer" -max_total_time="$((total_seconds - dvd_info_seconds))" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -dict="$root/fuzz/config.dict" -artifact_prefix="$artifacts/" "$corpus"

dvd_corpus="$build_dir/dvd-info-corpus"
mkdir -p "$dvd_corpus"
cp "$root"/fuzz/dvd-info-seeds/* "$dvd_corpus"/
"$build_dir/bin/dvd_info_fuzzer" -max_total_time="$dvd_info_seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -artifact_prefix="$artifacts/" "$dvd_corpus"
