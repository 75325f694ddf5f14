// SPDX-License-Identifier: MIT
#include "importer/Ffprobe.h"

#include "support/RunProgram.h"

#include <regex>

namespace qv::testing {
namespace {

// The scalar members of ffprobe's JSON output; those of the format object prefixed "format.".
std::map<std::string, std::string> ffprobeMembers(const std::vector<std::string>& arguments) {
    const TempFolder scratch;
    const std::string json = runProgram("ffprobe", arguments, scratch).out;
    // ffprobe writes one member a line; the format object comes after the streams.
    std::map<std::string, std::string> members;
    const std::size_t formatStart = json.find("\"format\"");
    static const std::regex member(R"re("(\w+)": (?:"([^"\n]*)"|([^",\n]*)),?\n)re");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), member); it != std::sregex_iterator();
         ++it) {
        const bool inFormat =
            formatStart != std::string::npos && static_cast<std::size_t>(it->position()) > formatStart;
        members[(inFormat ? "format." : "") + (*it)[1].str()] = (*it)[2].str() + (*it)[3].str();
    }
    return members;
}

} // namespace

std::map<std::string, std::string> ffprobeVideo(const std::string& path) {
    return ffprobeMembers({"-v", "error", "-select_streams", "v:0", "-show_entries",
                           "stream=codec_name,width,height,avg_frame_rate,sample_aspect_ratio,"
                           "field_order,pix_fmt:format=format_name,duration,bit_rate",
                           "-of", "json", path});
}

std::map<std::string, std::string> ffprobeVideoStream(const std::string& path) {
    return ffprobeMembers({"-v", "error", "-select_streams", "v:0", "-show_streams", "-of", "json", path});
}

} // namespace qv::testing
