#!/usr/bin/env bash
# Builds the config reader's fuzz harness with clang into build-fuzz/ and runs it for FUZZ_SECONDS
# (60 by default) on a seed corpus of the examples and test fixtures. A crash, a hang, a leak or any
# sanitizer report fails the run; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_WITH_GUI=OFF -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_BUILD_FUZZ=ON \
    -DQV_SANITIZE=address,undefined \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >&2
cmake --build "$build_dir" --target config_reader_fuzzer >&2

corpus="$build_dir/corpus"
artifacts="$build_dir/artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/examples/*.cfg "$root"/tests/settings/fixtures/*.cfg "$root"/fuzz/regressions/*.cfg "$corpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build_dir/bin/config_reader_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -dict="$root/fuzz/config.dict" -artifact_prefix="$artifacts/" "$corpus"
