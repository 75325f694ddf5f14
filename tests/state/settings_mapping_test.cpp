// SPDX-License-Identifier: MIT
// The mapping between a settings record and the dialog's states, without a dialog: the states that show a
// record, the host's locks, the writing of received states and presets, and an import's locked fields.

#include "state/SettingsMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace qv::state;

namespace {

// A record as a preset leaves it: every choice field holds a code its list has.
AVCEncoderSettings presetLikeRecord() {
    // The fields not set below start at zero. One of them is slice_mode, whose 0 goes with the
    // slice_arg of 1.
    AVCEncoderSettings record{};
    record.video_type = 6;
    record.def_horizontal_size = 720;
    record.def_vertical_size = 576;
    // A rate of the list, so the record shows no custom rate until a test changes it.
    record.frame_rate = 25.0;
    record.sar_width = 16;
    record.sar_height = 15;
    // Interlaced, so that Field Order is enabled. With 0 it would be greyed out, and the lock test
    // would find a disabled key that no lock explains.
    record.interlace_mode = 1;
    record.field_order = 0;
    record.video_pulldown_flag = 0;
    record.chroma_format = 2;
    record.bit_depth_luma = 8;
    record.bit_depth_chroma = 8;
    record.bit_rate_mode = 2;
    record.bit_rate = 6000000;
    record.max_bit_rate = 9000000;
    record.bit_rate_buffer_size = 1835008;
    record.profile_id = 1;
    record.level_id = 30;
    record.idr_interval = 15;
    // One more than the page's "B Between": 3 here is shown as 2, and 2 sent back is stored as 3.
    record.reordering_delay = 3;
    record.inter_search_shape = 1;
    record.me_subpel_mode = 2;
    record.num_reference_frames = 2;
    record.search_range = 64;
    // Index 1 is shown as "Contrast"; "Complexity" writes index 2.
    record.adaptive_quant_strength[1] = 7;
    record.entropy_coding_mode = 1;
    // Already in line with the slice rule. With 0 here, any edit would also change the slice
    // fields, and the tests that expect a single changed field would fail.
    record.slice_arg = 1;
    record.num_threads = 4;
    return record;
}

// Compares all bytes, so a change to a field that no test names is caught too. It is meant for a
// record and its copy: padding bytes count as well, and 0.0 differs from -0.0.
bool sameRecord(const AVCEncoderSettings& a, const AVCEncoderSettings& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

ConfigState oneEntry(const QString& key, const QVariant& value) {
    ConfigState state;
    state.insert(key, value, true);
    return state;
}

// Gives the page's state without its custom frame rate text. The call is still more than a query:
// the mapping remembers a custom rate it shows, and a later applyState() may restore it.
ConfigState shown(SettingsMapping& mapping, const AVCEncoderSettings& record, Tab tab) {
    return mapping.pageState(record, tab).state;
}

} // namespace

TEST(SettingsMappingShow, EachPageGetsItsOwnKeysInTheRecordsTerms) {
    SettingsMapping mapping;
    const AVCEncoderSettings record = presetLikeRecord();
    const ConfigState basic = shown(mapping, record, Tab::Basic);
    const ConfigState advanced = shown(mapping, record, Tab::Advanced);
    // The counts fix the size of each page's key set, so a key added to a page or dropped from it
    // has to be counted here too.
    EXPECT_EQ(basic.size(), 28);
    EXPECT_EQ(advanced.size(), 29);
    EXPECT_FALSE(basic.contains("Profile"));
    EXPECT_FALSE(advanced.contains("Frame Rate"));

    const struct {
        const ConfigState* state;
        const char* key;
        QVariant value;
    } rows[] = {
        {&basic, "Horizontal Size", 720},
        {&basic, "Frame Rate", "25.00"},
        {&basic, "Interlace", "Interlaced"},
        {&basic, "Field Order", "Top Field First"},
        {&basic, "Bitrate Mode", "Variable Bitrate"},
        {&basic, "Bit-depth Luma", "8 bits"},
        {&basic, "Target Bitrate", 6000000},
        {&advanced, "Profile", "Main"},
        {&advanced, "Level", "3.0"},
        {&advanced, "B Between", 2},
        {&advanced, "Macroblock Search", "8 x 8"},
        {&advanced, "Subpixel Search", "Quarter"},
        {&advanced, "Motion Search", 64},
        {&advanced, "Contrast", 7},
        {&advanced, "Entropy", "CABAC"},
        {&advanced, "Threads", 4},
    };
    // A mapping made without flags has no locks, so each of these entries must be enabled as well
    // as hold the right value.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.state->entry(row.key), ConfigEntry(row.value, true));
    }
    // The video type is read from presetState() rather than from a page's state, and is shown by
    // name: type 6 is "H264_DVD".
    EXPECT_EQ(mapping.presetState(record).entry("Video Type"), ConfigEntry("H264_DVD", true));
}

