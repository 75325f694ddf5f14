// SPDX-License-Identifier: MIT
#include "StreamKeys.h"

#include "RecordValues.h"

#include "settings/RecordCodes.h"
#include "settings/VideoTypes.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace avcconfig {

namespace {

using qv::h264::Hrd;
using qv::h264::StreamSummary;

// profile_idc to the record's profile_id; the intra and CAVLC 4:4:4 profiles as their family.
constexpr int kProfiles[][2] = {{66, 0}, {77, 1}, {88, 2}, {100, 3}, {110, 4}, {122, 5}, {244, 6}, {44, 6}};
// pic_struct (Table D-1) of the soft pulldown patterns.
constexpr int kFrameDoubling = 7;
constexpr int kFrameTripling = 8;
constexpr int kUnspecifiedVideoFormat = 5;

// The answer of one table row. When `known` is false the value stays 0 and `note` carries the
// reason; otherwise `compared` and `atMost` say how the value may be held against a config.
struct Fact {
    bool known = false;
    double value = 0;
    double tolerance = 0;
    bool compared = true;
    bool atMost = false;
    std::string note;
};

// A value the stream gives outright. It is compared exactly unless the caller passes a tolerance,
// in the value's own unit.
Fact stated(double value, double tolerance = 0) {
    return {true, value, tolerance, true, false, {}};
}
// A known value that is kept out of comparison. applyStreamKeys looks at `known` alone, so a
// measured value still goes into the record.
Fact measured(double value, std::string note) {
    return {true, value, 0, false, false, std::move(note)};
}
// The largest the stream shows of what the encoder decides picture by picture, up to the config's value.
Fact largest(double value, std::string note) {
    return {true, value, 0, true, true, std::move(note)};
}
// Leaves `known` false, so applyStreamKeys passes the key by and the record keeps what it held;
// the text says why the stream gives no answer.
Fact unstated(std::string why) {
    return {false, 0, 0, true, false, std::move(why)};
}

// `read` is a plain function pointer, so the lambdas in the table cannot capture anything: what
// they need must come from the summary or from `bufferUnits`.
struct Row {
    const char* key;
    Fact (*read)(const StreamSummary&, int bufferUnits);
    const char* ratioWith = nullptr;
};

// The NAL HRD wins when both are present, and null means neither is. The pointer leads into the
// summary, so it must not outlive it.
const Hrd* hrdOf(const StreamSummary& s) {
    if (s.sps.vui.nalHrd.present)
        return &s.sps.vui.nalHrd;
    return s.sps.vui.vclHrd.present ? &s.sps.vui.vclHrd : nullptr;
}

// Table D-1: the clock ticks each pic_struct shows its picture for (DeltaTfiDivisor).
constexpr int kTicksOfPicStruct[] = {2, 1, 1, 2, 2, 3, 3, 4, 6};

// The rate of coded frames: a frame lasts two ticks, or, with picture timing, the ticks its pic_struct
// shows it for (2.5 on average in 2:3 pulldown).
std::optional<double> frameRate(const StreamSummary& s) {
    const auto& vui = s.sps.vui;
    // A zero num_units_in_tick would make the division at the end divide by zero, so it counts as
    // no timing.
    if (!vui.timingInfoPresent || vui.numUnitsInTick == 0)
        return std::nullopt;
    // Two ticks a frame holds unless the picture timing covers the stream: with time_scale 60000
    // and num_units_in_tick 1001 this gives 60000 / 2002, about 29.97.
    double ticksPerFrame = 2;
    uint64_t timed = 0;
    double ticks = 0;
    // Weights each pic_struct by its display time. Four frames with the values 5, 4, 6 and 3 add
    // up to 3 + 2 + 3 + 2 = 10 ticks, so 2.5 a frame, and 60000 / (2.5 * 1001) is about 23.976. If
    // fewer pictures carry a pic_struct than there are frames, the sum is dropped and the default
    // stays.
    for (size_t i = 0; i < s.picStructs.size(); ++i) {
        timed += s.picStructs[i];
        ticks += double(s.picStructs[i]) * kTicksOfPicStruct[i];
    }
    // Field pictures carry a pic_struct each, two to a frame.
    if (s.frames > 0 && timed >= s.frames)
        ticksPerFrame = ticks / double(s.frames);
    return double(vui.timeScale) / (ticksPerFrame * vui.numUnitsInTick);
}

// Turns a per-picture count into a yes or no: 300 of 300 gives 1, 0 of 300 gives 0, and 120 of 300
// gives no answer, because one key cannot describe a mixed stream. `frames` is simply the total of
// whatever is counted; the deblocking row passes slices.
Fact allOrNone(uint64_t count, uint64_t frames, const char* what) {
    // Must come before the equality test, where 0 of 0 would otherwise read as "all".
    if (frames == 0)
        return unstated("no pictures");
    if (count == frames)
        return stated(1);
    if (count == 0)
        return stated(0);
    return unstated(std::string("some pictures use ") + what + ", others not");
}

// Stands in where no HRD states the rate. `why` serves both as the reason when there is no average
// and as the end of the note when there is one.
Fact averageBitRate(const StreamSummary& s, const char* why) {
    const auto rate = frameRate(s);
    if (!rate || s.frames == 0)
        return unstated(why);
    // Bits per frame times frames per second: 5,000,000 bytes in 250 frames at 25 frames a second
    // give 40,000,000 * 25 / 250 = 4,000,000 bit/s.
    return measured(std::round(double(s.bytes) * 8 * *rate / double(s.frames)),
                    std::string("the average over the stream; ") + why);
}

// An offset of the loop filter (the record's offsets are the slice header's _div2 values).
Fact loopFilterOffset(const StreamSummary& s, int offset) {
    // Without offsets in the stream the summary's number means nothing, and with varying ones it
    // fits some slices at most, so both cases stay unstated.
    if (!s.hasLoopFilterOffsets)
        return unstated("no loop filter");
    return s.loopFilterOffsetsVary ? unstated("the offsets change from slice to slice") : stated(offset);
}

// The record's video_pulldown_flag the stream's pic_struct values show.
int pulldownOf(const StreamSummary& s) {
    using namespace qv::settings::codes;
    // The tests run from the rarest pattern down: a single tripled picture decides for 3:3 before
    // doubling is looked at, and doubling comes before the three-field values 5 and 6.
    const auto& seen = s.picStructs;
    if (seen[kFrameTripling] > 0)
        return kPulldown33;
    if (seen[kFrameDoubling] > 0)
        return kPulldown22;
    if (seen[5] + seen[6] == 0)
        return kPulldownOff;
    // The cadence starts with three fields (3:2) or with two (2:3).
    return s.firstPicStruct == 5 || s.firstPicStruct == 6 ? kPulldown32 : kPulldown23;
}

// The rows' order is the order in which streamKeys returns the keys and applyStreamKeys writes
// them. Each row yields an entry, also when the stream has no answer.
const Row kRows[] = {
    {"profile_id",
     [](const StreamSummary& s, int) {
         // Takes the first match, so 100 gives 3, while 244 and 44 both give 6. A profile_idc
         // outside the table is reported with its number rather than mapped to a neighbour.
         for (const auto& [idc, id] : kProfiles)
             if (idc == s.sps.profileIdc)
                 return stated(id);
         return unstated("profile_idc " + std::to_string(s.sps.profileIdc) + " is no profile of the record");
     }},
    {"level_id",
     [](const StreamSummary& s, int) {
         // Level 1b: level_idc 11 with constraint_set3_flag in Baseline and Main, or 9.
         const bool level1b = s.sps.levelIdc == 9 || (s.sps.levelIdc == 11 && s.sps.constraintSet[3] &&
                                                      (s.sps.profileIdc == 66 || s.sps.profileIdc == 77));
         // Both spellings of level 1b become 9: level_idc 11 with the flag set gives 9 under
         // profile_idc 66, but stays 11 under 100, where the flag does not mean 1b.
         return stated(level1b ? 9 : s.sps.levelIdc);
     }},
    {"def_horizontal_size", [](const StreamSummary& s, int) { return stated(s.sps.displayWidth()); }},
    {"def_vertical_size", [](const StreamSummary& s, int) { return stated(s.sps.displayHeight()); }},
    {"sar_width",
     [](const StreamSummary& s, int) {
         return s.sps.vui.sarWidth > 0 ? stated(s.sps.vui.sarWidth) : unstated("no sample aspect ratio");
     }},
    {"sar_height",
     [](const StreamSummary& s, int) {
         return s.sps.vui.sarHeight > 0 ? stated(s.sps.vui.sarHeight) : unstated("no sample aspect ratio");
     }},
    {"frame_rate",
     [](const StreamSummary& s, int) {
         const auto rate = frameRate(s);
         // The tolerance of one part in a billion absorbs floating-point rounding, yet is far too
         // narrow to let 29.97 pass for 30.
         return rate ? stated(*rate, *rate * 1e-9) : unstated("no timing information");
     }},
    {"num_units_in_tick",
     [](const StreamSummary& s, int) {
         return s.sps.vui.timingInfoPresent ? stated(s.sps.vui.numUnitsInTick)
                                            : unstated("no timing information");
     },
     "time_scale"},
    {"time_scale",
     [](const StreamSummary& s, int) {
         // Paired with num_units_in_tick through `ratioWith`, as that row is with this one, so
         // 1001 / 60000 and 2002 / 120000 count as the same tick.
         return s.sps.vui.timingInfoPresent ? stated(s.sps.vui.timeScale) : unstated("no timing information");
     },
     "num_units_in_tick"},
    {"fixed_frame_rate",
     [](const StreamSummary& s, int) {
         return s.sps.vui.timingInfoPresent ? stated(s.sps.vui.fixedFrameRate ? 1 : 0)
                                            : unstated("no timing information");
     }},
    {"interlace_mode",
     [](const StreamSummary& s, int) {
         // Field pictures are tested before the sequence flags, so a stream that has them gives 1
         // even if it also allows macroblock-adaptive coding.
         if (s.fieldPictures > 0)
             return stated(1);
         // A stream without field pictures can still be interlaced: 2 for macroblock-adaptive
         // frames, 1 when the sequence merely permits fields, 0 when it is frames only.
         return stated(s.sps.mbAdaptiveFrameField ? 2 : !s.sps.frameMbsOnly ? 1 : 0);
     }},
    {"field_order",
     [](const StreamSummary& s, int) {
         // The first picture's pic_struct says which field comes first (pulldown alternates it after).
         const int first = s.firstPicStruct;
         // Values 3 and 5 start with the top field and give 0; 4 and 6 start with the bottom field
         // and give 1. Other values, single fields among them, name no order within a frame and
         // fall through.
         if (first >= 3 && first <= 6)
             return stated(first == 4 || first == 6 ? 1 : 0);
         // Without a usable pic_struct the majority of the field pairs decides, and a tie gives 0,
         // top field first.
         if (s.fieldPictures > 0)
             return stated(s.bottomFieldFirst > s.topFieldFirst ? 1 : 0);
         return unstated("no field order: neither field pictures nor picture timing with pic_struct");
     }},
    {"entropy_coding_mode",
     [](const StreamSummary& s, int) { return allOrNone(s.cabacFrames, s.frames, "CABAC"); }},
    {"enable_intra_8x8",
     [](const StreamSummary& s, int) {
         Fact fact = allOrNone(s.transform8x8Frames, s.frames, "the 8x8 transform");
         // Replaces the note alone; `known` and `value` stay as allOrNone decided them.
         fact.note = "the 8x8 transform (transform_8x8_mode_flag), which the record turns on with this key";
         return fact;
     }},
    {"num_reference_frames", [](const StreamSummary& s, int) { return stated(s.sps.maxNumRefFrames); }},
    {"reordering_delay",
     [](const StreamSummary& s, int) {
         // A run of two B-frames gives 3, and a stream without B-frames gives 1. As the result is
         // marked `atMost`, a config with a larger value still agrees with the stream.
         return largest(double(s.longestBRun + 1), "the longest run of B-frames; an encoder may code fewer");
     }},
    {"use_b_slices",
     [](const StreamSummary& s, int) {
         return measured(s.bipredictedFrames > 0 ? 1 : 0, "the record stores this key only; reordering_delay "
                                                          "counts the B-frames");
     }},
    {"b_slice_reference",
     [](const StreamSummary& s, int) { return stated(s.bipredictedReferenceFrames > 0 ? 1 : 0); }},
    {"b_slice_pyramid",
     [](const StreamSummary& s, int) { return stated(s.bipredictedReferenceFrames > 0 ? 1 : 0); }},
    {"me_weighted_p_mode",
     [](const StreamSummary& s, int) { return stated(s.weightedPredictionFrames > 0 ? 1 : 0); }},
    {"idr_interval",
     [](const StreamSummary& s, int) {
         // The pictures after the last I picture are a lower bound of one more interval.
         const auto atLeast = double(s.framesAfterLastIntra);
         if (s.intraDistances.count() == 0)
             return measured(atLeast, "at least: the stream holds one I picture");
         return stated(std::max(double(s.intraDistances.largest()), atLeast));
     }},
    {"use_deblocking_filter",
     [](const StreamSummary& s, int) {
         // Turns the count of slices with the filter off into the count with it on, measured
         // against slices rather than frames.
         return allOrNone(s.slices - s.loopFilterOffSlices, s.slices, "the loop filter");
     }},
    {"deblocking_alphaC0_offset",
     [](const StreamSummary& s, int) { return loopFilterOffset(s, s.alphaC0OffsetDiv2); }},
    {"deblocking_beta_offset",
     [](const StreamSummary& s, int) { return loopFilterOffset(s, s.betaOffsetDiv2); }},
    {"slice_mode",
     [](const StreamSummary& s, int) { return stated(s.slicesPerPicture.largest() > 1 ? 1 : 0); }},
    {"slice_arg", [](const StreamSummary& s, int) { return stated(double(s.slicesPerPicture.largest())); }},
    {"hrd_maintain", [](const StreamSummary& s, int) { return stated(s.sps.vui.nalHrd.present ? 1 : 0); }},
    {"bit_rate_mode",
     [](const StreamSummary& s, int) {
         const Hrd* hrd = hrdOf(s);
         // The first CPB entry's cbr flag decides: constant gives 0, anything else 2.
         return hrd ? stated(hrd->cbr[0] ? 0 : 2) : unstated("no HRD parameters");
     }},
    {"bit_rate",
     [](const StreamSummary& s, int) {
         const Hrd* hrd = hrdOf(s);
         // The HRD codes its rate in steps of 2^(6 + scale), so a config value can lie up to a
         // step away. With scale 4 the step is 1024: 5,000,000 becomes 4882 * 1024 = 4,999,168,
         // which is 832 off and within tolerance.
         if (hrd && hrd->cbr[0])
             return stated(double(hrd->bitRate(0)), double(int64_t(1) << (6 + hrd->bitRateScale)));
         return averageBitRate(s,
                               hrd ? "a variable rate's target is not in the stream" : "no HRD parameters");
     }},
    {"max_bit_rate",
     [](const StreamSummary& s, int) {
         const Hrd* hrd = hrdOf(s);
         if (!hrd)
             return averageBitRate(s, "no HRD parameters");
         // The HRD's rate is reported under one key at a time: here as the peak of a variable
         // rate, under bit_rate when the rate is constant.
         return hrd->cbr[0] ? unstated("a constant rate has no maximum of its own")
                            : stated(double(hrd->bitRate(0)), double(int64_t(1) << (6 + hrd->bitRateScale)));
     }},
    {"bit_rate_buffer_size",
     [](const StreamSummary& s, int units) {
         const Hrd* hrd = hrdOf(s);
         if (!hrd)
             return unstated("no HRD parameters");
         // The size and its tolerance are divided alike, so both stay in the record's unit. With
         // scale 3 the coding step is 2^7 = 128 bits, or 16 when the size is in bytes.
         const double divisor = units == 0 ? 8 : 1; // bytes or bits
         return stated(std::floor(double(hrd->cpbSize(0)) / divisor),
                       double(int64_t(1) << (4 + hrd->cpbSizeScale)) / divisor);
     }},
    {"vbv_buffer_fullness",
     [](const StreamSummary& s, int units) {
         const Hrd* hrd = hrdOf(s);
         if (!hrd || !s.hasInitialCpbRemovalDelay)
             return unstated("no buffering period");
         // The first buffering period's initial removal delay, in 90 kHz ticks, as a buffer level.
         const double ticks = s.initialCpbRemovalDelay;
         // The delay times the rate gives the bits that arrive before the first removal, capped at
         // the buffer's size: 45000 ticks at 4,000,000 bit/s are half a second, or 2,000,000 bits.
         const double bits = std::min(ticks * double(hrd->bitRate(0)) / 90000.0, double(hrd->cpbSize(0)));
         // Units 2 keep the ticks, units 1 give bits, and the rest a percentage: 2,000,000 bits in
         // a buffer of 4,000,000 are 50.
         const double level = units == 2 ? ticks : units == 1 ? bits : 100.0 * bits / double(hrd->cpbSize(0));
         return measured(std::floor(level), "from the first buffering period's initial_cpb_removal_delay");
     }},
    {"video_format",
     [](const StreamSummary& s, int) {
         // Without the signal type H.264 infers video_format 5, unspecified, so the key is stated
         // in either case.
         return stated(s.sps.vui.videoSignalTypePresent ? s.sps.vui.videoFormat : kUnspecifiedVideoFormat);
     }},
    {"video_full_range",
     [](const StreamSummary& s, int) { return stated(s.sps.vui.videoFullRange ? 1 : 0); }},
    {"write_au_delimiters",
     [](const StreamSummary& s, int) {
         // Each field picture is an access unit of its own and can bring its own delimiter, so the
         // count may exceed the frames; the cap lets that still read as "all".
         return allOrNone(std::min<uint64_t>(s.accessUnitDelimiters, s.frames), s.frames, "delimiters");
     }},
    {"write_timestamps",
     [](const StreamSummary& s, int) { return stated(s.sps.vui.picStructPresent ? 1 : 0); }},
    {"video_pulldown_flag", [](const StreamSummary& s, int) { return stated(pulldownOf(s)); }},
    {"chroma_format", [](const StreamSummary& s, int) { return stated(s.sps.chromaFormatIdc + 1); }},
    {"bit_depth_luma", [](const StreamSummary& s, int) { return stated(s.sps.bitDepthLuma); }},
    {"bit_depth_chroma", [](const StreamSummary& s, int) { return stated(s.sps.bitDepthChroma); }},
    {"log2_max_frame_num", [](const StreamSummary& s, int) { return stated(s.sps.log2MaxFrameNum); }},
    {"pic_order_cnt_type", [](const StreamSummary& s, int) { return stated(s.sps.picOrderCntType); }},
    {"log2_max_poc",
     [](const StreamSummary& s, int) {
         return s.sps.picOrderCntType == 0 ? stated(s.sps.log2MaxPicOrderCntLsb)
                                           : unstated("the picture order count has no lsb of its own");
     }},
    {"pic_order_present_flag",
     [](const StreamSummary& s, int) { return stated(s.pps.bottomFieldPicOrderInFramePresent ? 1 : 0); }},
};

// std::to_chars writes the shortest text that reads back as the same double, whatever the locale,
// where std::to_string would stop at six decimals. It adds no terminator, hence the string built
// from the two pointers.
std::string numberText(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

std::vector<StreamKey> streamKeys(const StreamSummary& summary, int bufferUnits) {
    std::vector<StreamKey> keys;
    for (const Row& row : kRows) {
        const Fact fact = row.read(summary, bufferUnits);
        // Filled by position, so the order here must follow the fields of StreamKey. The key
        // pointers lead to string literals and stay valid after the call.
        keys.push_back({row.key, fact.known, fact.value, fact.tolerance, fact.compared, fact.atMost,
                        fact.note, row.ratioWith});
    }
    return keys;
}

std::vector<std::string> otherStreamFacts(const StreamSummary& s) {
    const auto& vui = s.sps.vui;
    std::vector<std::string> lines;
    const auto add = [&](const std::string& name, const std::string& value, const std::string& meaning) {
        std::string line = name;
        // Pads short names to 31 columns so the equals signs line up; the maximum keeps a longer
        // name from being cut.
        line.resize(std::max<size_t>(line.size(), 31), ' ');
        lines.push_back(line + " = " + value + (meaning.empty() ? "" : "  (" + meaning + ")"));
    };
    std::string flags;
    for (const bool flag : s.sps.constraintSet)
        flags += flag ? '1' : '0';
    add("constraint_set_flags", flags, "constraint_set0_flag to constraint_set5_flag");
    // The size in whole macroblocks: 120 x 68 of them are 1920x1088, which cropping can bring down
    // to a shown 1920x1080.
    add("coded_size", std::to_string(s.sps.widthMbs * 16) + "x" + std::to_string(s.sps.frameHeightMbs() * 16),
        s.sps.frameCropping ? "cropped to " + std::to_string(s.sps.displayWidth()) + "x" +
                                  std::to_string(s.sps.displayHeight())
                            : "not cropped");
    add("frames", std::to_string(s.frames),
        std::to_string(s.intraFrames) + " I, " + std::to_string(s.predictedFrames) + " P, " +
            std::to_string(s.bipredictedFrames) + " B; " + std::to_string(s.idrFrames) + " IDR; " +
            std::to_string(s.fieldPictures) + " field pictures, " + std::to_string(s.mbaffFrames) +
            " MBAFF frames");
    if (s.idrDistances.count() > 0)
        add("idr_distance", std::to_string(s.idrDistances.largest()),
            "the largest; typically " + std::to_string(s.idrDistances.mostCommon()) + " frames");
    if (s.intraDistances.count() > 0)
        add("intra_distance", std::to_string(s.intraDistances.largest()),
            "the largest from one I picture to the next; typically " +
                std::to_string(s.intraDistances.mostCommon()) + " frames");
    add("slices_per_picture", std::to_string(s.slicesPerPicture.mostCommon()),
        "typically; at most " + std::to_string(s.slicesPerPicture.largest()));
    if (vui.colourDescriptionPresent) {
        add("colour_primaries", std::to_string(vui.colourPrimaries), "");
        add("transfer_characteristics", std::to_string(vui.transferCharacteristics), "");
        add("matrix_coefficients", std::to_string(vui.matrixCoefficients), "");
    }
    // Lists both HRDs when both are present, unlike hrdOf, which picks one for the keys.
    for (const auto* hrd : {&vui.nalHrd, &vui.vclHrd}) {
        if (!hrd->present)
            continue;
        const std::string kind = hrd == &vui.nalHrd ? "nal_hrd" : "vcl_hrd";
        add(kind + "_bit_rate", std::to_string(hrd->bitRate(0)),
            hrd->cbr[0] ? "bit/s, constant" : "bit/s, peak");
        add(kind + "_cpb_size", std::to_string(hrd->cpbSize(0)), "bits");
    }
    if (s.hasInitialCpbRemovalDelay)
        add("initial_cpb_removal_delay", std::to_string(s.initialCpbRemovalDelay), "90 kHz ticks, the first");
    if (vui.picStructPresent) {
        std::string seen;
        for (size_t i = 0; i < s.picStructs.size(); ++i)
            if (s.picStructs[i] > 0)
                seen +=
                    (seen.empty() ? "" : ", ") + std::to_string(i) + ": " + std::to_string(s.picStructs[i]);
        add("pic_struct", seen.empty() ? "none" : "{" + seen + "}", "value: pictures");
    }
    return lines;
}

void applyStreamKeys(const std::vector<StreamKey>& keys, AVCEncoderSettings& settings) {
    for (const StreamKey& key : keys) {
        const auto* row = findKey(key.key);
        // Values go in as text through parseValue. A "dbl" field keeps its fraction, while other
        // types get the nearest whole number; a key without a row in the record is skipped.
        if (key.known && row)
            parseValue(settings, *row,
                       row->type == "dbl" ? numberText(key.value) : std::to_string(std::llround(key.value)));
    }
}

// Call it once the stream's buffer size is in the record, since that size is the limit when the
// units are 1. With units 0 the target is a percentage and the limit is 100.
void fitBufferTarget(AVCEncoderSettings& settings) {
    // A target level is no part of a stream; one taken from elsewhere must at least lie in its buffer.
    const int64_t buffer = settings.vbv_buffer_units == 0 ? 100 : settings.bit_rate_buffer_size;
    // Units 2 hold a time rather than a level, so they are left alone. A target above the limit
    // drops to half of it: 6,000,000 in a buffer of 4,000,000 becomes 2,000,000, and 120 percent
    // becomes 50.
    if (settings.vbv_buffer_units != 2 && settings.vbv_buffer_fullness_trg > buffer)
        settings.vbv_buffer_fullness_trg = int32_t(buffer / 2);
}

// Extended (88) is grouped with Main, and any profile_idc not listed, the High 10 and 4:4:4 ones
// included, falls to High.
int genericVideoType(const StreamSummary& summary) {
    switch (summary.sps.profileIdc) {
    case 66:
        return qv::settings::videoTypeId("H264_BASELINE");
    case 77:
    case 88:
        return qv::settings::videoTypeId("H264_MAIN");
    default:
        return qv::settings::videoTypeId("H264_HIGH");
    }
}

} // namespace avcconfig
