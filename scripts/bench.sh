#!/usr/bin/env bash
# Builds in Release and runs the benchmarks in one go: the config files' load and save, the dialog's edit
# round trip and construction (each with its repetitions interleaved with the other benchmarks'), the
# whole processes (a load-only host against inih, the screenshot against a plain program; interleaved
# rounds), and, where valgrind is installed, the dialog benchmarks' instruction counts. Extra arguments go
# to both Google Benchmark programs (for example --benchmark_filter=typical). The config files are
# generated under /dev/shm and, for the saves on a disk, under $QV_BENCH_DISK_FOLDER (/var/tmp by
# default), and removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
disk_folder=${QV_BENCH_DISK_FOLDER:-/var/tmp}
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCH=ON >&2
cmake --build "$build_dir" --target config_bench dialog_bench load_process screenshot_peer avcconfig >&2
bin="$build_dir/bin"

echo "File systems: /dev/shm is $(stat -f -c %T /dev/shm), $disk_folder is $(stat -f -c %T "$disk_folder")"
QV_BENCH_DISK_FOLDER="$disk_folder" "$bin/config_bench" --benchmark_color=false \
    --benchmark_enable_random_interleaving=true "$@"
QT_QPA_PLATFORM=offscreen "$bin/dialog_bench" --benchmark_color=false \
    --benchmark_enable_random_interleaving=true "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$bin/dialog_bench" --write-shape="$work/dialog.shape"
python3 "$root/bench/process_times.py" "$bin" "$work/dialog.shape" "$root/examples/hd1080-high.cfg" "$work"

if command -v valgrind >/dev/null; then
    python3 "$root/bench/instruction_counts.py" "$bin/dialog_bench"
else
    echo "valgrind is not installed: no instruction counts" >&2
fi
