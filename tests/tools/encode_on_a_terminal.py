#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""avcconfig encode as a person at a terminal sees it: the progress line, and Ctrl-C.

Usage: encode_on_a_terminal.py AVCCONFIG  (exit status 0 when every check holds)
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

failures = []
# The start of a progress line, drawn over the one before (the encoder's own warnings may go to stderr too).
PROGRESS = re.compile(r"\rframe \d")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, file=sys.stderr)


def probe(path):
    return subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                           "stream=codec_name,nb_read_packets", "-of", "default=noprint_wrappers=1", path],
                          capture_output=True, text=True).stdout


def wait_for_output(pid, folder, seconds=60):
    """True once the process has a file open in `folder` (its output, made after it catches Ctrl-C)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            for descriptor in os.listdir(f"/proc/{pid}/fd"):
                if os.readlink(f"/proc/{pid}/fd/{descriptor}").startswith(folder + "/"):
                    return True
        except OSError:  # a descriptor closed while it was read, or the process ended
            pass
        time.sleep(0.05)
    return False


def on_a_terminal(command):
    """Runs command with stderr on a pseudo-terminal; gives its exit status, stdout and what the terminal got."""
    leader, follower = pty.openpty()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=follower)
    os.close(follower)
    screen = b""
    while True:
        ready, _, _ = select.select([leader], [], [], 60)
        if not ready:
            break
        try:
            chunk = os.read(leader, 4096)
        except OSError:  # the terminal is gone with its last writer
            break
        if not chunk:
            break
        screen += chunk
    out = process.stdout.read().decode()
    status = process.wait(60)
    os.close(leader)
    return status, out, screen.decode(errors="replace")


def main():
    avcconfig = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "psp.cfg")
        subprocess.run([avcconfig, "new", config, "--preset", "H264_PSP", "--pal"], check=True,
                       capture_output=True)

        # On a terminal: a line redrawn in place, and gone before the summary.
        target = os.path.join(folder, "shown.mp4")
        status, out, screen = on_a_terminal([avcconfig, "encode", config, "-o", target, "--pattern", "8"])
        check(status == 0, f"encode on a terminal ends with 0, not {status}: {screen}")
        check(PROGRESS.search(screen) and " fps " in screen and "bit/s" in screen,
              f"the progress line shows frames, speed and bit rate: {screen!r}")
        check(" left" in screen, f"the progress line shows the time left: {screen!r}")
        check("encoded 200 frames" in out, f"the summary follows: {out!r}")

        # Not on a terminal, and with --quiet: nothing of it.
        piped = subprocess.run([avcconfig, "encode", config, "-o", os.path.join(folder, "piped.mp4"), "--pattern",
                                "1"], capture_output=True, text=True)
        check(piped.returncode == 0 and not PROGRESS.search(piped.stderr), f"no progress into a pipe: {piped.stderr!r}")
        status, out, screen = on_a_terminal([avcconfig, "encode", config, "-o", os.path.join(folder, "q.mp4"),
                                             "--pattern", "1", "--quiet"])
        check(status == 0 and not PROGRESS.search(screen) and out == "", f"--quiet shows nothing: {screen!r} {out!r}")

        # Ctrl-C part way: a playable file of what was encoded, and a summary that says so.
        # The outputs have a folder of their own, where nothing else is opened.
        stopped = os.path.join(folder, "stopped")
        os.mkdir(stopped)
        for suffix in (".mp4", ".mkv", ".m2ts"):
            target = os.path.join(stopped, "stopped" + suffix)
            process = subprocess.Popen([avcconfig, "encode", config, "-o", target, "--pattern", "3600"],
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            check(wait_for_output(process.pid, stopped), f"{suffix}: the encode starts writing")
            time.sleep(0.5)
            process.send_signal(signal.SIGINT)
            out, err = process.communicate(timeout=60)
            check(process.returncode == 0, f"{suffix}: a stopped encode ends with 0, not {process.returncode}: {err}")
            check("stopped after" in out and "stopped on request" in out, f"{suffix}: the summary says stopped: {out!r}")
            probed = probe(target)
            check(probed.startswith("codec_name=h264\n"), f"{suffix}: ffprobe reads the stopped file: {probed!r}")
            packets = [int(line.split("=")[1]) for line in probed.splitlines() if line.startswith("nb_read_packets=")]
            check(packets and packets[0] > 0, f"{suffix}: the stopped file holds pictures: {probed!r}")
            check(os.path.basename(target) in os.listdir(stopped), f"{suffix}: the file is in its place")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
