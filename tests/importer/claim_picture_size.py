#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Rewrites the sequence parameter set of a Baseline H.264 elementary stream to claim a picture of WIDTH x
HEIGHT (multiples of 16) while the slices stay those of the small picture: a few KB that claim a huge one.

usage: claim_picture_size.py SMALL.h264 OUTPUT.h264 WIDTH HEIGHT"""
import sys


def unescape(nal):
    out, zeros = bytearray(), 0
    for byte in nal:
        if zeros >= 2 and byte == 3:
            zeros = 0
            continue
        out.append(byte)
        zeros = zeros + 1 if byte == 0 else 0
    return out


def escape(rbsp):
    out, zeros = bytearray(), 0
    for byte in rbsp:
        if zeros >= 2 and byte <= 3:
            out.append(3)
            zeros = 0
        out.append(byte)
        zeros = zeros + 1 if byte == 0 else 0
    return out


class Bits:
    def __init__(self, data=b''):
        self.data, self.at, self.out = data, 0, []

    def read(self, count):
        value = 0
        for _ in range(count):
            value = (value << 1) | ((self.data[self.at >> 3] >> (7 - (self.at & 7))) & 1)
            self.at += 1
        return value

    def read_ue(self):
        zeros = 0
        while self.read(1) == 0:
            zeros += 1
        return (1 << zeros) - 1 + self.read(zeros)

    def write(self, count, value):
        self.out += [(value >> (count - 1 - i)) & 1 for i in range(count)]

    def write_ue(self, value):
        value += 1
        self.write(value.bit_length() - 1, 0)
        self.write(value.bit_length(), value)

    def copy(self, count):
        self.write(count, self.read(count))

    def copy_ue(self):
        self.write_ue(self.read_ue())

    def written(self):
        bits = self.out + [0] * (-len(self.out) % 8)
        return bytes(int(''.join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8))


data = open(sys.argv[1], 'rb').read()
width, height = int(sys.argv[3]), int(sys.argv[4])
start = data.find(b'\x00\x00\x00\x01\x67') + 5
end = data.find(b'\x00\x00\x00\x01', start)
bits = Bits(unescape(data[start:end]))
bits.copy(24)  # profile, constraints, level
bits.copy_ue()  # parameter set id
bits.copy_ue()  # log2 of the largest frame number
order_type = bits.read_ue()
bits.write_ue(order_type)
assert order_type in (0, 2), 'picture order type 1 is not handled'
if order_type == 0:
    bits.copy_ue()
bits.copy_ue()  # reference frames
bits.copy(1)  # gaps allowed
bits.read_ue()
bits.read_ue()
bits.write_ue(width // 16 - 1)
bits.write_ue(height // 16 - 1)
bits.copy(2)  # frame pictures only, direct 8x8 inference
if bits.read(1):  # the small picture's cropping goes
    for _ in range(4):
        bits.read_ue()
bits.write(1, 0)
while bits.at < len(bits.data) * 8:
    bits.copy(1)
open(sys.argv[2], 'wb').write(data[:start] + escape(bits.written()) + data[end:])
