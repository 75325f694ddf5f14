#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole-process timings, interleaved: each round runs every command once, in a new random order, so that
a change in the machine's load hits all of them alike. Prints a markdown table of medians, each with its
ratio to its peer.

Usage: process_times.py BIN_DIR SHAPE_FILE CONFIG_FILE OUT_DIR [ROUNDS]
"""
import os
import sys

from interleaved_rounds import file_system, median_times


def main():
    bin_dir, shape, config, out_dir = sys.argv[1:5]
    rounds = int(sys.argv[5]) if len(sys.argv) > 5 else 21
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="en", LC_ALL="C.UTF-8", LANG="C.UTF-8")
    # name: (command, the peer or peers it is measured against)
    commands = {
        "load, ours": ([f"{bin_dir}/module_load_process", f"{bin_dir}/qv_config_avc.so", config], "load, inih"),
        "load, inih": ([f"{bin_dir}/inih_load_process", config], None),
        "screenshot, avcconfig edit": (
            [f"{bin_dir}/avcconfig", "edit", config, "--screenshot", f"{out_dir}/avcconfig.png"],
            ("screenshot, plain program", "screenshot, plain program with the scoped sheet")),
        "screenshot, plain program": ([f"{bin_dir}/screenshot_peer", shape, f"{out_dir}/peer.png"], None),
        "screenshot, plain program with the scoped sheet": (
            [f"{bin_dir}/screenshot_peer", shape, f"{out_dir}/scoped-peer.png", "--scoped"], None),
    }
    median = median_times({name: [command] for name, (command, _) in commands.items()}, env, rounds)
    print(f"\nPictures and other output written to {out_dir} ({file_system(out_dir)}).")
    print(f"\n| process ({rounds} interleaved rounds) | median | ratio to its peer |")
    print("|---|---|---|")
    for name, (_, peer) in commands.items():
        peers = (peer,) if isinstance(peer, str) else peer or ()
        ratio = "; ".join(f"{median[name] / median[p]:.2f}x {p}" for p in peers) or "–"
        print(f"| {name} | {median[name] / 1e6:.2f} ms | {ratio} |")


if __name__ == "__main__":
    main()
