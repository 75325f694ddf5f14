// SPDX-License-Identifier: MIT
// The lint of a config file: what the load reads where the file may not say what its writer meant, and
// that what the lint says a value is read as is what the load stores.

#include "settings/ConfigLint.h"
#include "settings/KeySuggestion.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace qv::settings {
namespace {

struct LintCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected; // "line N: message", or the message alone for the whole file
};

std::string shownFinding(const LintFinding& finding) {
    const std::string message = lintMessage(finding);
    return finding.line == 0 ? message : "line " + std::to_string(finding.line) + ": " + message;
}

std::vector<std::string> shownFindings(const std::vector<LintFinding>& findings) {
    std::vector<std::string> shown;
    std::transform(findings.begin(), findings.end(), std::back_inserter(shown), shownFinding);
    return shown;
}

// An ASCII text in UTF-16 with its mark, as PowerShell and TextEdit write it.
std::string utf16(std::string_view ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

const std::vector<LintCase>& lintCases() {
    static const std::vector<LintCase> cases = {
        {"Clean",
         "# mine\n[AVC Settings]\nprofile_id = 3 # High\nframe_rate = 25.0\nlevel_id = 0x29\n"
         "max_frame_size = {1, 2,3}\nintra_y_4x4_scaling_list[16] = {16,255}\n[Other]\nx = y\n",
         {}},
        {"UnknownKeys",
         "[AVC Settings]\nprofile_id = 1\nprofle_id = 3\nBITRATE = 1\nintra_y_4x4_scaling_list = {1}\n"
         "colour = 2\nframe rate = 25\n",
         {"line 3: profle_id is not a setting; did you mean profile_id?",
          "line 4: BITRATE is not a setting; did you mean bit_rate?",
          "line 5: intra_y_4x4_scaling_list is not a setting; did you mean intra_y_4x4_scaling_list[16]?",
          "line 6: colour is not a setting", "line 7: frame is not a setting"}},
        {"KeysInAnotherCaseAreSettings", "[avc settings]\nPROFILE_ID = 3\nQuant_PI = 20\n", {}},
        {"ValuesReadInPart",
         "[AVC Settings]\n\n\n\n\n\n\n\n\n\n\n\n\nbit_rate = 8,000,000\nmax_bit_rate = 25M\nlevel_id = "
         "\"41\"\n"
         "def_horizontal_size = 1 920\nprofile_id = 3;High\nframe_rate = 29.97 fps\nidr_interval = High\n"
         "max_frame_size = {1, x, 3}\nadaptive_quant_strength = {1,2}junk\nseq_scaling_list_present_flag = "
         "1,2\n"
         "quant_pI = 0x\nsearch_range =\nmax_l0_active = 4\t\n",
         {"line 14: bit_rate = 8,000,000 is read as 8", "line 15: max_bit_rate = 25M is read as 25",
          "line 16: level_id = \"41\" is read as 0", "line 17: def_horizontal_size = 1 920 is read as 1",
          "line 18: profile_id = 3;High is read as 3",
          "line 19: frame_rate = 29.97 fps is read as 29.970029970029973",
          "line 20: idr_interval = High is read as 0",
          "line 21: max_frame_size = {1, x, 3} is read as {1,0,3}",
          "line 22: adaptive_quant_strength = {1,2}junk is read as {1,2}",
          "line 23: seq_scaling_list_present_flag = 1,2 is not read: the setting takes a list in braces, "
          "{...}",
          "line 24: quant_pI = 0x is read as 0", "line 25: search_range has no value and is read as 0"}},
        {"DoublesShowAsTheyAreStored",
         "[AVC Settings]\nframe_rate = 25.123456789012345x\n",
         {"line 2: frame_rate = 25.123456789012345x is read as 25.123456789012344"}},
        {"ValuesBeyondTheirFields",
         "[AVC Settings]\nbit_rate = 5000000000\nlevel_id = -3000000000\nframe_rate = 1e999\n"
         "intra_y_4x4_scaling_list[16] = {16, 300, -1}\n"
         "max_frame_size = {1,2,3,4,5,6}\nprofile_id = 2147483647\n",
         {"line 2: bit_rate = 5000000000 does not fit the setting and is read as 2147483647",
          "line 3: level_id = -3000000000 does not fit the setting and is read as -2147483648",
          "line 4: frame_rate = 1e999 does not fit the setting and is read as inf",
          "line 5: intra_y_4x4_scaling_list[16] = {16, 300, -1} does not fit the setting and is read as "
          "{16,44,255}",
          "line 6: max_frame_size = {1,2,3,4,5,6} is read as {1,2,3,4}"}},
        {"KeysGivenTwiceCountWhereTheyFirstStand",
         "[AVC Settings]\nprofile_id = 1\nlevel_id = 40\nPROFILE_ID = 2\n[Other]\nprofile_id = 9\n"
         "[AVC Settings]\nlevel_id = 41\nbit_rate = 8000000\n",
         {"line 4: PROFILE_ID is given again and is not read; the one on line 2 counts",
          "line 7: [AVC Settings] is given again (first on line 1); a save changes only the first one",
          "line 8: level_id is given again and is not read; the one on line 3 counts"}},
        {"NoSection",
         "# settings\nprofile_id = 3\n[Other]\nlevel_id = 4\n",
         {"there is no section [AVC Settings]: no setting is read",
          "line 2: profile_id stands before the section [AVC Settings] and is not read"}},
        {"EmptyFile", "", {"there is no section [AVC Settings]: no setting is read"}},
        {"HeadersThatDifferByBlanks",
         "[ AVC Settings ]\nprofile_id = 3\n[AVCSettings]\n[AVC\tSettings]\n[AVC Settings]\nlevel_id = 4\n",
         {"line 1: [ AVC Settings ] is another section than [AVC Settings]; its keys are not read",
          "line 3: [AVCSettings] is another section than [AVC Settings]; its keys are not read",
          "line 4: [AVC\\x09Settings] is another section than [AVC Settings]; its keys are not read"}},
        {"IndentedHeadersAreEntries",
         "# mine\n  [AVC Settings]\nprofile_id = 3\n\t[Other]\n",
         {"there is no section [AVC Settings]: no setting is read",
          "line 2: [AVC Settings] is not a section header: blanks stand before it",
          "line 3: profile_id stands before the section [AVC Settings] and is not read"}},
        {"Utf8MarkIsSkipped",
         "\xEF\xBB\xBF[AVC Settings]\r\nprofle_id = 3\r\n",
         {"the file is UTF-8 with a byte-order mark: the load reads it as text, and a save writes it back so",
          "line 2: profle_id is not a setting; did you mean profile_id?"}},
        {"Utf16LittleEndian",
         utf16("[AVC Settings]\r\nbit_rate = 8,000,000\r\n", false),
         {"the file is UTF-16 LE with a byte-order mark: the load reads it as text, and a save writes it "
          "back so",
          "line 2: bit_rate = 8,000,000 is read as 8"}},
        {"Utf16BigEndian",
         utf16("[AVC Settings]\nlevel_id = 4.1\n", true),
         {"the file is UTF-16 BE with a byte-order mark: the load reads it as text, and a save writes it "
          "back so",
          "line 2: level_id = 4.1 is read as 4"}},
        {"NotText",
         std::string("[AVC Settings]\nprofile_id = 3\0\n", 31),
         {"the file holds NUL bytes and is not UTF-16: it is not a text file, and a save refuses to replace "
          "it",
          "line 2: profile_id = 3\\x00 is read as 3"}},
        {"LinesEndAsTheReaderEndsThem",
         "[AVC Settings]\r\n\r\nprofle_id = 1\rlevel = 2\r\rlevel_id = x\n",
         {"line 3: profle_id is not a setting; did you mean profile_id?", "line 4: level is not a setting",
          "line 6: level_id = x is read as 0"}},
        {"FileTextIsShownSafely",
         std::string("[AVC Settings]\nprofile_id = 3\x1b[2J\nlevel_id = 9%2\nbit_rate = ") +
             std::string(100, '9') + "\n",
         {"line 2: profile_id = 3\\x1B[2J is read as 3", "line 3: level_id = 9%2 is read as 9",
          "line 4: bit_rate = " + std::string(64, '9') +
              "... does not fit the setting and is read as 2147483647"}},
    };
    return cases;
}

class ConfigLintCase : public ::testing::TestWithParam<LintCase> {};

TEST_P(ConfigLintCase, ListsTheLines) {
    EXPECT_EQ(shownFindings(lintConfigText(GetParam().text)), GetParam().expected);
}

// Every value the lint says is read as something reads back, alone, as exactly what the load stored from
// the file.
TEST_P(ConfigLintCase, ReadAsLoaded) {
    testing::TempFolder folder;
    const std::string path = folder.file("case.cfg");
    std::ofstream(testing::pathFromUtf8(path), std::ios::binary) << GetParam().text;
    ASSERT_EQ(shownFindings(lintConfigFile(path)), GetParam().expected);
    AVCEncoderSettings loaded{};
    ASSERT_EQ(loadSettingsFile(&loaded, path.c_str()), QV_AVC_OK);
    for (const LintFinding& finding : lintConfigFile(path)) {
        std::string readAs;
        if (finding.kind == LintKind::NoValue)
            readAs = finding.arguments[1];
        else if (finding.kind == LintKind::ReadInPart || finding.kind == LintKind::BeyondField)
            readAs = finding.arguments[2];
        else
            continue;
        const auto& keys = settingsKeys();
        const auto row = std::find_if(keys.begin(), keys.end(), [&](const SettingsKey& key) {
            return finding.arguments[0].size() == key.key.size() &&
                   std::equal(key.key.begin(), key.key.end(), finding.arguments[0].begin(),
                              [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        });
        ASSERT_NE(row, keys.end()) << finding.arguments[0];
        const std::string alone = folder.file("alone.cfg");
        std::ofstream(testing::pathFromUtf8(alone), std::ios::binary) << "[AVC Settings]\n"
                                                                      << row->key << " = " << readAs << "\n";
        AVCEncoderSettings readBack{};
        ASSERT_EQ(loadSettingsFile(&readBack, alone.c_str()), QV_AVC_OK);
        const std::size_t size = row->count * (row->type == "dbl" ? 8 : row->type == "byte" ? 1 : 4);
        EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&loaded) + row->offset,
                              reinterpret_cast<const char*>(&readBack) + row->offset, size),
                  0)
            << shownFinding(finding);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ConfigLintCase, ::testing::ValuesIn(lintCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// The line the lint says counts is the one whose value the load stores.
TEST(ConfigLint, AKeyGivenTwiceIsReadWhereTheLintSays) {
    testing::TempFolder folder;
    const std::string path = folder.file("twice.cfg");
    const auto& twice = *std::find_if(lintCases().begin(), lintCases().end(), [](const LintCase& c) {
        return std::string_view(c.name) == "KeysGivenTwiceCountWhereTheyFirstStand";
    });
    std::ofstream(testing::pathFromUtf8(path), std::ios::binary) << twice.text;
    AVCEncoderSettings loaded{};
    ASSERT_EQ(loadSettingsFile(&loaded, path.c_str()), QV_AVC_OK);
    EXPECT_EQ(loaded.profile_id, 1);     // line 2, not line 4 nor the other section's
    EXPECT_EQ(loaded.level_id, 40);      // line 3, not the second run's line 8
    EXPECT_EQ(loaded.bit_rate, 8000000); // a key only the second run gives is read from it
}

TEST(ConfigLint, AFileThatCannotBeReadGivesNothing) {
    testing::TempFolder folder;
    EXPECT_TRUE(lintConfigFile(folder.file("missing.cfg")).empty());
}

TEST(ShownText, KeepsPrintableCharactersAndShowsEveryOtherByteAsItsCode) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain ASCII, ü, 設定, 😀", "plain ASCII, ü, 設定, 😀"},
        {"\x1b[2J\t\x7f", "\\x1B[2J\\x09\\x7F"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xc2\x9b"
         "1m",
         "\\xC2\\x9B1m"}, // a C1 control, as some terminals read it
        {"\x9b"
         "1m\xff",
         "\\x9B1m\\xFF"},                                        // bytes of no character
        {"\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"}, // overlong, surrogate
        {"\xe8\xa8", "\\xE8\\xA8"},                              // a character cut short
        {std::string(63, 'x') + "ü", std::string(63, 'x') + "ü"},
        {std::string(63, 'x') + "üy", std::string(63, 'x') + "ü..."},
        {std::string(70, 'x'), std::string(64, 'x') + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownText(c.text), c.shown) << c.text;
}

TEST(ConfigLint, PlaceholdersAreFilledInOnePass) {
    EXPECT_EQ(fillPlaceholders("%1 = %2 is read as %3", {"a", "%3", "b"}), "a = %3 is read as b");
    EXPECT_EQ(fillPlaceholders("100% of %1", {"x"}), "100% of x");
}

struct Distance {
    const char* a;
    const char* b;
    std::size_t edits;
};

TEST(KeySuggestion, CountsEditsIgnoringCase) {
    for (const Distance& d : {Distance{"profile_id", "PROFILE_ID", 0}, Distance{"profle_id", "profile_id", 1},
                              Distance{"porfile_id", "profile_id", 1}, Distance{"level", "level_id", 3},
                              Distance{"", "abc", 3}, Distance{"kitten", "sitting", 3}})
        EXPECT_EQ(editDistance(d.a, d.b), d.edits) << d.a << " " << d.b;
}

} // namespace
} // namespace qv::settings
