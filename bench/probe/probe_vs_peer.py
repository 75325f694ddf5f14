#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""avcconfig probe against a plain libavformat program reading the same facts (probe_peer): whole
processes on the same files, in interleaved rounds (each round runs every command on every file once, in
a new random order), then each process's instructions as callgrind counts them (user space, the dynamic
loader included) where valgrind is installed. Prints a markdown table of medians with the ratios to the
peer and to the peer that stops after the stream information (--streams-only); beside them the importer library alone,
loaded and called by a plain C host (probe_host), which is the probe's share without avcconfig's own start.

Usage: probe_vs_peer.py BIN_DIR STREAM_FOLDER [ROUNDS]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from interleaved_rounds import file_system, median_times  # noqa: E402 (the benchmark's shared module)

FILES = ["1080i-5MB.ts", "dvd-5MB.vob", "1080i-500MB.ts"]


def commands(bin_dir, path):
    return {
        "avcconfig probe": [f"{bin_dir}/avcconfig", "probe", path],
        "importer alone in a plain C host": [f"{bin_dir}/probe_host", f"{bin_dir}/qv_mpegin.so", path],
        "peer": [f"{bin_dir}/probe_peer", path],
        "peer, stream information only": [f"{bin_dir}/probe_peer", "--streams-only", path],
    }


def instructions(command):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *command],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        found = re.search(r"Collected : (\d+)", result.stderr)
        return int(found.group(1)) if result.returncode == 0 and found else None


def main():
    bin_dir, streams = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    env = dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8", LANG="C.UTF-8")
    runs = {(name, command_name): command for name in FILES
            for command_name, command in commands(bin_dir, os.path.join(streams, name)).items()}
    median = {run: ns / 1e6 for run, ns in median_times({run: [command] for run, command in runs.items()},
                                                                env, rounds).items()}
    counted = shutil.which("valgrind") is not None
    counts = {run: instructions(command) if counted else None for run, command in runs.items()}

    def ratio(run, peer):
        by_time = median[run] / median[(run[0], peer)]
        mine, theirs = counts[run], counts[(run[0], peer)]
        by_count = f", {mine / theirs:.2f}x" if mine and theirs else ""
        return f"{by_time:.2f}x{by_count}"

    where = file_system(streams)
    print(f"\n| file ({where}; {rounds} interleaved rounds) | process | median | instructions (callgrind) "
          "| to the peer (time, instructions) | to the peer with stream information only |")
    print("|---|---|---|---|---|---|")
    for run in runs:
        count = f"{counts[run] / 1e6:.1f} M" if counts[run] else "–"
        to_peer = ratio(run, "peer") if not run[1].startswith("peer") else "–"
        to_bare = ratio(run, "peer, stream information only") if run[1] != "peer, stream information only" else "–"
        print(f"| {run[0]} | {run[1]} | {median[run]:.1f} ms | {count} | {to_peer} | {to_bare} |")


if __name__ == "__main__":
    main()
