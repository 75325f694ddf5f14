/* SPDX-License-Identifier: MIT */
#pragma once
// The importer library's two functions, typed, and one reading of a video file through them.

#include "qv_config_avc/qv_mpegin.h"

#include <optional>
#include <string>

namespace qv::companions {

struct StreamReading {
    int32_t result = MPEGIN_ERROR_ARGUMENT; // MPEGIN_OK or an MPEGIN_ERROR_* code
    MpegInStreamInfo info{};

    bool ok() const { return result == MPEGIN_OK; }
    // The importer's reason, or a general one when it gave none.
    std::string reason() const;
};

class StreamImporter {
public:
    // The functions the loader resolved; nothing unless both are.
    static std::optional<StreamImporter> fromLoadedLibrary();

    // Reads the first video stream of the file at `path` (UTF-8).
    StreamReading read(const std::string& path) const;

private:
    StreamImporter(MpegInInfoInitFn init, MpegInGetInfoFn getInfo) : init_(init), getInfo_(getInfo) {}

    MpegInInfoInitFn init_;
    MpegInGetInfoFn getInfo_;
};

} // namespace qv::companions
