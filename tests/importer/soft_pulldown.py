#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns an MPEG-2 video elementary stream of progressive film pictures at 23.976 (coded without B-pictures,
so that coded order is display order) into soft 3:2 pulldown: the sequence says 29.97 and interlaced, and
the pictures repeat a field in the cadence of film shown on 525-line video.

With "pal", FILM.m2v is 24 fps film and the sequence says 25: one picture in twelve repeats a field.

usage: soft_pulldown.py FILM.m2v OUTPUT.m2v [pal]"""
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
pal = sys.argv[3:] == ['pal']
# (top field first, repeat first field) of each picture of the cadence.
pattern = [(1, 0)] * 11 + [(1, 1)] + [(0, 0)] * 11 + [(0, 1)] if pal else [(1, 1), (0, 0), (0, 1), (1, 0)]
rate_code = 3 if pal else 4  # 25 or 30000/1001
picture = 0
i = 0
while True:
    i = data.find(b'\x00\x00\x01', i)
    if i < 0 or i + 8 > len(data):
        break
    code = data[i + 3]
    p = i + 4
    if code == 0xB3:  # sequence header: frame_rate_code
        data[p + 3] = (data[p + 3] & 0xF0) | rate_code
    elif code == 0xB5 and data[p] >> 4 == 1:  # sequence extension: not progressive_sequence
        data[p + 1] &= ~0x08 & 0xFF
    elif code == 0xB5 and data[p] >> 4 == 8:  # picture coding extension
        tff, rff = pattern[picture % len(pattern)]
        data[p + 3] = (data[p + 3] & ~0x82 & 0xFF) | (0x80 if tff else 0) | (0x02 if rff else 0)
        data[p + 4] |= 0x80  # progressive_frame
        picture += 1
    i += 4
open(sys.argv[2], 'wb').write(data)
