// SPDX-License-Identifier: MIT
// The key table's explanations: every key has one, and the facts a reader sees come from it.

#include "settings/ControlNames.h"
#include "settings/FieldMeanings.h"
#include "settings/KeyFacts.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qv::settings::keyFacts;
using qv::settings::keyOfControl;
using qv::settings::settingsKeys;

// Checks the settings key table and the texts derived from it: facts, code names and control
// names. The helper row finds a key's entry by linear search and throws for an unknown key, so a
// misspelt key in a test fails it instead of comparing nothing. The helper factsText builds on row
// and turns the facts into one string for comparison. The other tests walk the whole table, or
// compare single lookups with literal texts, so a change of the table's wording has to be repeated
// here.
const qv::settings::SettingsKey& row(std::string_view key) {
    for (const auto& candidate : settingsKeys())
        if (candidate.key == key)
            return candidate;
    throw std::out_of_range(std::string(key));
}

// Joins the facts as "name: text" lines in the order keyFacts returns them, so a missing, added or
// reordered fact changes the string and fails the comparison.
std::string factsText(std::string_view key) {
    std::string text;
    for (const auto& fact : keyFacts(row(key)))
        text += std::string(fact.name) + ": " + fact.text + "\n";
    return text;
}

TEST(KeyFacts, EveryKeyIsExplainedAndItsControlsLeadBackToIt) {
    // The count is pinned: adding or removing a key means changing this number too.
    ASSERT_EQ(settingsKeys().size(), 133u);
    for (const auto& key : settingsKeys()) {
        EXPECT_FALSE(key.meaning.empty()) << key.key;
        for (const std::string_view control : qv::settings::controlsOf(key)) {
            // The lookup gives one key per control, so a control listed under two keys fails here
            // for one of them.
            EXPECT_EQ(keyOfControl(control), key.key) << control;
            EXPECT_NE(qv::settings::controlName(control, qv::settings::NameLanguage::Japanese), std::nullopt)
                << control << " has no translation";
        }
    }
    for (const auto& field : qv::settings::codedFields())
        EXPECT_EQ(row(field.key).range, "") << field.key << ": its codes are its range";
    // A control name that belongs to no key gives no value, not some default key.
    EXPECT_EQ(keyOfControl("Keep Aspect Ratio"), std::nullopt);
    // Every translated name is of a control the table names, so none is left over when a control goes.
    for (const auto& name : qv::settings::controlNames())
        EXPECT_NE(keyOfControl(name.english), std::nullopt) << name.english;
}

TEST(KeyFacts, NameTypeUnitRangeCodesControlAndMeaning) {
    const struct {
        std::string_view key;
        std::string facts;
    } cases[] = {
        {"search_range",
         "type: int32\nunit: pixels\nrange: -2147483648 to 2147483647\ndialog: Motion Search\n"
         "meaning: the motion search range\n"},
        {"interlace_mode", "type: int32\ncodes: 0 Progressive, 1 Interlaced, 2 MBAFF\ndialog: Interlace\n"
                           "meaning: the picture structure\n"},
        {"vcsd_mode", "type: int32\nrange: 0 or 1\ndialog: Scene Detection\n"
                      "meaning: scene change detection on or off\n"},
        {"air_mode", "type: int32\nrange: -2147483648 to 2147483647\n"
                     "meaning: kept for the encoder library; the dialog does not show it\n"},
        {"frame_rate",
         "type: double\nunit: frames per second\nrange: any finite number\ndialog: Frame Rate\n"
         "meaning: the frame rate; a load snaps one near 23.976, 29.97 or 59.94 to 24, 30 or 60 "
         "divided by 1.001\n"},
        {"intra_y_8x8_scaling_list[16]",
         "type: uint8[64]\nrange: 0 to 255\n"
         "meaning: kept for the encoder library; the dialog does not show it\n"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(factsText(expected.key), expected.facts);
    EXPECT_EQ(keyOfControl("Br Size"), "max_frame_size");
}

TEST(KeyFacts, CodeNamesReadBackCaseBlind) {
    EXPECT_EQ(qv::settings::codeOfName("profile_id", "high"), 3);
    EXPECT_EQ(qv::settings::codeOfName("level_id", "4.1"), 41);
    EXPECT_EQ(qv::settings::codeOfName("chroma_format", "4:2:2"), 3);
    EXPECT_EQ(qv::settings::codeOfName("profile_id", "Higher"), std::nullopt);
    // "High" is a name of profile_id, code 3 above; names are looked up within the given key, and
    // search_range has no codes.
    EXPECT_EQ(qv::settings::codeOfName("search_range", "High"), std::nullopt);
}

// The pages list the bitrate modes out of code order; beside the key they are listed by code, as are the
// codes of every other coded key.
TEST(KeyFacts, CodesAreListedByCode) {
    EXPECT_EQ(qv::settings::codesText("bit_rate_mode"),
              "0 Constant Bitrate, 1 Const. Quality - Constant Quantizer, 2 Variable Bitrate, "
              "3 Const. Quality - Average Quantizer");
    // Codes may have gaps: 3 is absent here, so a code must not be taken for a position in the
    // list.
    EXPECT_EQ(qv::settings::codesText("video_pulldown_flag"),
              "0 Off, 1 2:3, 2 3:2, 4 2:3 P, 5 3:2 P, 6 Auto, 7 2:2, 8 3:3");
    for (const auto& field : qv::settings::codedFields())
        EXPECT_TRUE(std::is_sorted(field.names.begin(), field.names.end(), [](const auto& a, const auto& b) {
            return a.code < b.code;
        })) << field.key;
}

} // namespace