// Codes outside a list: no entry, a fallback or an empty name, each as the page expects it.
TEST(SettingsMappingShow, CodesOutsideTheListsAndTables) {
    // Each row starts from the valid record and changes only what it names. Fields differ in how
    // they treat an unlisted code: pulldown 3 has no entry, chroma 5 falls back to "4:2:0", and
    // level 99 has an enabled entry with an empty name. A reordering delay of 1 shows 0, but
    // INT32_MIN is shown as it is, since one less would overflow.
    const struct {
        const char* name;
        std::function<void(AVCEncoderSettings&)> change;
        Tab tab;
        const char* key;
        std::optional<ConfigEntry> expected; // nothing: no entry at all
    } rows[] = {
        {"pulldown 3", [](auto& r) { r.video_pulldown_flag = 3; }, Tab::Basic, "Pulldown", std::nullopt},
        {"chroma 0", [](auto& r) { r.chroma_format = 0; }, Tab::Basic, "Chroma Format",
         ConfigEntry("4:2:0", true)},
        {"chroma 5", [](auto& r) { r.chroma_format = 5; }, Tab::Basic, "Chroma Format",
         ConfigEntry("4:2:0", true)},
        {"bit depth 9", [](auto& r) { r.bit_depth_chroma = 9; }, Tab::Basic, "Bit-depth Chroma",
         std::nullopt},
        {"bitrate mode 1", [](auto& r) { r.bit_rate_mode = 1; }, Tab::Basic, "Bitrate Mode",
         ConfigEntry("Const. Quality - Constant Quantizer", true)},
        {"interlace 3", [](auto& r) { r.interlace_mode = 3; }, Tab::Basic, "Interlace", std::nullopt},
        {"progressive, top first", [](auto& r) { r.interlace_mode = 0; }, Tab::Basic, "Field Order",
         ConfigEntry("Top Field First", false)},
        {"MBAFF, bottom first",
         [](auto& r) {
             // Mode 2 keeps Field Order enabled. In the progressive row above, the entry is
             // disabled but still names the field order.
             r.interlace_mode = 2;
             r.field_order = 1;
         },
         Tab::Basic, "Field Order", ConfigEntry("Bot Field First", true)},
        {"rate 23.976", [](auto& r) { r.frame_rate = 23.976; }, Tab::Basic, "Frame Rate",
         ConfigEntry("23.98", true)},
        {"rate 59.94", [](auto& r) { r.frame_rate = 59.94; }, Tab::Basic, "Frame Rate",
         ConfigEntry("59.94", true)},
        {"level 99", [](auto& r) { r.level_id = 99; }, Tab::Advanced, "Level", ConfigEntry("", true)},
        {"profile 3", [](auto& r) { r.profile_id = 3; }, Tab::Advanced, "Profile", ConfigEntry("High", true)},
        {"subpel 3", [](auto& r) { r.me_subpel_mode = 3; }, Tab::Advanced, "Subpixel Search", std::nullopt},
        {"reordering 1", [](auto& r) { r.reordering_delay = 1; }, Tab::Advanced, "B Between",
         ConfigEntry(0, true)},
        {"reordering at the bottom of int", [](auto& r) { r.reordering_delay = INT32_MIN; }, Tab::Advanced,
         "B Between", ConfigEntry(INT32_MIN, true)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new mapping for each row, so that a custom rate remembered from one row cannot affect
        // the next.
        SettingsMapping mapping;
        AVCEncoderSettings record = presetLikeRecord();
        row.change(record);
        const ConfigState state = shown(mapping, record, row.tab);
        if (row.expected) {
            EXPECT_EQ(state.entry(row.key), *row.expected);
        } else {
            // Asks contains() because entry() answers for a missing key too, with an enabled entry
            // whose value is invalid.
            EXPECT_FALSE(state.contains(row.key));
        }
    }
}

TEST(SettingsMappingShow, VideoTypeWithoutANameShowsNone) {
    SettingsMapping mapping;
    AVCEncoderSettings record = presetLikeRecord();
    // No preset name belongs to 25. Unlike an unlisted pulldown code, it keeps its entry, enabled
    // and with an empty text.
    record.video_type = 25;
    EXPECT_EQ(mapping.presetState(record).entry("Video Type"), ConfigEntry("", true));
}

// Each lock greys out its keys alone; a custom frame rate stays editable under the frame-rate lock.
TEST(SettingsMappingLocks, EachLockGreysOutItsKeysAlone) {
    const struct {
        uint32_t flag;
        std::vector<std::string> keys;
    } rows[] = {
        {QV_AVC_DLG_LOCK_PRESET, {"Video Type"}},
        {QV_AVC_DLG_LOCK_SIZE, {"Horizontal Size", "Vertical Size"}},
        {QV_AVC_DLG_LOCK_FRAME_RATE, {"Frame Rate"}},
        {QV_AVC_DLG_LOCK_PIXEL_ASPECT, {"Pixel X", "Pixel Y"}},
        {QV_AVC_DLG_LOCK_PROFILE, {"Profile"}},
        {QV_AVC_DLG_LOCK_LEVEL, {"Level"}},
        // The flags that are no locks grey out nothing.
        {QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_MESSAGE_COLOURS,
         {}},
    };
    const AVCEncoderSettings record = presetLikeRecord();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flag);
        // The locks are given once, to the constructor, and then hold for each state the mapping
        // makes.
        SettingsMapping mapping(row.flag);
        std::vector<std::string> disabled;
        // Gathers the disabled keys of all three states, so a lock that also greys out a key on
        // another page makes the lists differ.
        for (const ConfigState& state : {mapping.presetState(record), shown(mapping, record, Tab::Basic),
                                         shown(mapping, record, Tab::Advanced)})
            for (auto it = state.entries().cbegin(); it != state.entries().cend(); ++it)
                if (!it->enabled)
                    disabled.push_back(it.key().toStdString());
        std::vector<std::string> expected = row.keys;
        // The states give their keys in an order of their own, so both lists are sorted before
        // they are compared. A key disabled in two states would be listed twice and fail.
        std::sort(expected.begin(), expected.end());
        std::sort(disabled.begin(), disabled.end());
        EXPECT_EQ(disabled, expected);
    }

    SettingsMapping locked(QV_AVC_DLG_LOCK_FRAME_RATE);
    AVCEncoderSettings custom = record;
    // 20.0 is not in the list, so the entry holds the text "20" and stays enabled, while the same
    // lock disables the listed 25.00 in the rows above.
    custom.frame_rate = 20.0;
    EXPECT_EQ(shown(locked, custom, Tab::Basic).entry("Frame Rate"), ConfigEntry("20", true));
}

