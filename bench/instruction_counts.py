#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Instructions per call of the dialog benchmarks' iteration functions and, given the config benchmark, of the
typical file's loads, counted by callgrind: steady, unlike times on a shared machine. Each benchmark runs
under callgrind alone; a function's inclusive count over all its calls (the untimed first one included) is
divided by its number of calls. Callgrind counts user-space instructions only: the floor's load is mostly
its system calls, which no count shows. Prints a markdown table.

Usage: instruction_counts.py DIALOG_BENCH [CONFIG_BENCH]
"""
import os
import re
import subprocess
import sys
import tempfile

# (row, benchmark filter, function, the row or rows it is measured against)
CASES = [
    ("construct + show + delete, default skin", "BM_ConstructAndShowDialog/0/", "constructAndShowDialog",
     ("floor, default skin", "floor with the scoped sheet, default skin", "plain form of as many widgets")),
    ("floor, default skin", "BM_ConstructAndShowFloor/0/", "constructAndShowFloor", None),
    ("floor with the scoped sheet, default skin", "BM_ConstructAndShowScopedFloor/0/",
     "constructAndShowScopedFloor", None),
    ("plain form of as many widgets", "BM_ConstructAndShowPlainForm/", "constructAndShowPlainForm", None),
    ("construct + metal skin + show + delete", "BM_ConstructAndShowDialog/1/", "constructAndShowDialog",
     ("floor, metal skin", "floor with the scoped sheet, metal skin")),
    ("floor, metal skin", "BM_ConstructAndShowFloor/1/", "constructAndShowFloor", None),
    ("floor with the scoped sheet, metal skin", "BM_ConstructAndShowScopedFloor/1/",
     "constructAndShowScopedFloor", None),
    ("edit round trip, spin box", "BM_EditRoundTrip/spin", "SpinEdit::flip", None),
    ("edit round trip, check box", "BM_EditRoundTrip/check", "CheckEdit::flip", None),
    ("edit round trip, combo box", "BM_EditRoundTrip/combo", "ComboEdit::flip", None),
]

# The same for the config benchmark: a load and a save of the typical file, by the module and the floor.
CONFIG_CASES = [
    ("load of the typical file", "load/ours/typical/", "ourLoad", "floor load of the typical file"),
    ("floor load of the typical file", "load/floor/typical/", "floorLoad", None),
    ("save of the typical file", "save/ours/typical/", "ourSave", "floor save of the typical file"),
    ("floor save of the typical file", "save/floor/typical/", "floorSave", None),
]


def per_call(bench, bench_filter, function):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", "--compress-strings=no",
                        "--compress-pos=no", bench, f"--benchmark_filter={bench_filter}",
                        "--benchmark_repetitions=1"],
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        calls = instructions = 0
        in_call = taking = False
        with open(out) as profile:
            for line in profile:
                if line.startswith("cfn="):
                    in_call = function in line
                elif in_call and line.startswith("calls="):
                    calls += int(re.split(r"[= ]", line)[1])
                    taking = True
                elif taking:
                    instructions += int(line.split()[1])
                    taking = in_call = False
        return instructions / calls if calls else None


def main():
    programs = [(sys.argv[1], CASES)] + ([(sys.argv[2], CONFIG_CASES)] if len(sys.argv) > 2 else [])
    counts = {row: per_call(bench, bench_filter, function)
              for bench, cases in programs for row, bench_filter, function, _ in cases}
    print("\n| instructions per call (callgrind) | count | ratio |")
    print("|---|---|---|")
    for row, _, _, peer in [case for _, cases in programs for case in cases]:
        count = counts[row]
        peers = (peer,) if isinstance(peer, str) else peer or ()
        ratio = "; ".join(f"{count / counts[p]:.2f}x {p}" for p in peers if count and counts[p]) or "–"
        text = ("not found" if not count else f"{count / 1e6:.2f} M" if count >= 1e6 else f"{count / 1e3:.1f} k")
        print(f"| {row} | {text} | {ratio} |")


if __name__ == "__main__":
    main()
