#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Instructions of whole processes, counted by callgrind from the first instruction of the dynamic loader to
the exit: the load-only host against its inih peer, each with the share its dlopen calls take (the binding
of the libraries a module needs). Counts are steady where times on a shared machine are not; callgrind counts
user-space instructions only, not the system calls. Prints a markdown table.

Usage: process_instructions.py BIN_DIR CONFIG_FILE
"""
import os
import re
import subprocess
import sys
import tempfile


def count(command):
    """The process's instructions and those of its dlopen calls (inclusive)."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", "--compress-strings=no",
                        "--compress-pos=no"] + command, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        total = dlopen = 0
        in_dlopen = taking = False
        with open(out) as profile:
            for line in profile:
                if line.startswith("summary:") or line.startswith("totals:"):
                    total = max(total, int(line.split()[1]))
                elif line.startswith("cfn="):
                    in_dlopen = re.search(r"\bdlopen(@@\S+)?$", line.strip()) is not None
                elif in_dlopen and line.startswith("calls="):
                    taking = True
                elif taking:
                    dlopen += int(line.split()[1])
                    taking = in_dlopen = False
        return total, dlopen


def millions(instructions):
    return f"{instructions / 1e6:.2f} M"


def main():
    bin_dir, config = sys.argv[1:3]
    # row: (command, the row it is measured against)
    rows = {
        "load, ours": ([f"{bin_dir}/module_load_process", f"{bin_dir}/qv_config_avc.so", config], "load, inih"),
        "load, inih": ([f"{bin_dir}/inih_load_process", config], None),
    }
    counts = {name: count(command) for name, (command, _) in rows.items()}
    print("\n| whole process (callgrind) | instructions | in dlopen | ratio to its peer |")
    print("|---|---|---|---|")
    for name, (_, peer) in rows.items():
        total, dlopen = counts[name]
        ratio = f"{total / counts[peer][0]:.2f}x {peer}" if peer else "–"
        print(f"| {name} | {millions(total)} | {millions(dlopen) if dlopen else '–'} | {ratio} |")


if __name__ == "__main__":
    main()