// The custom rate is shown as text and, sent back as that text, restores the value; a later custom rate
// replaces it.
TEST(SettingsMappingFrameRate, CustomRateComesBackAsItsValue) {
    SettingsMapping mapping;
    AVCEncoderSettings record = presetLikeRecord();
    EXPECT_EQ(mapping.pageState(record, Tab::Basic).customFrameRate, QString());
    record.frame_rate = 20.0;
    EXPECT_EQ(mapping.pageState(record, Tab::Basic).customFrameRate, "20");
    // The rate is still 20, but Frame Rate is a key of the Basic page, so the Advanced page
    // reports no custom rate.
    EXPECT_EQ(mapping.pageState(record, Tab::Advanced).customFrameRate, QString());

    record.frame_rate = 25.0;
    // The record holds 25 by now, so the 20 can only come from the text and the rate that the
    // mapping remembered when it showed them.
    mapping.applyState(record, oneEntry("Frame Rate", "20"), {});
    EXPECT_EQ(record.frame_rate, 20.0);

    record.frame_rate = 18.5;
    EXPECT_EQ(mapping.pageState(record, Tab::Basic).customFrameRate, "18.5");
    // The mapping now remembers 18.5, so "20" is neither the custom rate nor a text of the list.
    // It is not parsed as a number, and the record keeps its rate.
    mapping.applyState(record, oneEntry("Frame Rate", "20"), {});
    EXPECT_EQ(record.frame_rate, 18.5);
    // A text of the list stores the exact rate, 30000/1001, not the 29.97 it reads.
    mapping.applyState(record, oneEntry("Frame Rate", "29.97"), {});
    EXPECT_EQ(record.frame_rate, 30000.0 / 1001.0);
    // A plain "30" matches no list text and is not the remembered "18.5", so it is ignored.
    mapping.applyState(record, oneEntry("Frame Rate", "30"), {});
    EXPECT_EQ(record.frame_rate, 30000.0 / 1001.0);
}

