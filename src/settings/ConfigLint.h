/* SPDX-License-Identifier: MIT */
#pragma once
// What the load reads of a config file where the file may not say what its writer meant: unknown keys,
// values read in part or cut to their fields, keys given twice, sections the load does not take for its
// own. The load itself stays silent; hosts show these findings to their users.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::settings {

enum class LintKind : uint8_t {
    NotASetting,     // %1 the key
    NotASettingNear, // %1 the key, %2 the known key nearest to it
    NoValue,         // %1 the key, %2 what it is read as
    NoListValue,     // %1 the key
    ReadInPart,      // %1 the key, %2 the value, %3 what it is read as
    BeyondField,     // %1 the key, %2 the value, %3 what it is read as
    NotAList,        // %1 the key, %2 the value
    GivenAgain,      // %1 the key, %2 the line whose value counts
    OutsideSection,  // %1 the key, %2 the section's name
    OtherSection,    // %1 the header's name, %2 the section's name
    IndentedHeader,  // %1 the header's name
    SectionAgain,    // %1 the header's name, %2 the line of the section's first header
    NoSection,       // %1 the section's name
    MarkedText,      // %1 the encoding the byte-order mark names
    NotText,         // no arguments
};

struct LintFinding {
    std::size_t line = 0; // 1 for the file's first line; 0 for the file as a whole
    LintKind kind = LintKind::NotASetting;
    // The file's own texts among them are shown safely: control characters as \xNN, long ones cut.
    std::vector<std::string> arguments;
};

// The findings of a file's bytes, read as text as the store reads them (see TextEncoding.h): the file's
// own first, then in line order. Lines end as the reader ends them (LF, CR LF or CR), and empty lines
// count.
std::vector<LintFinding> lintConfigText(std::string_view bytes);
// The same for the file as the load reads it; a file that cannot be read gives none (callers say so
// first).
std::vector<LintFinding> lintConfigFile(const std::string& path);

// The kind's message in English, with %1, %2 and %3 standing for its arguments.
std::string_view lintText(LintKind kind);
// The message with its arguments in place, without the line.
std::string lintMessage(const LintFinding& finding);
// Puts the arguments in place of %1 to %9 in one pass, so that an argument's own "%2" stays as it is.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

} // namespace qv::settings
