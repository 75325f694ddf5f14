#!/usr/bin/env bash
# Builds in Release and runs the benchmarks: the config files' load and save, the load and save of files of
# crafted keys, the dialog's edit round trip and construction, then avcconfig probe on long video files.
# Extra arguments go to each (for example --benchmark_filter=typical). The config files are generated under
# /dev/shm and removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCH=ON >&2
cmake --build "$build_dir" --target config_bench crafted_keys_bench dialog_bench probe_bench >&2
"$build_dir/bin/config_bench" --benchmark_color=false "$@"
"$build_dir/bin/crafted_keys_bench" --benchmark_color=false "$@"
QT_QPA_PLATFORM=offscreen "$build_dir/bin/dialog_bench" --benchmark_color=false "$@"
# The probe's video files (about 1 GB) are made once into /dev/shm and kept for the next run.
probe_streams=${QV_PROBE_BENCH_STREAMS:-/dev/shm/qv-probe-bench}
"$root/bench/probe/make_bench_streams.sh" "$probe_streams"
QV_PROBE_BENCH_STREAMS="$probe_streams" "$build_dir/bin/probe_bench" --benchmark_color=false "$@"
