/* SPDX-License-Identifier: MIT */
#pragma once
// A DVD's information file (.ifo): the video attributes of the video manager (VIDEO_TS.IFO) or of a
// title set (VTS_nn_0.IFO). The file is read as untrusted bytes; nothing beyond its first sectors is used.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qv::importer {

struct DvdVideoAttributes {
    bool titleSet = false; // a title set's file rather than the video manager's
    bool mpeg2 = true;
    bool pal = false; // 625 lines at 50 fields rather than 525 at 59.94
    int width = 0;
    int height = 0;
    int aspectX = 4; // display aspect ratio
    int aspectY = 3;
    bool film = false; // film source rather than camera
};

// Bytes at the start of the file that the parser needs.
inline constexpr std::size_t kDvdInfoHeadSize = 0x202;

// True when `head` starts like a DVD information file.
bool looksLikeDvdInfoFile(std::span<const uint8_t> head);

// True when `head` starts like a title set's information file.
bool looksLikeDvdTitleSetInfoFile(std::span<const uint8_t> head);

// The video attributes in `head` (the first kDvdInfoHeadSize bytes or fewer), or nothing with a reason.
std::optional<DvdVideoAttributes> parseDvdInfoFile(std::span<const uint8_t> head, std::string& reason);

} // namespace qv::importer
