// SPDX-License-Identifier: MIT
// Arbitrary bytes as an H.264 stream: the splitter and every parser either read them or give an error in
// words, never read past what they were given, and keep the summary within its own bounds. The bytes are
// fed in pieces whose sizes come from the input, so that start codes fall across the pieces' edges.

#include "StreamReader.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 64;
    // A copy of exactly the given length, so that the address sanitizer sees any read beyond it.
    const std::vector<uint8_t> bytes(data + 1, data + size);
    qv::h264::StreamReader reader([](const qv::h264::NalReport& nal) {
        if (!nal.status->ok && nal.status->message.empty())
            std::abort();
    });
    for (size_t at = 0; at < bytes.size(); at += piece)
        reader.feed(std::span<const uint8_t>(bytes).subspan(at, std::min(piece, bytes.size() - at)));
    reader.finish();
    const auto& summary = reader.summary();
    const bool consistent =
        summary.bytes == bytes.size() && (summary.errors == 0) == summary.firstError.empty() &&
        summary.idrFrames <= summary.intraFrames && summary.intraFrames <= summary.frames &&
        summary.sps.maxNumRefFrames <= 16 && summary.sps.vui.nalHrd.cpbCount <= 32 &&
        (!summary.hasPicture || (summary.sps.displayWidth() > 0 && summary.sps.displayHeight() > 0));
    if (!consistent)
        std::abort();
    return 0;
}
