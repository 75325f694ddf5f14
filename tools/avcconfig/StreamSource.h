/* SPDX-License-Identifier: MIT */
#pragma once
// Video files as a source of picture settings: the --from option of new and set, and the probe command.

#include "Commands.h"

#include "companions/StreamImporter.h"

#include <optional>
#include <string>

namespace avcconfig {

// Reads the video file at `path` through the importer library (loaded when it is not yet); a missing
// library or a file that is no readable video stream is reported on stderr.
std::optional<qv::companions::StreamReading> readStreamFile(const std::string& path);

// True for a stream of 25 or 50 frames a second, which takes a preset's PAL variant.
bool hasPalRate(const MpegInStreamInfo& info);

} // namespace avcconfig