// One received entry changes its field and nothing else but the slice rule.
TEST(SettingsMappingApply, OneEntryChangesItsFieldAlone) {
    // Each row sends one key and names the only change it may make. Names that are not found
    // differ by field: "cavlc" leaves the entropy mode as it was, while the profile "Ultra" writes
    // 0, the id of an unknown name.
    const struct {
        const char* key;
        QVariant value;
        std::function<void(AVCEncoderSettings&)> expected;
    } rows[] = {
        {"Threads", 8, [](auto& r) { r.num_threads = 8; }},
        {"B Between", 2, [](auto& r) { r.reordering_delay = 3; }},
        {"Motion Search", 128, [](auto& r) { r.search_range = 128; }},
        {"Br Size", 5000, [](auto& r) { r.max_frame_size[3] = 5000; }},
        {"Complexity", 3, [](auto& r) { r.adaptive_quant_strength[2] = 3; }},
        {"HRD", true, [](auto& r) { r.hrd_maintain = 1; }},
        {"Slices", 4,
         [](auto& r) {
             // A count of 4 also sets slice_mode to 1, whereas a count of 1 goes with mode 0. This
             // is the one row in which a single entry changes two fields.
             r.slice_arg = 4;
             r.slice_mode = 1;
         }},
        {"Bitrate Mode", "Const. Quality - Average Quantizer", [](auto& r) { r.bit_rate_mode = 3; }},
        {"Interlace", "MBAFF", [](auto& r) { r.interlace_mode = 2; }},
        {"Chroma Format", "4:4:4", [](auto& r) { r.chroma_format = 4; }},
        {"Chroma Format", "4:1:1", [](auto& r) { r.chroma_format = 2; }},
        {"Entropy", "cavlc", [](auto&) {}},
        {"Field Order", "Bot Field First", [](auto& r) { r.field_order = 1; }},
        {"Profile", "High", [](auto& r) { r.profile_id = 3; }},
        {"Profile", "Ultra", [](auto& r) { r.profile_id = 0; }},
        {"Level", "4.1", [](auto& r) { r.level_id = 41; }},
        {"Bit-depth Luma", "10 bits", [](auto& r) { r.bit_depth_luma = 10; }},
        {"No Such Key", 5, [](auto&) {}},
    };
    for (const auto& row : rows) {
        // The value is part of the trace because some keys, such as "Profile", have more than one
        // row.
        SCOPED_TRACE(std::string(row.key) + " " + row.value.toString().toStdString());
        SettingsMapping mapping;
        AVCEncoderSettings record = presetLikeRecord();
        // Copied before the edit, so the comparison of whole records also shows a side effect on
        // any other field.
        AVCEncoderSettings expected = record;
        row.expected(expected);
        mapping.applyState(record, oneEntry(row.key, row.value), {});
        EXPECT_TRUE(sameRecord(record, expected));
    }
}

