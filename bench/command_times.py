#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""avcconfig's display-free commands as whole processes, against peers written apart from this project:
a plain C host that loads the module and checks the file as `avcconfig check` does (check_host), and
`git config -f FILE --list` over the same settings in git's syntax. Then one `avcconfig check` process over
1,000 files against a loop of one git process per file. Interleaved: each round runs every command once
(the single files several times), in a new random order. Prints markdown tables of medians and ratios.

Usage: command_times.py BIN_DIR CONFIG_FILE WORK_DIR [ROUNDS]
WORK_DIR receives the 1,000 files (and their git twins); its file system is named in the tables.
"""
import os
import re
import sys

from interleaved_rounds import file_system, median_times

FILES = 1000
SINGLE_REPEATS = 5  # per round: the single-file processes are short and noisy


def git_syntax(text):
    """The same settings as git writes a config: a subsection header and keys of letters, digits and '-'
    (same length, so the files are the same size)."""
    lines = []
    for line in text.splitlines():
        stripped = line.strip()
        if stripped == "[AVC Settings]":
            line = '[avc "settings"]'
        elif stripped and not stripped.startswith(("#", ";", "[")) and "=" in line:
            key, value = line.split("=", 1)
            line = re.sub(r"[^A-Za-z0-9\s-]", "-", key) + "=" + value
        lines.append(line)
    return "\n".join(lines) + "\n"


def make_files(config, folder):
    """FILES configs (the sample with its bit rate varied, so no two are alike) and their git twins."""
    text = open(config, encoding="utf-8").read()
    ours, theirs = [], []
    for i in range(FILES):
        varied = re.sub(r"^(bit_rate\s*=\s*)\d+", lambda m: f"{m.group(1)}{10_000_000 + i * 1000}", text,
                        count=1, flags=re.M)
        ours.append(os.path.join(folder, f"settings-{i:04}.cfg"))
        theirs.append(os.path.join(folder, f"settings-{i:04}.gitconfig"))
        with open(ours[-1], "w", encoding="utf-8") as out:
            out.write(varied)
        with open(theirs[-1], "w", encoding="utf-8") as out:
            out.write(git_syntax(varied))
    return ours, theirs


def main():
    bin_dir, config, folder = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 11
    env = dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8", LANG="C.UTF-8", GIT_CONFIG_NOSYSTEM="1")
    ours, theirs = make_files(config, folder)
    avcconfig = f"{bin_dir}/avcconfig"
    first, git_first = ours[0], theirs[0]
    # name: (the processes one measurement runs, the peers it is held against)
    single = {
        "avcconfig check FILE": ([[avcconfig, "check", first]], ("C host check", "git config")),
        "avcconfig show FILE": ([[avcconfig, "show", first]], ("C host check",)),
        "avcconfig get FILE bit_rate": ([[avcconfig, "get", first, "bit_rate"]], ("C host check",)),
        "avcconfig keys bit_rate": ([[avcconfig, "keys", "bit_rate"]], ("C host check",)),
        "C host check": ([[f"{bin_dir}/check_host", first]], ()),
        "git config": ([["git", "config", "-f", git_first, "--list"]], ()),
    }
    many = {
        f"avcconfig check F1 … F{FILES}, one process": ([[avcconfig, "check", *ours]], ("git config loop",)),
        f"avcconfig check --jobs 0 F1 … F{FILES}, one process": (
            [[avcconfig, "check", "--jobs", "0", *ours]], ("git config loop",)),
        "git config loop": ([["git", "config", "-f", path, "--list"] for path in theirs], ()),
    }
    median = median_times({name: processes for name, (processes, _) in {**single, **many}.items()}, env, rounds,
                          repeats={name: SINGLE_REPEATS for name in single})
    file_system_name = file_system(folder)
    print(f"\n| process ({rounds} interleaved rounds, files on {file_system_name}) | median | ratio to its peer |")
    print("|---|---|---|")
    for name, (_, peers) in single.items():
        ratio = "; ".join(f"{median[name] / median[peer]:.2f}x {peer}" for peer in peers) or "–"
        print(f"| {name} | {median[name] / 1e6:.2f} ms | {ratio} |")
    print(f"\n| {FILES} files ({rounds} interleaved rounds, on {file_system_name}) | files per second | "
          "ratio to its peer |")
    print("|---|---|---|")
    for name, (_, peers) in many.items():
        ratio = "; ".join(f"{median[peer] / median[name]:.1f}x the files per second of the {peer}"
                          for peer in peers) or "–"
        print(f"| {name} | {FILES / (median[name] / 1e9):,.0f} | {ratio} |")


if __name__ == "__main__":
    main()
