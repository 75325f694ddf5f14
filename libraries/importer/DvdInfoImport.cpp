// SPDX-License-Identifier: MIT
#include "DvdInfoImport.h"

#include "DvdInfoFile.h"
#include "StreamInfoText.h"
#include "StreamProbe.h"

#include "platform/ReadOnlyFile.h"

#include <cctype>
#include <numeric>

namespace qv::importer {

namespace {

// Turns a DVD information file into stream information by one of two routes. For a title set, the
// name of its first video object is derived from the path, and if that file opens and probes well,
// its result is the answer. Otherwise the attributes in the head are parsed and translated into
// the struct's fields, and fields they say nothing about keep the values the caller put there.
bool sameLetters(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

void fillFromAttributes(const DvdVideoAttributes& video, MpegInStreamInfo& info) {
    info.width = video.width;
    info.height = video.height;
    // The display aspect spread over the stored picture.
    const int sarWidth = video.aspectX * video.height;
    // For 720 × 576 shown at 16:9 the products are 9216 and 6480, their divisor is 144, and the
    // samples come out as 64:45. The parser's sizes are all above zero, so the divisor is too.
    const int sarHeight = video.aspectY * video.width;
    const int divisor = std::gcd(sarWidth, sarHeight);
    info.sar_width = sarWidth / divisor;
    info.sar_height = sarHeight / divisor;
    if (video.pal) {
        // The film flag does not alter the rate on 625 lines; it only makes the scan progressive
        // below.
        info.frame_rate_num = 25;
        info.frame_rate_den = 1;
        info.pulldown = MPEGIN_PULLDOWN_NONE;
    } else {
        // 525-line film is stored at 23.976 pictures a second and played with 3:2 pulldown.
        info.frame_rate_num = video.film ? 24000 : 30000;
        info.frame_rate_den = 1001;
        info.pulldown = video.film ? MPEGIN_PULLDOWN_3_2 : MPEGIN_PULLDOWN_NONE;
    }
    // Camera material is interlaced; which field comes first only the stream says.
    info.scan = video.film ? MPEGIN_SCAN_PROGRESSIVE : MPEGIN_SCAN_INTERLACED;
    info.chroma_format = MPEGIN_CHROMA_420;
    info.bit_depth_luma = 8;
    info.bit_depth_chroma = 8;
    setText(info.codec, video.mpeg2 ? "mpeg2video" : "mpeg1video");
    setText(info.container, "dvd-ifo");
}

} // namespace

std::string firstVideoObjectBeside(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(start);
    // VTS_nn_0.IFO
    constexpr std::string_view kPattern = "vts_##_0.ifo";
    // Equal lengths let the loop index the name and the pattern together.
    if (name.size() != kPattern.size())
        return {};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool matches = kPattern[i] == '#' ? std::isdigit(static_cast<unsigned char>(name[i])) != 0
                                                : sameLetters(name[i], kPattern[i]);
        if (!matches)
            return {};
    }
    // Index 9 is the first letter of the extension, and it alone decides the new extension's case.
    // The first seven characters are kept as written, so vts_01_0.IFO gives vts_01_1.VOB.
    const bool upper = name[9] == 'I';
    return path.substr(0, start) + name.substr(0, 7) + (upper ? "1.VOB" : "1.vob");
}

int32_t importDvdInfoFile(const std::string& path, std::span<const uint8_t> head, MpegInStreamInfo& info) {
    // What the title set's video object says wins, also over attributes that cannot be parsed.
    if (looksLikeDvdTitleSetInfoFile(head)) {
        const std::string objectPath = firstVideoObjectBeside(path);
        std::string ignored;
        if (const auto object =
                objectPath.empty() ? nullptr : platform::ReadOnlyFile::open(objectPath, ignored)) {
            // The probe fills a copy, so that fields or a reason set by a failed probe do not mix
            // with the attributes used instead.
            MpegInStreamInfo fromStream = info;
            if (probeStream(*object, fromStream) == MPEGIN_OK) {
                info = fromStream;
                return MPEGIN_OK;
            }
        }
    }
    std::string reason;
    const auto video = parseDvdInfoFile(head, reason);
    if (!video) {
        // Reached for a title set only after its video object gave no result, so the reason speaks
        // of the information file.
        setText(info.reason, reason);
        return MPEGIN_ERROR_UNREADABLE;
    }
    fillFromAttributes(*video, info);
    return MPEGIN_OK;
}

} // namespace qv::importer
