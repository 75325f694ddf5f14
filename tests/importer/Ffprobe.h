#pragma once
// What ffprobe, an independent reader, says about the first video stream of a file and its container:
// the scalar members of its JSON output, by name.

#include <map>
#include <string>

namespace qv::testing {

// Members of the stream object (width, height, avg_frame_rate, sample_aspect_ratio, field_order,
// pix_fmt, codec_name) and of the format object, prefixed "format." (format_name, duration, bit_rate).
std::map<std::string, std::string> ffprobeVideo(const std::string& path);

} // namespace qv::testing
