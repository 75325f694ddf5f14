/* SPDX-License-Identifier: MIT */
#pragma once
// Reads the bits of a raw byte sequence payload (emulation prevention bytes already removed), most
// significant first. A read past the end gives zeros and marks the reader overrun, so that a parser checks
// once where a value is used instead of at every read; nothing is ever read outside the bytes given.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qv::h264 {

class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // `count` bits (0 to 32) as an unsigned number.
    uint32_t bits(int count);
    bool bit() { return bits(1) != 0; }
    // The next `count` bits (0 to 32) without moving on; zeros past the end.
    uint32_t peek(int count) const;
    // Exp-Golomb codes. A code of more than 31 leading zeros holds no 32-bit value: it marks the reader
    // malformed and gives 0.
    uint32_t unsignedGolomb();
    int32_t signedGolomb();

    // The standard's more_rbsp_data(): a one bit is left before the stop bit.
    bool moreRbspData() const;
    // True when the next bit is the payload's stop bit (rbsp_trailing_bits follow).
    bool atStopBit() const;
    bool byteAligned() const { return position_ % 8 == 0; }
    size_t bitsLeft() const { return position_ >= bytes_.size() * 8 ? 0 : bytes_.size() * 8 - position_; }
    // The bytes from the current (byte-aligned) position to the end.
    std::span<const uint8_t> remainingBytes() const {
        return bytes_.subspan(std::min(position_ / 8, bytes_.size()));
    }
    // Skips whole bytes; skipping past the end marks the reader overrun.
    void skipBytes(size_t count);

    bool overrun() const { return overrun_; }
    bool malformed() const { return malformed_; }

private:
    // The position of the payload's last one bit, or the payload's length in bits when it has none.
    size_t stopBit() const;

    std::span<const uint8_t> bytes_;
    size_t position_ = 0; // in bits
    bool overrun_ = false;
    bool malformed_ = false;
};

} // namespace qv::h264
