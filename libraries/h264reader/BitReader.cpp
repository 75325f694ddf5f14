// SPDX-License-Identifier: MIT
#include "BitReader.h"

namespace qv::h264 {

uint32_t BitReader::bits(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value <<= 1;
        // Missing bits still shift the value: with only 11 left, bits(4) gives 1100 and sets
        // overrun_.
        if (position_ >= bytes_.size() * 8) {
            overrun_ = true;
            continue;
        }
        value |= (bytes_[position_ / 8] >> (7 - position_ % 8)) & 1u;
        ++position_;
    }
    return value;
}

// Reading from a copy leaves this reader's position and its overrun flag as they were.
uint32_t BitReader::peek(int count) const {
    BitReader copy = *this;
    return copy.bits(count);
}

uint32_t BitReader::unsignedGolomb() {
    int leadingZeros = 0;
    while (!bit()) {
        // Past the end every bit reads as zero, so without this check a truncated code would also
        // be marked malformed.
        if (overrun_)
            return 0;
        if (++leadingZeros > 31) {
            malformed_ = true;
            return 0;
        }
    }
    // For 00101 there are two leading zeros: 3 plus the bits 01 gives 4. With 31 zeros the sum
    // still fits 32 bits.
    const uint64_t value = (uint64_t(1) << leadingZeros) - 1 + bits(leadingZeros);
    return uint32_t(value);
}

int32_t BitReader::signedGolomb() {
    const uint32_t code = unsignedGolomb();
    // Odd codes are positive: 1 -> 1, 2 -> -1, 3 -> 2 ...; the largest code gives -(2^31 - 1).
    const int64_t magnitude = (int64_t(code) + 1) / 2;
    return int32_t(code % 2 == 1 ? magnitude : -magnitude);
}

size_t BitReader::stopBit() const {
    // The last one bit of the payload is its stop bit.
    size_t last = bytes_.size();
    // Zero bytes after the trailing bits cannot hold the stop bit.
    while (last > 0 && bytes_[last - 1] == 0)
        --last;
    if (last == 0)
        return bytes_.size() * 8;
    const uint8_t lastByte = bytes_[last - 1];
    int trailingZeros = 0;
    while (((lastByte >> trailingZeros) & 1u) == 0)
        ++trailingZeros;
    // If the second and last byte is 0xA0, it has five trailing zeros, so the position is 8 + 2 =
    // 10.
    return (last - 1) * 8 + size_t(7 - trailingZeros);
}

bool BitReader::moreRbspData() const {
    const size_t stop = stopBit();
    return stop < bytes_.size() * 8 && position_ < stop;
}

bool BitReader::atStopBit() const {
    return position_ == stopBit() && position_ < bytes_.size() * 8;
}

void BitReader::skipBytes(size_t count) {
    // Comparing in bytes keeps a huge count from overflowing the multiplication by 8.
    if (count > bitsLeft() / 8) {
        position_ = bytes_.size() * 8;
        overrun_ = true;
        return;
    }
    position_ += count * 8;
}

} // namespace qv::h264
