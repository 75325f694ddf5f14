/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder library's video types (presets): name and id. Ids 25 and 26 have no name.

#include <array>
#include <string_view>

namespace qv::settings {

struct VideoType {
    std::string_view name;
    int id;
};

inline constexpr std::array<VideoType, 27> kVideoTypes{{
    {"H264_BASELINE", 0},
    {"H264_CIF", 1},
    {"H264_MAIN", 2},
    {"H264_SVCD", 3},
    {"H264_D1", 4},
    {"H264_HIGH", 5},
    {"H264_DVD", 6},
    {"H264_HD_DVD", 7},
    {"H264_BD", 8},
    {"H264_BD_HDMV", 9},
    {"H264_PSP", 10},
    {"H264_HDTV_720p", 11},
    {"H264_HDTV_1080i", 12},
    {"H264_iPOD", 13},
    {"H264_AVCHD", 14},
    {"H264_iPOD_640x480", 15},
    {"H264_1SEG", 16},
    {"H264_INTRA_HIGH_10", 17},
    {"H264_INTRA_CLASS_50", 18},
    {"H264_INTRA_CLASS_100", 19},
    {"H264_PSP_480x270", 20},
    {"H264_PSP_640x480", 21},
    {"H264_DIVX", 22},
    {"H264_FLASH_LOWRES", 23},
    {"H264_FLASH_HIGHRES", 24},
    {"H264_LAST_H264_TYPE", 27},
    {"H264_HD_DVD_BD_MV", 64},
}};

// The id of a video type name, or -1 when there is none of that name.
constexpr int videoTypeId(std::string_view name) {
    for (const auto& type : kVideoTypes)
        if (type.name == name)
            return type.id;
    return -1;
}

// The name of a video type id, or an empty view when the id has no name.
constexpr std::string_view videoTypeName(int id) {
    for (const auto& type : kVideoTypes)
        if (type.id == id)
            return type.name;
    return {};
}

} // namespace qv::settings
