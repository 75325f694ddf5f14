// SPDX-License-Identifier: MIT
// The reader against an outside oracle: FFmpeg's trace_headers bitstream filter logs every syntax element
// of every NAL unit it reads; each element our reader gives must be there with the same value.

#include "StreamFiles.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using qv::h264::TracedElement;

// Compares the H.264 reader with FFmpeg, stream by stream. One side feeds the file to the reader
// and keeps the elements reported for each NAL unit; the other runs ffmpeg on the same file and
// rebuilds such lists from its log. The two are then matched by position, so both must see the
// same units in the same order. SEI units may have gaps on the reader's side, while other units
// must match element for element.
struct OracleNal {
    std::vector<TracedElement> elements;
};

// Elements of the syntax that carry no information the reader keeps: trailing and alignment bits, and the
// bytes of SEI payloads it skips.
bool isFiller(const std::string& name) {
    // Matched at the start of the name only, so a subscript after it does not matter. For the same
    // reason reserved_payload_extension needs its own entry beside payload_extension.
    static const char* const kPrefixes[] = {"rbsp_",
                                            "bit_equal_to_",
                                            "cabac_alignment_one_bit",
                                            "uuid_iso_iec_11578",
                                            "user_data_payload_byte",
                                            "payload_extension",
                                            "reserved_payload_extension"};
    for (const char* prefix : kPrefixes)
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The NAL units of the stream's packets as trace_headers logs them (the extradata, which repeats the first
// parameter sets, left out).
std::vector<OracleNal> traceHeaders(const std::string& path) {
    qv::testing::TempFolder scratch;
    // The stream is copied and not decoded, and the output is discarded. What counts is the log,
    // which ffmpeg writes to standard error.
    const auto result = qv::testing::runProgram(
        "ffmpeg",
        {"-nostdin", "-hide_banner", "-i", path, "-c", "copy", "-bsf:v", "trace_headers", "-f", "null", "-"},
        scratch);
    EXPECT_EQ(result.status, 0) << result.err;
    // Takes the name and the decimal value from a line such as "[trace_headers @ 0x55d0] 3
    // nal_unit_type 00111 = 7", here nal_unit_type and 7. The number before the name is a bit
    // position and is ignored, as are lines of any other form.
    static const std::regex kElement(R"(^\[trace_headers @ [0-9a-fx]+\] \d+\s+(\S+)\s+[01]* = (-?\d+)$)");
    std::vector<OracleNal> nals;
    bool inExtradata = false;
    std::istringstream lines(result.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] Extradata") != std::string::npos)
            inExtradata = true;
        // The next packet's heading ends the extradata; without this the rest of the log would be
        // dropped.
        if (line.find("] Packet:") != std::string::npos)
            inExtradata = false;
        std::smatch match;
        if (inExtradata || !std::regex_match(line, match, kElement))
            continue;
        // This bit is the first element of every NAL unit, so it opens a new list, and is then
        // stored in it like other elements.
        if (match[1] == "forbidden_zero_bit")
            nals.emplace_back();
        // Elements logged before the first NAL unit have no list to go to; back() on an empty
        // vector would be undefined.
        if (!nals.empty() && !isFiller(match[1]))
            nals.back().elements.push_back({match[1], std::stoll(match[2])});
    }
    return nals;
}

// Gives one indented line per element, for failure messages.
std::string describe(const std::vector<TracedElement>& elements) {
    std::string text;
    for (const auto& element : elements)
        text += "  " + element.name + " = " + std::to_string(element.value) + "\n";
    return text;
}

class OracleTest : public ::testing::TestWithParam<const char*> {};

// The pieces of 1000 bytes make the reader carry its state across the edges between them.
TEST_P(OracleTest, AgreesWithTraceHeaders) {
    const std::string name = GetParam();
    std::vector<std::vector<TracedElement>> ours;
    std::vector<int> types;
    const auto summary =
        qv::testing::summaryOf(qv::testing::streamBytes(name), 1000, [&](const qv::h264::NalReport& nal) {
            // Copied, because the comparison happens after the reader has finished.
            ours.push_back(*nal.elements);
            types.push_back(nal.header.type);
            EXPECT_TRUE(nal.status->ok) << name << ": " << nal.status->message;
        });
    EXPECT_EQ(summary.errors, 0u) << summary.firstError;
    const std::vector<OracleNal> theirs = traceHeaders(qv::testing::streamPath(name));
    // Must stop the test here: the loop indexes both lists with the same n, and one unit too many
    // would shift all that follow.
    ASSERT_EQ(ours.size(), theirs.size()) << name;
    size_t compared = 0;
    for (size_t n = 0; n < ours.size(); ++n) {
        const auto& mine = ours[n];
        const auto& oracle = theirs[n].elements;
        const std::string where = name + ", NAL unit " + std::to_string(n) + " of type " +
                                  std::to_string(types[n]) + "\nours:\n" + describe(mine) +
                                  "trace_headers:\n" + describe(oracle);
        // Type 6 is supplemental enhancement information (SEI).
        const bool sei = types[n] == 6;
        if (!sei) {
            // Parameter sets, delimiters and slice headers: every element, nothing more and nothing less.
            ASSERT_EQ(mine.size(), oracle.size()) << where;
        }
        // The position in the oracle's list only moves forward, so order counts too. If the oracle
        // has a, b, c, d and the reader gives b, d, then a and c are passed over. A name that is
        // not found runs the position to the end, which the first assertion catches before the
        // list is indexed.
        size_t at = 0;
        for (const auto& element : mine) {
            // SEI: the messages the reader skips leave gaps.
            while (sei && at < oracle.size() && oracle[at].name != element.name)
                ++at;
            ASSERT_LT(at, oracle.size()) << element.name << " missing: " << where;
            ASSERT_EQ(element.name, oracle[at].name) << where;
            ASSERT_EQ(element.value, oracle[at].value) << element.name << ": " << where;
            ++at;
            ++compared;
        }
    }
    // Two empty lists would agree as well; this makes sure that something was compared.
    EXPECT_GT(compared, 100u);
}

INSTANTIATE_TEST_SUITE_P(Streams, OracleTest,
                         ::testing::Values("baseline-cavlc.264", "main-cabac.264", "high-no8x8.264",
                                           "high-8x8.264", "pyramid-strict.264", "slices.264", "hrd-cbr.264",
                                           "hrd-vbr.264", "mbaff-tff.264", "mbaff-bff.264",
                                           "high422-10bit.264", "high444.264", "vui-colour.264",
                                           "sar-extended.264", "pic-struct.264", "scaling-lists.264",
                                           "cropped.264", "intra-refresh.264", "rgb-444.264", "pulldown.264",
                                           "weighted-deblock.264", "no-deblock.264"),
                         [](const auto& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "high-8x8.264" becomes "high_8x8_264".
                             std::string name = param.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
