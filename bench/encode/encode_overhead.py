#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""avcconfig encode against ffmpeg's libx264 encoder given the same x264 parameters: whole processes on the
same input with the same threads, in interleaved rounds (each round runs both, in a new random order).
Prints the median wall and processor times with their ratio, then both processes' instructions as
callgrind counts them on a short cut of the input.

The parameters are read from the options string x264 writes into every stream it codes: the ones our
mapping set are turned into ffmpeg's -x264-params, and the benchmark refuses to measure unless ffmpeg's
stream carries the very same options string.

Usage: encode_overhead.py BIN_DIR WORK_DIR [ROUNDS]
"""
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import time

THREADS = 6
SECONDS = 10
SHORT_SECONDS = 0.4  # the cut callgrind runs on
PRESET = ["--preset", "H264_HDTV_720p", "--pal"]  # 1280 x 720 at 50 frames a second

# The options string's keys that x264's own parser names otherwise; keys not listed pass as they are.
RENAMED = {"mixed_ref": "mixed-refs", "ip_ratio": "ipratio", "pb_ratio": "pbratio", "keyint_min": "min-keyint"}
# Keys that say how the string goes on, not a parameter of their own.
NOT_PARAMETERS = {"rc"}
DIRECT = {"0": "none", "1": "spatial", "2": "temporal", "3": "auto"}
PARTITIONS = {0x1: "i4x4", 0x2: "i8x8", 0x10: "p8x8", 0x20: "p4x4", 0x100: "b8x8"}


def translated(key, value, options):
    """ffmpeg's -x264-params entries for one key of the options string."""
    if key in NOT_PARAMETERS:
        return []
    if key == "deblock":
        enabled, alpha, beta = value.split(":")
        return ["no-deblock=1"] if enabled == "0" else [f"deblock={alpha},{beta}"]
    if key == "analyse":
        inter = int(value.split(":")[1], 16)
        names = [name for bit, name in PARTITIONS.items() if inter & bit]
        return ["partitions=" + (",".join(names) or "none")]
    if key == "deadzone":
        inter, intra = value.split(",")
        return [f"deadzone-inter={inter}", f"deadzone-intra={intra}"]
    if key == "aq":
        mode, strength = (value.split(":") + ["1.0"])[:2]
        return [f"aq-mode={mode}", f"aq-strength={strength}"]
    if key == "direct":
        return [f"direct={DIRECT[value]}"]
    if key == "decimate":
        return [f"dct-decimate={value}"]
    if key == "interlaced":
        return {"tff": ["tff=1"], "bff": ["bff=1"], "fake": ["fake-interlaced=1"]}.get(value, ["interlaced=0"])
    if key == "chroma_qp_offset":
        # The string holds the offset after x264 moved it for psychovisual coding (by -2 with psy-rd, by
        # -1 more with psy-trellis); x264's parser takes the offset before.
        psy_rd = options.get("psy_rd", "0:0").split(":") if options.get("psy") == "1" else ["0", "0"]
        moved = (-2 if float(psy_rd[0]) > 0 else 0) + (-1 if float(psy_rd[1]) > 0 else 0)
        return [f"chroma-qp-offset={int(value) - moved}"]
    if key == "cqm":
        if value != "0":
            sys.exit("the benchmark's config must use flat quantizer matrices (cqm=0)")
        return ["cqm=flat"]
    # ffmpeg splits -x264-params at colons; x264 takes a comma between two numbers (psy_rd) as well.
    return [f"{RENAMED.get(key, key.replace('_', '-'))}={value.replace(':', ',')}"]


def x264_options(path):
    """The options string x264 wrote into the stream at `path`, as an ordered dict."""
    with open(path, "rb") as stream:
        found = re.search(rb"options: ([^\x00]*)", stream.read())
    if not found:
        sys.exit(f"{path} holds no x264 options string")
    return dict(item.split("=", 1) for item in found.group(1).decode().split())


