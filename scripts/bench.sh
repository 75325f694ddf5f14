#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds in Release (the release preset, into build-release/ or BENCH_BUILD_DIR, so build/ keeps its own
# type) and runs the benchmarks in one go: the config files' load and save, the load and save of
# files of crafted keys, the dialog's edit round trip and construction (each Google Benchmark program with
# its repetitions interleaved), the whole processes (a load-only host against inih, the screenshot against
# a plain program; interleaved rounds), where valgrind is installed the instruction counts (the dialog's,
# the typical load's, the load-only processes'), then avcconfig probe on long video files and against a
# plain libavformat program, avcconfig verify against ffprobe
# -show_frames on long transport streams, then avcconfig encode against ffmpeg. Extra arguments go to each
# Google Benchmark program (for example --benchmark_filter=typical). The config files are generated under
# /dev/shm and, for the saves on a disk, under $QV_BENCH_DISK_FOLDER (/var/tmp by default), and removed
# afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BENCH_BUILD_DIR:-$root/build-release}
disk_folder=${QV_BENCH_DISK_FOLDER:-/var/tmp}
cd "$root"
cmake --preset release -B "$build_dir" >&2
# The release build preset's targets: the benchmark programs, their peers and what they run.
if [ "$build_dir" = "$root/build-release" ]; then
    cmake --build --preset release >&2
else
    mapfile -t targets < <(python3 -c 'import json, sys
print("\n".join(next(p for p in json.load(sys.stdin)["buildPresets"] if p["name"] == "release")["targets"]))' \
        <CMakePresets.json)
    cmake --build "$build_dir" --target "${targets[@]}" >&2
fi
bin="$build_dir/bin"
interleaved=(--benchmark_color=false --benchmark_enable_random_interleaving=true)

echo "File systems: /dev/shm is $(stat -f -c %T /dev/shm), $disk_folder is $(stat -f -c %T "$disk_folder")"
QV_BENCH_DISK_FOLDER="$disk_folder" "$bin/config_bench" "${interleaved[@]}" "$@"
"$bin/crafted_keys_bench" "${interleaved[@]}" "$@"
QV_BENCH_DISK_FOLDER="$disk_folder" "$bin/folder_size_bench" "${interleaved[@]}" "$@"
QT_QPA_PLATFORM=offscreen "$bin/dialog_bench" "${interleaved[@]}" "$@"

work=$(mktemp -d)
command_files=$(mktemp -d /dev/shm/qv-command-bench.XXXXXX)
trap 'rm -rf "$work" "$command_files"' EXIT
QT_QPA_PLATFORM=offscreen "$bin/dialog_bench" --write-shape="$work/dialog.shape" "$root/examples/hd1080-high.cfg"
python3 "$root/bench/process_times.py" "$bin" "$work/dialog.shape" "$root/examples/hd1080-high.cfg" "$work"
# avcconfig's display-free commands against a plain C host and git, and check over 1,000 files against a
# git loop (whole processes, interleaved; the files on /dev/shm).
python3 "$root/bench/command_times.py" "$bin" "$root/examples/hd1080-high.cfg" "$command_files"

if command -v valgrind >/dev/null; then
    python3 "$root/bench/instruction_counts.py" "$bin/dialog_bench" "$bin/config_bench"
    python3 "$root/bench/process_instructions.py" "$bin" "$root/examples/hd1080-high.cfg"
else
    echo "valgrind is not installed: no instruction counts" >&2
fi

# The probe's video files (about 1 GB) are made once into /dev/shm and kept for the next run.
probe_streams=${QV_PROBE_BENCH_STREAMS:-/dev/shm/qv-probe-bench}
"$root/bench/probe/make_bench_streams.sh" "$probe_streams"
QV_PROBE_BENCH_STREAMS="$probe_streams" "$bin/probe_bench" --benchmark_color=false "$@"
# avcconfig probe against a plain libavformat program reading the same facts (interleaved processes).
python3 "$root/bench/probe/probe_vs_peer.py" "$bin" "$probe_streams"
# avcconfig verify against ffprobe -show_frames on the same transport streams.
QV_PROBE_BENCH_STREAMS="$probe_streams" "$bin/verify_bench" --benchmark_color=false "$@"

# avcconfig encode against ffmpeg's libx264 encoder with the same x264 parameters (whole processes,
# interleaved; instructions under callgrind where valgrind is installed). Its input is made once and kept.
encode_work=${QV_ENCODE_BENCH_FOLDER:-/dev/shm/qv-encode-bench}
mkdir -p "$encode_work"
python3 "$root/bench/encode/encode_overhead.py" "$bin" "$encode_work"
