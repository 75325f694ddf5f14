/* SPDX-License-Identifier: MIT */
#pragma once
// The bytes of an H.264 stream handed to the header reader: a raw stream (Annex B) read directly, a
// muxed one demuxed by the media library, which is loaded only then.

#include "h264reader/StreamReader.h"

#include <string>

namespace avcconfig {

struct StreamSource {
    bool raw = false;
    std::string container; // the demuxer's name for a muxed stream
};

// Reads the whole stream at `path` into `reader` (and finishes it); false, with the reason on stderr, when
// the file cannot be read or holds no H.264 stream the media library can give.
bool readStreamBytes(const std::string& path, qv::h264::StreamReader& reader, StreamSource& source);

} // namespace avcconfig
