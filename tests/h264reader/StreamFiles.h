/* SPDX-License-Identifier: MIT */
#pragma once
// The streams the fixture makes (make_streams.sh), and reading one whole through the reader.

#include "StreamReader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qv::testing {

inline std::string streamPath(const std::string& name) {
    return std::string(QV_TEST_STREAMS) + "/" + name;
}

inline std::vector<uint8_t> streamBytes(const std::string& name) {
    std::ifstream in(streamPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the bytes in pieces of `piece` bytes, so that start codes fall across the pieces' edges.
inline h264::StreamSummary summaryOf(const std::vector<uint8_t>& bytes, size_t piece = 4096,
                                     h264::StreamReader::Observer observer = {}) {
    h264::StreamReader reader(std::move(observer));
    for (size_t at = 0; at < bytes.size(); at += piece)
        reader.feed(std::span<const uint8_t>(bytes).subspan(at, std::min(piece, bytes.size() - at)));
    reader.finish();
    return reader.summary();
}

} // namespace qv::testing