TEST(SettingsMappingApply, SliceCountZeroBecomesOneOnAnyEdit) {
    SettingsMapping mapping;
    AVCEncoderSettings record = presetLikeRecord();
    record.slice_arg = 0;
    record.slice_mode = 1;
    // The edit only names Threads, yet the slice rule runs with it: the count goes from 0 to 1,
    // and the mode from 1 to 0 to match.
    mapping.applyState(record, oneEntry("Threads", 2), {});
    EXPECT_EQ(record.slice_arg, 1);
    EXPECT_EQ(record.slice_mode, 0);
}

// What a page shows, sent back whole, changes nothing: the two directions agree for every key.
TEST(SettingsMappingApply, ShownStatesWrittenBackChangeNothing) {
    // One mapping has to serve both directions. The rate of 20.0 is in no list and returns only
    // because this mapping remembers it from showing the page; 30000/1001 goes out as "29.97" and
    // must come back as the exact fraction.
    SettingsMapping mapping;
    for (const double rate : {25.0, 30000.0 / 1001.0, 20.0}) {
        SCOPED_TRACE(rate);
        AVCEncoderSettings record = presetLikeRecord();
        record.frame_rate = rate;
        const AVCEncoderSettings before = record;
        // Each page is shown from the record as the previous page's write left it, so an error in
        // the Basic page's write is carried into the Advanced page.
        for (const Tab tab : {Tab::Basic, Tab::Advanced})
            mapping.applyState(record, shown(mapping, record, tab), {});
        EXPECT_TRUE(sameRecord(record, before));
    }
}

