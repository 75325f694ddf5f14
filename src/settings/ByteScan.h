/* SPDX-License-Identifier: MIT */
#pragma once
// Scanning a config file's bytes eight at a time, with 64-bit words instead of a library call per line.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv::settings {

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

inline uint64_t eightBytesAt(const char* bytes) {
    uint64_t eight = 0;
    std::memcpy(&eight, bytes, 8);
    return eight;
}

// The high bit of each of the eight bytes that is below n (at most 128), and maybe of some bytes after the
// first such one: a caller checks the byte it is pointed to.
constexpr uint64_t bytesBelow(uint64_t eight, uint8_t n) {
    return (eight - kEachByte * n) & ~eight & kHighBits;
}

constexpr uint64_t bytesEqualTo(uint64_t eight, char c) {
    const uint64_t differences = eight ^ (kEachByte * uint8_t(c));
    return (differences - kEachByte) & ~differences & kHighBits;
}

// The first byte from p on for which is(byte) holds, or end. mayBe marks, eight bytes at a time, every byte
// for which it could hold; each marked byte is checked in memory order, so a mark too many costs a look.
template <typename MayBe, typename Is>
const char* firstWhere(const char* p, const char* end, MayBe mayBe, Is is) {
    for (; end - p >= 8; p += 8) {
        uint64_t marks = mayBe(eightBytesAt(p));
        if constexpr (std::endian::native == std::endian::little) {
            // The lowest mark is the byte first in memory.
            for (; marks != 0; marks &= marks - 1)
                if (const char* const candidate = p + std::countr_zero(marks) / 8; is(*candidate))
                    return candidate;
        } else if (marks != 0) {
            for (int i = 0; i < 8; ++i)
                if (is(p[i]))
                    return p + i;
        }
    }
    while (p < end && !is(*p))
        ++p;
    return p;
}

// Whether the Size bytes at a and b are the same, for a size of at least eight bytes known when compiling:
// a few loads and no loop.
template <std::size_t Size>
bool sameBytesOf(const char* a, const char* b) {
    static_assert(Size >= 8);
    uint64_t differences = eightBytesAt(a + Size - 8) ^ eightBytesAt(b + Size - 8);
    for (std::size_t i = 0; i + 8 < Size; i += 8)
        differences |= eightBytesAt(a + i) ^ eightBytesAt(b + i);
    return differences == 0;
}

// Whether the size bytes at a and b are the same; keys are short, and a library call would cost more.
inline bool sameBytes(const char* a, const char* b, std::size_t size) {
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    // The last eight bytes may overlap the ones compared before; no branch is taken per word.
    uint64_t differences = eightBytesAt(a + size - 8) ^ eightBytesAt(b + size - 8);
    for (std::size_t i = 0; i + 8 < size; i += 8)
        differences |= eightBytesAt(a + i) ^ eightBytesAt(b + i);
    return differences == 0;
}

} // namespace qv::settings
