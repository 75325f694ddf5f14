/* SPDX-License-Identifier: MIT */
#pragma once
// The codes the record's choice fields hold, each named once: the choice lists pair them with their
// texts, and the presets, the check, the encoding and the stream readers compare against them.

#include <cstdint>

namespace qv::settings::codes {

// profile_id
inline constexpr int32_t kBaseline = 0;
inline constexpr int32_t kMain = 1;
inline constexpr int32_t kExtended = 2;
inline constexpr int32_t kHigh = 3;
inline constexpr int32_t kHigh10 = 4;
inline constexpr int32_t kHigh422 = 5;
inline constexpr int32_t kHigh444 = 6;

// chroma_format
inline constexpr int32_t kMonochrome = 1;
inline constexpr int32_t k420 = 2;
inline constexpr int32_t k422 = 3;
inline constexpr int32_t k444 = 4;

// entropy_coding_mode
inline constexpr int32_t kCavlc = 0;
inline constexpr int32_t kCabac = 1;

// interlace_mode
inline constexpr int32_t kProgressive = 0;
inline constexpr int32_t kInterlaced = 1;
inline constexpr int32_t kMbaff = 2;

// video_pulldown_flag; 3 is no pattern
inline constexpr int32_t kPulldownOff = 0;
inline constexpr int32_t kPulldown23 = 1;
inline constexpr int32_t kPulldown32 = 2;
inline constexpr int32_t kPulldown23Progressive = 4;
inline constexpr int32_t kPulldown32Progressive = 5;
inline constexpr int32_t kPulldownAuto = 6;
inline constexpr int32_t kPulldown22 = 7;
inline constexpr int32_t kPulldown33 = 8;

} // namespace qv::settings::codes