TEST(SettingsMappingPreset, DefaultsOfTheNamedPresetInTheVariantOfTheOldRate) {
    // The arguments of one call to the defaults function, kept so that the test can check which
    // preset and which variant were asked for.
    struct Call {
        int32_t videoType;
        bool pal;
    };
    // The rate the record had before the preset picks the variant: 25, 12.5 and 50 ask for PAL,
    // 30000/1001 does not. Being near is not enough, as 25.000001 does not either. An empty preset
    // name stands for type 0.
    const struct {
        const char* name;
        double rate;
        ConfigState state;
        Call expected;
    } rows[] = {
        {"DVD at 25", 25.0, oneEntry("Video Type", "H264_DVD"), {6, true}},
        {"DVD at 29.97", 30000.0 / 1001.0, oneEntry("Video Type", "H264_DVD"), {6, false}},
        {"DVD at 12.5", 12.5, oneEntry("Video Type", "H264_DVD"), {6, true}},
        {"DVD at 25.000001", 25.000001, oneEntry("Video Type", "H264_DVD"), {6, false}},
        {"restore", 50.0, oneEntry("Restore Preset", "H264_HD_DVD_BD_MV"), {64, true}},
        {"last type", 25.0, oneEntry("Restore Preset", "H264_LAST_H264_TYPE"), {27, true}},
        {"no name", 25.0, oneEntry("Restore Preset", ""), {0, true}},
        {"both keys",
         25.0,
         [] {
             // Restore Preset wins over Video Type, so the type is 8 and not 6, and only one call
             // is made. The 16 threads sent along are not kept: the record ends with the 1 that
             // the defaults function writes.
             ConfigState state = oneEntry("Video Type", "H264_DVD");
             state.insert("Restore Preset", "H264_BD");
             state.insert("Threads", 16);
             return state;
         }(),
         {8, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SettingsMapping mapping;
        AVCEncoderSettings record = presetLikeRecord();
        record.frame_rate = row.rate;
        // Declared inside the loop, so the count checked below is that of this row alone.
        std::vector<Call> calls;
        const qv::settings::PresetDefaults defaults = [&calls](AVCEncoderSettings& filled, int32_t type,
                                                               bool pal) {
            calls.push_back({type, pal});
            filled.num_threads = 1; // stands for the whole record the encoder library fills
        };
        mapping.applyState(record, row.state, defaults);
        // An assertion that ends the test, since calls[0] below must not be read from an empty
        // vector.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].videoType, row.expected.videoType);
        EXPECT_EQ(calls[0].pal, row.expected.pal);
        // The defaults function here never sets video_type, so the mapping itself must have
        // written it.
        EXPECT_EQ(record.video_type, row.expected.videoType);
        EXPECT_EQ(record.num_threads, 1);
    }
}

TEST(SettingsMappingPreset, WithoutTheEncoderLibraryOnlyTheVideoTypeChanges) {
    SettingsMapping mapping;
    AVCEncoderSettings record = presetLikeRecord();
    AVCEncoderSettings expected = record;
    expected.video_type = 8;
    // An empty defaults function is accepted and not called. The type becomes 8, and the rest of
    // the record keeps its old values.
    mapping.applyState(record, oneEntry("Video Type", "H264_BD"), {});
    EXPECT_TRUE(sameRecord(record, expected));
}

TEST(SettingsMappingImport, LockedPictureFieldsKeepTheirValues) {
    MpegInStreamInfo info{};
    // The struct carries its own size, which is 0 after info{} and has to be set.
    info.size = sizeof info;
    info.width = 1920;
    info.height = 1080;
    info.frame_rate_num = 25;
    info.frame_rate_den = 1;
    info.sar_width = 1;
    info.sar_height = 1;
    info.scan = MPEGIN_SCAN_PROGRESSIVE;

    SettingsMapping open;
    AVCEncoderSettings taken = presetLikeRecord();
    EXPECT_EQ(open.importPicture(taken, info, {}).keptLocks, 0u);
    EXPECT_EQ(taken.def_horizontal_size, 1920);

    // The level lock is set too but is not reported below: keptLocks names only the locks that
    // held back a value of this import, here the size.
    SettingsMapping locked(QV_AVC_DLG_LOCK_SIZE | QV_AVC_DLG_LOCK_LEVEL);
    AVCEncoderSettings kept = presetLikeRecord();
    EXPECT_EQ(locked.importPicture(kept, info, {}).keptLocks, uint32_t{QV_AVC_DLG_LOCK_SIZE});
    EXPECT_EQ(kept.def_horizontal_size, 720);
    EXPECT_EQ(kept.def_vertical_size, 576);
    // The pixel aspect is not locked, so it still changes, from 16 to 1. A lock keeps its own
    // fields and does not stop the import.
    EXPECT_EQ(kept.sar_width, 1);
}

// A stream of the other rate family moves the GOP into the preset's variant of the new rate.
TEST(SettingsMappingImport, TheGopFollowsTheNewRateFamily) {
    MpegInStreamInfo info{};
    info.size = sizeof info;
    info.frame_rate_num = 30000;
    info.frame_rate_den = 1001;
    // Stands for a preset whose GOP length depends on the variant: 15 for PAL and 18 otherwise.
    // The record starts at 25 with an interval of 15, which is the PAL value.
    const qv::settings::PresetDefaults defaults = [](AVCEncoderSettings& filled, int32_t, bool pal) {
        filled.idr_interval = pal ? 15 : 18;
    };
    SettingsMapping mapping;
    AVCEncoderSettings record = presetLikeRecord();
    // The rate goes from 25 to 30000/1001, out of the PAL family, so the interval of 15 is
    // replaced by the other variant's 18.
    const ImportedPicture imported = mapping.importPicture(record, info, defaults);
    EXPECT_EQ(record.frame_rate, 30000.0 / 1001.0);
    EXPECT_EQ(record.idr_interval, 18);
    // Ends the test if no move was reported, as the next line reads the first element.
    ASSERT_FALSE(imported.movedGop.empty());
    // The move is reported under the record's field name.
    EXPECT_EQ(imported.movedGop[0].key, "idr_interval");
}
