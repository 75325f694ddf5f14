// SPDX-License-Identifier: MIT
// The README's table of how x264 codes each field is the library's own table, written out: a change to
// either shows here, with the table as it should stand.

#include "X264Mapping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Keeps the README's field table equal to the one the library holds. The test cuts out the text
// between two markers, builds the same table afresh from fieldMappings(), and compares them byte
// for byte. On a difference it saves the built table to a file and fails with its path.
constexpr const char* kBegin = "<!-- field table: begin -->\n";
constexpr const char* kEnd = "<!-- field table: end -->\n";

// Any kind without a case of its own reads as "no effect", so a new kind needs one here.
const char* kindName(int kind) {
    switch (kind) {
    case QV_ENC_FIELD_MAPPED:
        return "mapped";
    case QV_ENC_FIELD_SUBSTITUTED:
        return "substituted";
    case QV_ENC_FIELD_REFUSED:
        return "refused";
    default:
        return "no effect";
    }
}

std::string markdownTable() {
    std::ostringstream table;
    table << "| Field | x264 parameter | Note |\n|---|---|---|\n";
    for (const auto& mapping : qv::encoder::fieldMappings()) {
        table << "| `" << mapping.key << "` | " << mapping.parameter << " | " << kindName(mapping.usual.kind)
              << ": " << mapping.usual.note;
        // Slots in otherwise may be null and are skipped.
        for (const auto* other : mapping.otherwise)
            if (other)
                table << "; for some values " << kindName(other->kind) << ": " << other->note;
        table << " |\n";
    }
    return table.str();
}

TEST(FieldTableReadme, TheReadmeHoldsTheLibrarysTable) {
    std::ifstream file(QV_SOURCE_DIR "/README.md");
    ASSERT_TRUE(file) << "no README.md";
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    const size_t begin = readme.find(kBegin);
    const size_t end = readme.find(kEnd);
    ASSERT_NE(begin, std::string::npos) << "no " << kBegin;
    ASSERT_NE(end, std::string::npos) << "no " << kEnd;
    // Both markers end in a newline, so the slice runs from the table's header to its last
    // newline.
    const std::string written =
        readme.substr(begin + std::string(kBegin).size(), end - begin - std::string(kBegin).size());
    const std::string expected = markdownTable();
    if (written != expected) {
        const std::string path = std::string(QV_BIN_DIR) + "/../x264-field-table.md";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the failure names it.
        std::ofstream(path) << expected;
        FAIL() << "the README's field table differs from the library's; the table as it should stand is in "
               << path;
    }
}

} // namespace
