/* SPDX-License-Identifier: MIT */
#pragma once
// The H.264 standard's default scaling lists (the "Default" matrices), in the order they are transmitted.
// The 4x4 lists serve Y, Cb and Cr alike; the 8x8 lists are luma only.

#include <array>
#include <cstdint>

namespace qv::encoder {

inline constexpr std::array<uint8_t, 16> kDefaultIntra4x4{6,  13, 13, 20, 20, 20, 28, 28,
                                                          28, 28, 32, 32, 32, 37, 37, 42};
inline constexpr std::array<uint8_t, 16> kDefaultInter4x4{10, 14, 14, 20, 20, 20, 24, 24,
                                                          24, 24, 27, 27, 27, 30, 30, 34};
inline constexpr std::array<uint8_t, 64> kDefaultIntra8x8{
    6,  10, 10, 13, 11, 13, 16, 16, 16, 16, 18, 18, 18, 18, 18, 23, 23, 23, 23, 23, 23, 25,
    25, 25, 25, 25, 25, 25, 27, 27, 27, 27, 27, 27, 27, 27, 29, 29, 29, 29, 29, 29, 29, 31,
    31, 31, 31, 31, 31, 33, 33, 33, 33, 33, 36, 36, 36, 36, 38, 38, 38, 40, 40, 42};
inline constexpr std::array<uint8_t, 64> kDefaultInter8x8{
    9,  13, 13, 15, 13, 15, 17, 17, 17, 17, 19, 19, 19, 19, 19, 21, 21, 21, 21, 21, 21, 22,
    22, 22, 22, 22, 22, 22, 24, 24, 24, 24, 24, 24, 24, 24, 25, 25, 25, 25, 25, 25, 25, 27,
    27, 27, 27, 27, 27, 28, 28, 28, 28, 28, 30, 30, 30, 30, 32, 32, 32, 33, 33, 35};

} // namespace qv::encoder
