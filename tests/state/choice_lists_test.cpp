// SPDX-License-Identifier: MIT
// The choice lists, name tables and state lookups that the dialog's conversions rely on.

#include "settings/FieldMeanings.h"
#include "state/ChoiceLists.h"
#include "state/ConfigState.h"
#include "state/NameTables.h"

#include <gtest/gtest.h>

using namespace qv::state;

// A state holds one entry per key, and a key it lacks still reads as an entry: enabled, with an
// invalid value.
TEST(ConfigState, MissingKeyReadsAsEnabledDefaultEntry) {
    ConfigState state;
    state.insert("Slices", 4, false);
    // Inserting a key again replaces its entry, so the size stays 1 and the value reads 5, not 4.
    state.insert("Slices", 5, false);
    EXPECT_EQ(state.size(), 1);
    EXPECT_EQ(state.entry("Slices"), ConfigEntry(5, false));
    EXPECT_FALSE(state.entry("Threads").value.isValid());
    EXPECT_TRUE(state.entry("Threads").enabled);
    EXPECT_EQ(state.value("Threads", 9), QVariant(9));
    // Keys are compared with case.
    EXPECT_FALSE(state.contains("slices"));
}

// A choice's code is not its position: "Variable Bitrate" stands at index 1 but has code 2, and
// code 1 belongs to another text. An index stored as a code would select the wrong mode.
TEST(ChoiceLists, CodesFollowTheListsNotTheirOrder) {
    const QStringList modes = bitrateModeList().texts();
    EXPECT_EQ(modes.at(1), "Variable Bitrate");
    EXPECT_EQ(bitrateModeList().textOf(2, modes), "Variable Bitrate");
    EXPECT_EQ(bitrateModeList().codeOf("Const. Quality - Constant Quantizer", modes), 1);
    // The pulldown codes have a gap: 3 gives an empty text, while "2:3 P" is 4.
    EXPECT_EQ(pulldownList().textOf(3, pulldownList().texts()), QString());
    EXPECT_EQ(pulldownList().codeOf("2:3 P", pulldownList().texts()), 4);
    EXPECT_EQ(chromaFormatList().codeOf("4:0:0", chromaFormatList().texts()), 1);
    // Texts match with case, and a miss is nullopt, so it cannot be taken for a code.
    EXPECT_EQ(entropyCodingList().codeOf("cabac", entropyCodingList().texts()), std::nullopt);
}

TEST(ChoiceLists, ContextsAreThePagesThatListThem) {
    EXPECT_STREQ(frameRateList().context, "VideoFormatPage");
    EXPECT_STREQ(bitrateModeList().context, "BitratePage");
    EXPECT_STREQ(subpixelSearchList().context, "MotionEstimationPage");
    EXPECT_STREQ(entropyCodingList().context, "MiscPage");
}

TEST(ChoiceLists, FrameRatesMatchExactlyOrNearTheNtscRates) {
    const QStringList texts = frameRateList().texts();
    // A rate without a match has a negative index, which must not reach at(); it becomes an empty
    // text here.
    const auto textFor = [&](double rate) {
        const qsizetype index = frameRateIndexOf(rate);
        return index < 0 ? QString() : texts.at(index);
    };
    // 23.976 differs from 24000/1001 by about 0.00002 and still matches. 25.000001 below is closer
    // to 25 and does not, as only the NTSC rates have a tolerance.
    EXPECT_EQ(textFor(23.976), "23.98");
    EXPECT_EQ(textFor(29.97), "29.97");
    EXPECT_EQ(textFor(59.94), "59.94");
    EXPECT_EQ(textFor(25.0), "25.00");
    EXPECT_EQ(textFor(7.6), "7.60");
    EXPECT_EQ(textFor(25.000001), QString());
    EXPECT_EQ(textFor(20.0), QString());
    // The list holds the exact fraction, not the rounded 23.98 of its text.
    EXPECT_DOUBLE_EQ(frameRateList().codeAt(6)->rate, 24000.0 / 1001.0);
}

TEST(NameTables, LookupsBothWays) {
    const NameTable profiles = profileNameTable();
    EXPECT_EQ(profiles.firstKey(), "Baseline");
    EXPECT_EQ(profiles.lastKey(), "Main");
    EXPECT_EQ(profiles.keys().indexOf("High10"), 3);
    EXPECT_EQ(idOfName(profiles, "High422"), 5);
    // An unknown name gives id 0, and an unknown id gives an empty name.
    EXPECT_EQ(idOfName(profiles, "Ultra"), 0);
    EXPECT_EQ(nameOfId(profiles, 1), "Main");
    EXPECT_EQ(nameOfId(profiles, 9), QString());

    const NameTable levels = levelNameTable();
    EXPECT_EQ(levels.size(), 16);
    EXPECT_EQ(levels.firstKey(), "1.0");
    EXPECT_EQ(nameOfId(levels, 41), "4.1");
    EXPECT_EQ(idOfName(levels, "1.6"), 16);
}

// The names the command line and the preset descriptions give the record's codes are the lists' texts.
TEST(ChoiceLists, FieldMeaningsNameEveryCodeAsTheListsDo) {
    struct Pair {
        const char* key;
        const ChoiceList<int>& list;
    };
    const Pair pairs[] = {
        {"interlace_mode", qv::state::pictureStructureList()},
        {"field_order", qv::state::fieldOrderList()},
        {"video_pulldown_flag", qv::state::pulldownList()},
        {"chroma_format", qv::state::chromaFormatList()},
        {"bit_rate_mode", qv::state::bitrateModeList()},
        {"inter_search_shape", qv::state::macroblockSearchList()},
        {"me_subpel_mode", qv::state::subpixelSearchList()},
        {"entropy_coding_mode", qv::state::entropyCodingList()},
    };
    for (const auto& pair : pairs) {
        // Stays 0 if no coded field has the key, so that the size check below fails for a missing
        // field.
        size_t named = 0;
        for (const auto& field : qv::settings::codedFields())
            if (field.key == pair.key)
                named = field.names.size();
        // The loop below only goes through the list's items; comparing the counts also catches a
        // name that the list lacks.
        EXPECT_EQ(named, pair.list.items.size()) << pair.key;
        for (const auto& item : pair.list.items)
            EXPECT_EQ(qv::settings::codeName(pair.key, item.code), std::string_view(item.text)) << pair.key;
    }
}
