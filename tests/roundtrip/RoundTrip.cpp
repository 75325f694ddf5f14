// SPDX-License-Identifier: MIT
#include "roundtrip/RoundTrip.h"

#include <regex>
#include <sstream>

namespace qv::testing {

// Runs the avcconfig program from QV_BIN_DIR for the round-trip tests and picks values and x264
// messages out of the text it prints. Each run is given the test's own scratch folder, and
// makeConfig comes before an encode or verify, since both pass config() to the program.
ProgramResult RoundTrip::avcconfig(const std::vector<std::string>& arguments) const {
    static const std::string kProgram = std::string(QV_BIN_DIR) + "/" + programFile("avcconfig");
    return runProgram(kProgram, arguments, scratch_);
}

bool RoundTrip::makeConfig(const std::string& preset, bool pal,
                           const std::vector<std::string>& changes) const {
    std::vector<std::string> arguments{"new", config(), "--preset", preset};
    if (pal)
        arguments.emplace_back("--pal");
    const auto made = avcconfig(arguments);
    EXPECT_EQ(made.status, 0) << made.out << made.err;
    // With no changes the preset's file is already complete; after a failed "new" there is no
    // point in running "set".
    if (made.status != 0 || changes.empty())
        return made.status == 0;
    arguments = {"set", config()};
    arguments.insert(arguments.end(), changes.begin(), changes.end());
    const auto changed = avcconfig(arguments);
    EXPECT_EQ(changed.status, 0) << changed.out << changed.err;
    return changed.status == 0;
}

// Square brackets in the key are escaped, so "a[0]" matches literally and not as a character
// class. The first matching line wins, and its value ends at the first space or line break.
std::string RoundTrip::valueOf(const std::string& output, const std::string& key) {
    // verify lists what no key of the record holds indented under the keys.
    const std::regex line("(^|\n) *" + std::regex_replace(key, std::regex(R"([\[\]])"), R"(\$&)") +
                          " += ([^ \n]+)");
    std::smatch match;
    // Group 1 is the line start, so the value is group 2.
    return std::regex_search(output, match, line) ? match[2].str() : "";
}

std::vector<std::string> RoundTrip::x264Lines(const std::string& messages) {
    std::vector<std::string> lines;
    std::istringstream text(messages);
    for (std::string line; std::getline(text, line);)
        if (line.starts_with("warning: x264: ") || line.starts_with("error: x264: "))
            lines.push_back(line);
    return lines;
}

} // namespace qv::testing
