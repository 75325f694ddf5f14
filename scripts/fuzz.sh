#!/usr/bin/env bash
# Builds the fuzz harnesses with clang into build-fuzz/ and runs each for FUZZ_SECONDS (30 by default) on a
# seed corpus of the examples, the test fixtures and the kept regressions: the config reader (through the
# store, the schema and a second read) and the config writer (a save through the real file writer on a
# RAM-backed folder). A crash, a hang, a leak or any sanitizer report fails the run; the input that caused
# it is kept in build-fuzz/artifacts/ (copy it into fuzz/regressions/ once fixed, and CTest replays it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_WITH_GUI=OFF -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_BUILD_FUZZ=ON \
    -DQV_SANITIZE=address,undefined \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >&2
cmake --build "$build_dir" --target config_reader_fuzzer config_writer_fuzzer >&2

corpus="$build_dir/corpus"
artifacts="$build_dir/artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/examples/*.cfg "$root"/tests/settings/fixtures/*.cfg "$root"/fuzz/regressions/*.cfg "$corpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in config_reader config_writer; do
    mkdir -p "$corpus/$target"
    cp "$corpus"/*.cfg "$corpus/$target/"
    "$build_dir/bin/${target}_fuzzer" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -dict="$root/fuzz/config.dict" -artifact_prefix="$artifacts/$target-" "$corpus/$target"
done