def run(command):
    """Wall and processor (user + system) seconds of one process."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    error = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed: {error}")
    return wall, usage.ru_utime + usage.ru_stime


def instructions(command):
    result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", result.stderr)
    if result.returncode != 0 or not found:
        sys.exit(f"callgrind failed on {command[0]}: {result.stderr[-2000:]}")
    return int(found.group(1))


def main():
    bin_dir, work = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    avcconfig = os.path.join(bin_dir, "avcconfig")
    quiet = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"]
    source = os.path.join(work, "input.mkv")
    short_source = os.path.join(work, "input-short.mkv")
    if not os.path.exists(source):
        subprocess.run(quiet + ["-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=50", "-t", str(SECONDS),
                                "-c:v", "libx264", "-crf", "16", "-preset", "veryfast", source], check=True)
    subprocess.run(quiet + ["-i", source, "-t", str(SHORT_SECONDS), "-c", "copy", short_source], check=True)
    config = os.path.join(work, "bench.cfg")
    subprocess.run([avcconfig, "new", config, "--force"] + PRESET, check=True, stdout=subprocess.DEVNULL)
    subprocess.run([avcconfig, "set", config, f"num_threads={THREADS}"], check=True, stdout=subprocess.DEVNULL)

    ours_out, theirs_out = os.path.join(work, "ours.mp4"), os.path.join(work, "ffmpeg.mp4")

    def ours(input_path):
        return [avcconfig, "encode", config, "-o", ours_out, "--from", input_path, "--quiet"]

    run(ours(source))
    options = x264_options(ours_out)
    level = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=level",
                            "-of", "default=nw=1:nk=1", ours_out], capture_output=True, text=True).stdout.strip()
    parameters = [entry for key, value in options.items() for entry in translated(key, value, options)]
    parameters.append(f"level={int(level) / 10:.1f}")

    def theirs(input_path):
        return quiet + ["-i", input_path, "-an", "-c:v", "libx264", "-x264-params", ":".join(parameters),
                        theirs_out]

    run(theirs(source))
    if x264_options(theirs_out) != options:
        differing = {k: (v, x264_options(theirs_out).get(k)) for k, v in options.items()
                     if x264_options(theirs_out).get(k) != v}
        sys.exit(f"ffmpeg's x264 options differ from ours (ours, ffmpeg's): {differing}")

    commands = {"avcconfig encode": ours, "ffmpeg -c:v libx264": theirs}
    times = {name: [] for name in commands}
    for _ in range(rounds):
        order = list(commands)
        random.shuffle(order)
        for name in order:
            times[name].append(run(commands[name](source)))
    wall = {name: statistics.median(t[0] for t in runs) for name, runs in times.items()}
    cpu = {name: statistics.median(t[1] for t in runs) for name, runs in times.items()}
    print(f"x264 options (both): {' '.join(f'{k}={v}' for k, v in options.items())}\n")
    print(f"| {SECONDS} s of 1280x720 at 50 fps, {THREADS} threads, {rounds} interleaved rounds | wall (median) "
          "| processor (median) |")
    print("|---|---|---|")
    for name in commands:
        print(f"| {name} | {wall[name]:.3f} s | {cpu[name]:.3f} s |")
    ratio_wall = wall["avcconfig encode"] / wall["ffmpeg -c:v libx264"]
    ratio_cpu = cpu["avcconfig encode"] / cpu["ffmpeg -c:v libx264"]
    print(f"| ratio | {ratio_wall:.3f} | {ratio_cpu:.3f} |")

    if shutil.which("valgrind") is None:
        print("\nvalgrind is not installed: no instruction counts")
        return
    counts = {name: instructions(command(short_source)) for name, command in commands.items()}
    print(f"\n| {SHORT_SECONDS} s cut, under callgrind | instructions |")
    print("|---|---|")
    for name, count in counts.items():
        print(f"| {name} | {count:,} |")
    print(f"| ratio | {counts['avcconfig encode'] / counts['ffmpeg -c:v libx264']:.3f} |")


if __name__ == "__main__":
    main()
