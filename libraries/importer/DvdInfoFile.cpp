// SPDX-License-Identifier: MIT
#include "DvdInfoFile.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv::importer {

namespace {

// Recognises a DVD information file by its opening bytes and decodes its two bytes of video
// attributes. Both recognisers and the parser rest on one prefix test, and in the parser the magic
// that matched also picks the offset at which the attributes are read. The parser gives either a
// full set of attributes or nothing and a reason text.
constexpr std::string_view kManagerMagic = "DVDVIDEO-VMG";
constexpr std::string_view kTitleSetMagic = "DVDVIDEO-VTS";

// Where the two bytes of video attributes lie: the manager's menus, and a title set's titles.
constexpr std::size_t kManagerVideoAttributes = 0x100;
// The second attribute byte lies at 0x201, so kDvdInfoHeadSize (0x202) just covers it; moving this
// offset up means raising that size too.
constexpr std::size_t kTitleSetVideoAttributes = 0x200;

struct PictureSize {
    int width;
    int ntscHeight;
    int palHeight;
};

// Indexed by the attributes' picture size code.
constexpr std::array<PictureSize, 4> kPictureSizes{{
    {720, 480, 576},
    {704, 480, 576},
    {352, 480, 576},
    {352, 240, 288},
}};

// The length is tested first because std::equal reads as many bytes as the magic has; a shorter or
// empty span is simply no match.
bool startsWith(std::span<const uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
                                                      [](char a, uint8_t b) { return uint8_t(a) == b; });
}

} // namespace

bool looksLikeDvdInfoFile(std::span<const uint8_t> head) {
    return startsWith(head, kManagerMagic) || startsWith(head, kTitleSetMagic);
}

bool looksLikeDvdTitleSetInfoFile(std::span<const uint8_t> head) {
    return startsWith(head, kTitleSetMagic);
}

std::optional<DvdVideoAttributes> parseDvdInfoFile(std::span<const uint8_t> head, std::string& reason) {
    DvdVideoAttributes video;
    if (startsWith(head, kTitleSetMagic)) {
        video.titleSet = true;
    } else if (!startsWith(head, kManagerMagic)) {
        reason = "not a DVD information file";
        return std::nullopt;
    }
    const std::size_t at = video.titleSet ? kTitleSetVideoAttributes : kManagerVideoAttributes;
    // A manager's file gets by with 0x102 bytes, while a title set's needs 0x202.
    if (head.size() < at + 2) {
        reason = "the DVD information file is truncated";
        return std::nullopt;
    }
    // First byte: coding (2 bits), standard (2), display aspect (2), permitted display modes (2).
    // Second byte: closed captions (2), reserved (1), bit rate mode (1), picture size (2), letterbox (1),
    // film mode (1).
    const unsigned first = head[at];
    const unsigned second = head[at + 1];
    // For example, a first byte of 0x5C gives coding 1, standard 1 and aspect 3: MPEG-2, 625
    // lines, 16:9.
    const unsigned coding = first >> 6;
    const unsigned standard = (first >> 4) & 3u;
    const unsigned aspect = (first >> 2) & 3u;
    if (coding > 1) {
        reason = "the DVD information file names an unknown video coding";
        return std::nullopt;
    }
    if (standard > 1) {
        reason = "the DVD information file names an unknown television standard";
        return std::nullopt;
    }
    // Only codes 0 (4:3) and 3 (16:9) pass, which lets the choices below treat whatever is not 3
    // as 4:3.
    if (aspect != 0 && aspect != 3) {
        reason = "the DVD information file names an unknown display aspect ratio";
        return std::nullopt;
    }
    video.mpeg2 = coding == 1;
    video.pal = standard == 1;
    video.aspectX = aspect == 3 ? 16 : 4;
    video.aspectY = aspect == 3 ? 9 : 3;
    // The mask keeps the index within the table's four rows: a second byte of 0x0D picks row 3,
    // 352 wide, and sets the film bit.
    const PictureSize& size = kPictureSizes[(second >> 2) & 3u];
    video.width = size.width;
    video.height = video.pal ? size.palHeight : size.ntscHeight;
    video.film = (second & 1u) != 0;
    return video;
}

} // namespace qv::importer
