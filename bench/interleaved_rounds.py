# SPDX-License-Identifier: MIT
"""Whole processes timed in interleaved rounds, for the benchmark's scripts: each round runs every
measurement (a list of processes, run one after the other) in a new random order, so that a change in the
machine's load hits all of them alike; the first round only warms the caches.
"""
import random
import statistics
import subprocess
import sys
import time


def run_all(processes, env):
    """Runs each process of the list in turn; the elapsed nanoseconds of the whole list. Exits the script
    when one fails."""
    start = time.perf_counter_ns()
    for command in processes:
        result = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if result.returncode != 0:
            sys.exit(f"{' '.join(command[:4])} ... failed with status {result.returncode}")
    return time.perf_counter_ns() - start


def median_times(measurements, env, rounds, repeats=None):
    """The median nanoseconds of each measurement (name: list of processes) over `rounds` rounds after the
    warm-up; `repeats` (name: count) runs a measurement several times in each round."""
    repeats = repeats or {}
    times = {name: [] for name in measurements}
    for round_number in range(rounds + 1):
        order = [name for name in measurements for _ in range(repeats.get(name, 1))]
        random.shuffle(order)
        for name in order:
            elapsed = run_all(measurements[name], env)
            if round_number > 0:
                times[name].append(elapsed)
    return {name: statistics.median(values) for name, values in times.items()}


def file_system(path):
    """The type of the file system that holds `path`, as `stat -f` names it."""
    return subprocess.run(["stat", "-f", "-c", "%T", path], capture_output=True, text=True).stdout.strip()
