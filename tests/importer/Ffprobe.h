/* SPDX-License-Identifier: MIT */
#pragma once
// What ffprobe, an independent reader, says about the first video stream of a file and its container:
// the scalar members of its JSON output, by name.

#include <map>
#include <string>

namespace qv::testing {

// Members of the stream object (width, height, avg_frame_rate, sample_aspect_ratio, field_order,
// pix_fmt, codec_name) and of the format object, prefixed "format." (format_name, duration, bit_rate).
std::map<std::string, std::string> ffprobeVideo(const std::string& path);

// Every scalar member of the first video stream as `ffprobe -show_streams` gives it (profile, level,
// r_frame_rate and the rest).
std::map<std::string, std::string> ffprobeVideoStream(const std::string& path);

} // namespace qv::testing
