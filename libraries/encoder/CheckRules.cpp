// SPDX-License-Identifier: MIT
#include "CheckRules.h"

#include "FieldRanges.h"
#include "settings/NumberText.h"
#include "settings/SettingRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace qv::encoder {
namespace {

// The bounds hold for luma and chroma alike, whatever the profile. A profile's own, narrower
// maximum is judged by a separate row, so a depth of 10 passes here and may still be an error
// there.
constexpr int kMinBitDepth = 8;
constexpr int kMaxBitDepth = 14;
// The row that uses this limit negates the whole range test (above 0 and at most 300), so a rate
// that is not a number is reported too, which two plain comparisons for "too low" and "too high"
// would miss.
constexpr double kMaxFrameRate = 300;
// A saved rate is off by at most half its last decimal, which has to stay within one millionth of it.
constexpr double kSavedRateParts = 1000000; // one millionth
// Half of the last decimal, 0.5 / 10^decimals, may be at most rate / 1000000; solved for the rate
// this gives 1000000 / 2 / 10^decimals. With 8 decimals, for example, the least rate would be
// 500000 / 100000000 = 0.005 fps.
constexpr double kLeastSavedFrameRate = [] {
    double decimalsScale = 1;
    // The power of ten is built by multiplication because the value must be a constant expression,
    // which std::pow does not portably allow. The limit follows kSavedDecimals by itself when that
    // constant changes.
    for (int i = 0; i < qv::settings::kSavedDecimals; ++i)
        decimalsScale *= 10;
    return kSavedRateParts / 2 / decimalsScale;
}();
// Below this many bits per pixel no picture is watchable, whatever the content: 622 kbit/s at 1920 x 1080
// and 29.97 fps, 23 kbit/s at 320 x 240 and 30 fps.
constexpr double kWatchableBitsPerPixel = 0.01;
// slice_mode: 1 exactly when a picture has more than one slice.
constexpr int kOneSlice = 0, kSeveralSlices = 1;

// Both ends of the range belong to it: a value equal to the minimum or the maximum is not outside.
bool outside(int value, settings::SettingRange range) {
    return value < range.minimum || value > range.maximum;
}

// Rates and buffers print in kbit/s and kbit with the decimals they have, so that 64001 bit/s never
// reads as the 64 kbit/s it exceeds.
double kbit(int64_t bits) {
    // The conversion comes before the division, since dividing the integers would cut 64001 to 64.
    // As a double it is 64.001, and the messages print it with %.12g, which keeps those decimals.
    return static_cast<double>(bits) / 1000;
}

// The levels a limit rule judges: the set level when the stream breaks it, and, when no level fits, the
// highest level this picture structure can reach (unless that is the set level), so that the message
// says what would bring the stream within it.
struct JudgedLevels {
    // Two places are enough because judgedLevels adds the set level at most once and the highest
    // level at most once. Unused places stay null and lie beyond count, so a loop over begin() and
    // end() does not meet them.
    std::array<const LevelInfo*, 2> levels{};
    size_t count = 0;
    const LevelInfo* const* begin() const { return levels.data(); }
    const LevelInfo* const* end() const { return levels.data() + count; }
};
// The outcome has four shapes. A set level that fits gives an empty list; one that breaks while
// another level fits gives the set level alone; when nothing fits, the highest level follows it.
// With an unknown level id, f.level is null and the list holds the highest level or nothing, so
// the limit rules loop over it without a null check.
JudgedLevels judgedLevels(const StreamFacts& f) {
    JudgedLevels judged;
    if (f.level && !fitsLevel(f, *f.level))
        judged.levels[judged.count++] = f.level;
    // Comparing the pointers keeps a stream set to the highest level from being judged against it
    // twice, which would print the same finding two times.
    if (!f.lowestFittingLevel && f.highestLevel != f.level)
        judged.levels[judged.count++] = f.highestLevel;
    return judged;
}
// Gate of the rows that suggest a level. It is also true when the level id is unknown or not
// offered, so the error about the id is followed by a level that would do. The null test must come
// first because the second half dereferences f.level.
bool levelFindingDue(const StreamFacts& f) {
    return !f.level || !fitsLevel(f, *f.level);
}

// The limit rules share one pattern: loop over the judged levels, ask levelBreaks for a single
// limit, and report once for each level that fails it. The arguments must match the row's format
// string in order and type, which is why the macroblock count becomes a double for %.0f.
void frameSizeRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f))
        if (levelBreaks(f, *level).frameSize)
            r(f.record.def_horizontal_size, f.record.def_vertical_size, static_cast<double>(f.mbs.all),
              level->name, level->maxFrameMbs);
}
// A picture can keep the frame size limit and still fail here. In H.264 a side may have at most
// sqrt(8 x the frame limit) macroblocks: with a limit of 8192 that is 256, so 300 x 20
// macroblocks, 6000 in all, is small enough but too wide.
void sidesRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f))
        if (levelBreaks(f, *level).sides)
            r(f.mbs.width, f.mbs.height, level->name, maxSideMbs(*level));
}
// The last value is the highest frame rate at this picture size and is rounded down to the three
// decimals printed. With 245760 macroblocks a second and 8160 in a picture the quotient is
// 30.1176; printed as 30.118 it would name a rate that breaks the limit, while 30.117 keeps it.
void mbRateRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f))
        if (levelBreaks(f, *level).mbRate)
            r(printedProduct(f.mbs.all, f.frameRate, 10, level->maxMbPerSecond), level->name,
              level->maxMbPerSecond, quotientRoundedDown(level->maxMbPerSecond, f.mbs.all, 1000));
}
// The peak rate is judged, not the target, so a variable bit rate stream can fail through its
// maximum alone. The profile is named because the level's limit is worked out from the stream's
// facts as well as from the level.
void bitRateRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f))
        if (levelBreaks(f, *level).bitRate)
            r(kbit(f.peakBitRate), level->name, f.profileName, kbit(levelBitRate(f, *level)));
}
// Buffer sizes are compared and printed in bits whatever units the record uses; f.bufferBits is
// already converted. The record's own number could be in bytes and would not match the limit in
// the message.
void bufferRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f))
        if (levelBreaks(f, *level).buffer)
            r(kbit(f.bufferBits), level->name, f.profileName, kbit(levelBufferBits(f, *level)));
}
// A picture larger than the level's whole picture buffer leaves no room for any reference frame: its
// size is the finding then. A picture only above the frame size limit still names the frames, so that
// the user sees why a level between the set one and the one that fits is not enough.
void refFramesRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f)) {
        // The count depends on the picture size as well as the level. By the standard's limits a
        // picture of 8160 macroblocks gets 32768 / 8160 = 4 frames at level 4, 18000 / 8160 = 2 at
        // level 3.1 and 8100 / 8160 = 0 at level 3.
        const int allowed = levelRefFrames(*level, f.mbs.all);
        // With a count of 0 the finding is dropped, since "at most 0 frames" would hide that the
        // picture itself is too large; the frame size rule reports that case.
        if (levelBreaks(f, *level).refFrames && allowed > 0)
            r(f.record.num_reference_frames, level->name, allowed, f.record.def_horizontal_size,
              f.record.def_vertical_size);
    }
}
// Only the set level can refuse interlaced coding: the highest level judged allows it.
void interlaceRule(const StreamFacts& f, Report& r) {
    for (const LevelInfo* level : judgedLevels(f))
        if (levelBreaks(f, *level).interlace)
            r(level->name);
}

// Field macroblocks count their vertical vectors in field rows, each two frame rows apart, so the
// level's range in frame rows leaves them half as many.
template <bool Interlaced>
void motionRangeRule(const StreamFacts& f, Report& r) {
    // The table holds both instances of this rule, and the comparison lets just the one for the
    // stream's picture structure speak. The null test guards the uses of f.level below; an unknown
    // level is an error of other rows.
    if (!f.level || f.interlaced != Interlaced)
        return;
    // A range of 512 frame rows leaves 256 field rows, so a search range of 300 passes with
    // progressive coding and gives a warning with interlaced coding. The halved value is also the
    // one printed, matching the "field rows" of that message.
    const int range = Interlaced ? f.level->maxVerticalMv / 2 : f.level->maxVerticalMv;
    if (f.record.search_range > range)
        r(f.record.search_range, f.levelName, range);
}

// Code 3 is a gap inside the range 0 to 8 and is refused like a code beyond the ends, so a plain
// range test would accept one value too many.
bool validPulldown(int code) {
    return code >= 0 && code <= 8 && code != 3;
}
// The rates are compared as fractions and not through the rounded frame_rate of the record,
// because 23.976 is a shortened decimal.
bool isFilmRate(Fraction rate) {
    return sameRate(rate, kFilmRate) || sameRate(rate, Fraction{24, 1});
}
// Two rows depend on this set of codes: they draw a warning at a rate that is not a film rate, and
// they satisfy a delivery format's mode that needs film pulldown. A code added here changes both.
// The other valid codes, 0, 6, 7 and 8, have no film condition.
bool pulldownNeedsFilm(int code) {
    return code == 1 || code == 2 || code == 4 || code == 5;
}

// The scaling lists are walked as one run of entries from the first 4x4 list to the end of the
// last 8x8 list. This rests on the record's layout: the lists have to stay side by side with
// nothing else between them, or a zero in a foreign field would count as a bad entry.
bool hasZeroScalingEntry(const AVCEncoderSettings& r) {
    const auto* first = r.intra_y_4x4_scaling_list;
    // The size in bytes serves as the number of entries, which holds as long as an entry is one
    // byte.
    const auto* last = r.inter_y_8x8_scaling_list + sizeof r.inter_y_8x8_scaling_list;
    for (const auto* entry = first; entry != last; ++entry)
        if (*entry == 0)
            return true;
    return false;
}

// Lines alone decide, not the width. The reference frame limit and the least slice count of a
// delivery format both go by this answer.
bool isHd(const StreamFacts& f) {
    return f.record.def_vertical_size >= kHdLines;
}

// Picture height: the multiple the chroma format and picture structure need, and whether it is missed.
int heightStep(const StreamFacts& f) {
    // The test and the message take the multiple from this one place, so the printed number is the
    // one that was applied. Where progressive coding needs an even height and interlaced coding a
    // multiple of 4, a height of 1082 passes the first and fails the second, with a remainder of
    // 2.
    return heightMultiple(f.record.chroma_format, f.interlaced);
}
bool heightMisfits(const StreamFacts& f) {
    // Heights of 0 or below belong to the row that asks for a positive picture size. Without the
    // first test a negative height could leave a negative remainder and be reported twice.
    return f.record.def_vertical_size > 0 && f.record.def_vertical_size % heightStep(f) != 0;
}

// The profiles a delivery format allows, in profile id order; no format allows more than two.
struct AllowedProfiles {
    std::array<const char*, 2> names{};
    size_t count = 0;
};
// The count selects the message: one row names a single profile, the next names two, and each
// prints for its own count alone. The order of the profile table becomes the order of the names.
AllowedProfiles allowedProfiles(const FormatLimits& format) {
    AllowedProfiles allowed;
    for (const auto& profile : profiles())
        if (allowed.count < allowed.names.size() && allowsProfile(format, profile.id))
            allowed.names[allowed.count++] = profile.name;
    return allowed;
}
// An unknown profile id is no misfit here, since it has an error row of its own and there would be
// no meaningful name to print.
bool profileMisfits(const StreamFacts& f) {
    return f.format && f.profile && !allowsProfile(*f.format, f.record.profile_id);
}

// Some players decode more reference frames when the stream declares the format's highest level.
int formatRefLimit(const StreamFacts& f) {
    // The format is dereferenced without a test, so callers must check f.format first, as the
    // reference frame row does to the left of its calls.
    const FormatLimits& format = *f.format;
    // A negative special limit means that the format makes no difference at its highest level. The
    // ordinary limits may be negative as well, and the caller treats a negative result as "no
    // limit".
    if (format.maxRefFramesAtMaxLevel >= 0 && f.record.level_id == format.maxLevelId)
        return format.maxRefFramesAtMaxLevel;
    return isHd(f) ? format.maxRefFramesHd : format.maxRefFramesSd;
}

// Null has two meanings, no delivery format or no mode that matches the picture, and the two
// functions below treat it differently. The lookup uses the exact fraction of the frame rate,
// while the messages print the record's decimal value.
const VideoMode* formatMode(const StreamFacts& f) {
    const auto& r = f.record;
    return f.format
               ? findMode(*f.format, r.def_horizontal_size, r.def_vertical_size, f.frameRate, f.interlaced)
               : nullptr;
}
// An empty mode list means that the format does not restrict pictures this way, so any picture
// matches. The format must not be null; pictureModeRule tests it before calling.
bool matchesAnyMode(const StreamFacts& f) {
    return f.format->modes.empty() || formatMode(f);
}
// A picture without a matching mode needs nothing as far as this function goes. It is reported by
// pictureModeRule, and the rows about field order and pulldown stay silent, so one cause does not
// give two findings.
bool modeNeeds(const StreamFacts& f, ModeNeed need) {
    const VideoMode* mode = formatMode(f);
    return mode && mode->need == need;
}

// For messages that name a picture structure or rate control mode: one row per state, since the
// state is a word of the sentence and has to be translated with it.
template <bool Interlaced>
void heightRule(const StreamFacts& f, Report& r) {
    // The two instances stand in neighbouring rows with different sentences, and exactly one of
    // them can match f.interlaced, so a wrong height is reported once.
    if (f.interlaced == Interlaced && heightMisfits(f))
        r(f.record.def_vertical_size, heightStep(f));
}
template <bool Interlaced>
void pictureModeRule(const StreamFacts& f, Report& r) {
    // The order of the tests matters: matchesAnyMode dereferences the format and may be reached
    // only after f.format is known to be set.
    if (f.interlaced == Interlaced && f.format && !matchesAnyMode(f))
        r(f.format->name, f.record.def_horizontal_size, f.record.def_vertical_size, f.record.frame_rate);
}
template <int InterlaceMode>
void structureRule(const StreamFacts& f, Report& r) {
    // The record's own code is compared here and not f.interlaced, because interlaced and MBAFF
    // each have a summary line and a bool could not tell them apart. An unknown code matches none
    // of the three rows and is left to its error row.
    if (f.record.interlace_mode == InterlaceMode)
        r();
}
// The quantizer of one picture type: I, P or B.
template <int Type>
int quantizer(const AVCEncoderSettings& x) {
    return Type == 0 ? x.quant_pI : Type == 1 ? x.quant_pP : x.quant_pB;
}
// Shared by the range rule and the limits rule so that they split the values between them without
// overlap: whatever the first reports, the second skips.
bool quantizerOutOfRange(int q) {
    return q < 0 || q > kMaxQuantizer;
}
template <int Type>
void quantizerRangeRule(const StreamFacts& f, Report& r) {
    const int q = quantizer<Type>(f.record);
    // With a rate-controlled stream the three quantizers are not judged at all, so values left
    // over from a quantizer mode cause no errors after a switch to a bit rate mode.
    if (!f.rateControlled && quantizerOutOfRange(q))
        r(q);
}
// A quantizer outside 0 to 51 is an error of its own and not clamped as well.
template <int Type>
void quantizerLimitsRule(const StreamFacts& f, Report& r) {
    const auto& x = f.record;
    const int q = quantizer<Type>(x);
    // With limits 10 to 40 a quantizer of 45 gives this warning, while 60 is left to the range
    // rule. Limits the wrong way round, such as 40 to 10, are skipped because every quantizer
    // would lie outside them; the row about the limits reports that mistake once.
    if (!f.rateControlled && x.min_quant <= x.max_quant && !quantizerOutOfRange(q) &&
        (q < x.min_quant || q > x.max_quant))
        r(q, x.min_quant, x.max_quant);
}

template <BitRateMode Mode>
void quantizerModeRule(const StreamFacts& f, Report& r) {
    // The mode is a template argument because the constant and the average quantizer have separate
    // summary sentences. At most one instance matches, and in the bit rate modes neither does.
    if (f.record.bit_rate_mode == Mode)
        r(f.record.quant_pI, f.record.quant_pP, f.record.quant_pB);
}

// VBV level limit in the record's units: percent, bits or 90 kHz ticks of a full buffer.
// A limit in ticks beyond the field's range prints as the field's largest value.
int vbvLimit(const StreamFacts& f) {
    // Callers ask vbvChecked first, which leaves three possible units. The default branch can
    // therefore treat whatever remains as ticks; an unknown unit would otherwise be judged as
    // ticks too.
    switch (f.record.vbv_buffer_units) {
    case kBytesAndPercent:
        return 100;
    case kBitsAndBits:
        return static_cast<int>(f.bufferBits);
    default:
        // Ticks are the time the peak rate takes to fill the buffer: 1000000 bits at 2000000 bit/s
        // last half a second, or 45000 ticks of 90 kHz. The quotient is capped before it is
        // narrowed to int. A peak rate of 0 gives a limit of 0 and avoids the division.
        return f.peakBitRate > 0 ? static_cast<int>(std::min<int64_t>(
                                       f.bufferBits * kVbvClockHz / f.peakBitRate, INT32_MAX))
                                 : 0;
    }
}

// Precondition of both buffer level rows. Without rate control no level is judged; an empty buffer
// and unknown units have their own errors, and measuring a level against them would only add a
// second finding with a meaningless limit.
bool vbvChecked(const StreamFacts& f) {
    // The pair of comparisons works because the unit codes follow each other, with kBitsAndBits
    // between the two ends. A new code outside this span has to be added here and in vbvLimit.
    return f.rateControlled && f.bufferBits > 0 && f.record.vbv_buffer_units >= kBytesAndPercent &&
           f.record.vbv_buffer_units <= kBitsAndTicks;
}

// The fields of the range table whose range no other rule states.
void fieldRangeRule(const StreamFacts& f, Report& r) {
    // One row of the rule table covers many fields: the loop reports once for each field out of
    // range, reading it through the member pointer of its entry. Entries marked ownRule are passed
    // over because a more specific row already reports them, and the user would see the mistake
    // twice.
    for (const FieldRange& range : fieldRanges())
        if (!range.ownRule && !inRange(f.record, range))
            r(range.key, f.record.*range.field, range.minimum, range.maximum);
}

// The pixels coded a second, once the picture and its rate are known; 0 otherwise.
double pixelsPerSecond(const StreamFacts& f) {
    const auto& x = f.record;
    // The width becomes a double before the multiplication, so even absurd sizes cannot overflow
    // an int. The size is tested first because two negative sides would multiply to a positive and
    // believable number.
    return x.def_horizontal_size > 0 && x.def_vertical_size > 0
               ? double(x.def_horizontal_size) * x.def_vertical_size * toDouble(f.frameRate)
               : 0;
}
void watchableRateRule(const StreamFacts& f, Report& r) {
    const auto& x = f.record;
    const double pixels = pixelsPerSecond(f);
    // Targets of 0 or below are left to their own error row. The negated comparison stops the rule
    // for an unknown picture or rate and also for a value that is not a number, and it protects
    // the division below.
    if (!f.rateControlled || x.bit_rate <= 0 || !(pixels > 0) ||
        x.bit_rate >= kWatchableBitsPerPixel * pixels)
        return;
    // At 1920 x 1080 and 29.97 fps there are about 62.1 million pixels a second, so the threshold
    // is about 621.5 kbit/s. A target of 500 kbit/s is 0.0080 bits per pixel and gives the
    // warning. The advice is rounded up to 622, since a value rounded down would draw the same
    // warning again.
    r(kbit(x.bit_rate), x.bit_rate / pixels, x.def_horizontal_size, x.def_vertical_size,
      toDouble(f.frameRate), std::ceil(kWatchableBitsPerPixel * pixels / 1000), kWatchableBitsPerPixel);
}

using F = const StreamFacts&;
using R = Report&;
constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;
constexpr auto I = Severity::Information;
// A placeholder and not a severity to print: checkSettings replaces it with the severity of the
// delivery format in force, so the same row can weigh differently from format to format.
constexpr auto FMT = Severity::FormatOwn;

// clang-format off
constexpr std::array kRules{
    // No record at all: printed before any fact is derived.
    CheckRule{E, "No settings to check.", nullptr},

    // Values the encoder does not know.
    CheckRule{E, "%s is %d; it must lie within %d to %d.", fieldRangeRule},
    CheckRule{E, "Unknown profile id %d.",
        [](F f, R r) { if (!f.profile) r(f.record.profile_id); }},
    CheckRule{E, "Level %s is not one of the levels offered.",
        [](F f, R r) { const LevelInfo* known = findStandardLevel(f.record.level_id); if (!f.level && known) r(known->name); }},
    CheckRule{E, "Level id %d is not an H.264 level.",
        [](F f, R r) { if (!findStandardLevel(f.record.level_id)) r(f.record.level_id); }},
    CheckRule{E, "Unknown picture structure %d (0 progressive, 1 interlaced, 2 MBAFF).",
        [](F f, R r) { if (f.record.interlace_mode < 0 || f.record.interlace_mode > 2) r(f.record.interlace_mode); }},
    CheckRule{E, "Unknown field order %d (0 top field first, 1 bottom field first).",
        [](F f, R r) { if (f.record.field_order != 0 && f.record.field_order != 1) r(f.record.field_order); }},
    CheckRule{E, "Unknown pulldown mode %d.",
        [](F f, R r) { if (!validPulldown(f.record.video_pulldown_flag)) r(f.record.video_pulldown_flag); }},
    CheckRule{E, "Unknown chroma format %d (1 4:0:0, 2 4:2:0, 3 4:2:2, 4 4:4:4).",
        [](F f, R r) { if (f.record.chroma_format < 1 || f.record.chroma_format > 4) r(f.record.chroma_format); }},
    CheckRule{E, "Bit depth of %d (luma) and %d (chroma) is outside 8 to 14 bits.",
        [](F f, R r) { const auto& x = f.record;
            // One bad depth is enough for the finding, and both are printed so that the user sees
            // which one it is.
            if (x.bit_depth_luma < kMinBitDepth || x.bit_depth_luma > kMaxBitDepth || x.bit_depth_chroma < kMinBitDepth || x.bit_depth_chroma > kMaxBitDepth)
                r(x.bit_depth_luma, x.bit_depth_chroma); }},
    CheckRule{E, "Unknown rate control mode %d.",
        [](F f, R r) { if (f.record.bit_rate_mode < 0 || f.record.bit_rate_mode > 3) r(f.record.bit_rate_mode); }},
    CheckRule{E, "Unknown entropy coding mode %d (0 CAVLC, 1 CABAC).",
        [](F f, R r) { if (f.record.entropy_coding_mode != 0 && f.record.entropy_coding_mode != 1) r(f.record.entropy_coding_mode); }},
    CheckRule{E, "Unknown buffer units %d (0 bytes and percent, 1 bits, 2 bits and 90 kHz ticks).",
        [](F f, R r) { if (f.bufferBits < 0) r(f.record.vbv_buffer_units); }},

    // Level limits: each limit of the set level the stream breaks (and of the highest level when none
    // fits), then the lowest level that fits.
    CheckRule{E, "A picture of %d x %d has %.0f macroblocks; level %s allows at most %d.", frameSizeRule},
    CheckRule{E, "A picture of %d x %d macroblocks is too wide or too tall for level %s, which allows at most %d macroblocks on either side.", sidesRule},
    CheckRule{E, "The stream codes %.12g macroblocks per second; level %s allows at most %d, which at this picture size means at most %.3f fps.", mbRateRule},
    CheckRule{E, "Bit rate of %.12g kbit/s exceeds level %s with profile %s, which allows at most %.12g kbit/s.", bitRateRule},
    CheckRule{E, "Buffer of %.12g kbit exceeds level %s with profile %s, which allows at most %.12g kbit.", bufferRule},
    CheckRule{E, "%d reference frames exceed level %s, which allows at most %d at %d x %d.", refFramesRule},
    CheckRule{E, "Level %s allows progressive pictures only.", interlaceRule},
    CheckRule{E, "Level %s would fit this stream.",
        [](F f, R r) { const LevelInfo* fit = f.lowestFittingLevel; if (levelFindingDue(f) && fit && fit->offered) r(fit->name); }},
    CheckRule{E, "Level %s would fit this stream; the highest level offered is %s.",
        [](F f, R r) { const LevelInfo* fit = f.lowestFittingLevel; if (levelFindingDue(f) && fit && !fit->offered && !f.lowestOfferedFittingLevel) r(fit->name, highestOfferedLevel().name); }},
    CheckRule{E, "Level %s would fit this stream but is not offered; level %s is the lowest offered level that fits.",
        [](F f, R r) { const LevelInfo* fit = f.lowestFittingLevel; if (levelFindingDue(f) && fit && !fit->offered && f.lowestOfferedFittingLevel) r(fit->name, f.lowestOfferedFittingLevel->name); }},
    CheckRule{E, "No H.264 level fits this stream, not even level %s, the highest.",
        [](F f, R r) { if (!f.lowestFittingLevel && !f.interlaced) r(f.highestLevel->name); }},
    CheckRule{E, "No H.264 level fits this stream with interlaced coding, not even level %s: the levels above it allow progressive pictures only.",
        [](F f, R r) { if (!f.lowestFittingLevel && f.interlaced) r(f.highestLevel->name); }},
    CheckRule{E, "With progressive coding, level %s would fit this stream.",
        [](F f, R r) { if (!f.lowestFittingLevel && f.interlaced && f.lowestProgressiveLevel) r(f.lowestProgressiveLevel->name); }},
    CheckRule{W, "Motion search range %d exceeds the vertical vector range of level %s (%d); vectors will be limited.", motionRangeRule<false>},
    CheckRule{W, "Motion search range %d exceeds the vertical vector range of level %s with field coding (%d field rows); vectors will be limited.", motionRangeRule<true>},

    // Profile constraints.
    CheckRule{E, "Profile %s does not allow B-frames (%d set).",
        [](F f, R r) { if (f.profile && !f.profile->allowsBFrames && f.bFrames > 0) r(f.profileName, f.bFrames); }},
    CheckRule{E, "Profile %s does not allow CABAC entropy coding.",
        [](F f, R r) { if (f.profile && !f.profile->allowsCabac && f.record.entropy_coding_mode == 1) r(f.profileName); }},
    CheckRule{E, "Profile %s does not allow interlaced coding.",
        [](F f, R r) { if (f.profile && !f.profile->allowsInterlace && f.interlaced) r(f.profileName); }},
    CheckRule{E, "Profile %s does not allow weighted prediction.",
        [](F f, R r) { if (f.profile && !f.profile->allowsWeightedPrediction && (f.record.me_weighted_p_mode != 0 || f.record.me_weighted_b_mode != 0)) r(f.profileName); }},
    CheckRule{E, "Profile %s does not allow chroma format %s.",
        [](F f, R r) { const int c = f.record.chroma_format;
            // An unknown code has no name and is left to its own error row, which also keeps a
            // null text out of the message. Monochrome needs a separate test because its code, 1,
            // is the lowest and so never exceeds a profile's maximum format.
            if (f.profile && chromaFormatName(c) && (c > f.profile->maxChromaFormat || (c == 1 && !f.profile->allowsMonochrome))) r(f.profileName, chromaFormatName(c)); }},
    CheckRule{E, "Profile %s allows at most %d-bit samples (%d-bit luma, %d-bit chroma set).",
        [](F f, R r) { const auto& x = f.record;
            // A single depth above the profile's maximum is enough: 8-bit luma with 10-bit chroma
            // fails a profile limited to 8 bits.
            if (f.profile && (x.bit_depth_luma > f.profile->maxBitDepth || x.bit_depth_chroma > f.profile->maxBitDepth)) r(f.profileName, f.profile->maxBitDepth, x.bit_depth_luma, x.bit_depth_chroma); }},
    CheckRule{W, "Profile %s has no 8x8 transform; 8x8 intra prediction will not be used.",
        [](F f, R r) { if (f.profile && !f.profile->allowsTransform8x8 && f.record.enable_intra_8x8 != 0) r(f.profileName); }},
    CheckRule{W, "Profile %s has no scaling matrices; they will not be written.",
        [](F f, R r) { if (f.profile && !f.profile->allowsTransform8x8 && f.record.seq_scaling_matrix_present_flag != 0) r(f.profileName); }},

    // Internal consistency.
    CheckRule{E, "Picture size %d x %d must be positive.",
        [](F f, R r) { if (f.record.def_horizontal_size <= 0 || f.record.def_vertical_size <= 0) r(f.record.def_horizontal_size, f.record.def_vertical_size); }},
    CheckRule{E, "Picture width %d is not a multiple of %d, as the chroma format needs.",
        [](F f, R r) { const int m = widthMultiple(f.record.chroma_format); if (f.record.def_horizontal_size > 0 && f.record.def_horizontal_size % m != 0) r(f.record.def_horizontal_size, m); }},
    CheckRule{E, "Picture height %d is not a multiple of %d, as the chroma format needs.", heightRule<false>},
    CheckRule{E, "Picture height %d is not a multiple of %d, as the chroma format and interlaced coding need.", heightRule<true>},
    CheckRule{E, "Frame rate %.3f must be above 0 and at most 300.",
        [](F f, R r) { if (!(f.record.frame_rate > 0 && f.record.frame_rate <= kMaxFrameRate)) r(f.record.frame_rate); }},
    CheckRule{E, "Frame rate %g fps is below %.5f fps, the least rate a settings file holds to within one millionth with its %d decimals.",
        [](F f, R r) { if (f.record.frame_rate > 0 && f.record.frame_rate < kLeastSavedFrameRate) r(f.record.frame_rate, kLeastSavedFrameRate, qv::settings::kSavedDecimals); }},
    CheckRule{E, "Pixel aspect ratio %d:%d must have positive terms.",
        [](F f, R r) { if (f.record.sar_width <= 0 || f.record.sar_height <= 0) r(f.record.sar_width, f.record.sar_height); }},
    CheckRule{W, "Timing information gives %.4f fps, not the frame rate %.4f fps; the frame rate is used.",
        [](F f, R r) { const double t = timingFrameRate(f.record);
            // A timing rate of 0 or below means there is nothing to compare, and a frame rate that
            // is not positive already has its error. What counts as agreement is decided by
            // agreeingTiming, not by comparing the two doubles here, where rounding alone could
            // make them differ.
            if (t > 0 && f.record.frame_rate > 0 && !agreeingTiming(f.record)) r(t, f.record.frame_rate); }},
    CheckRule{W, "Pulldown is meant for film rates of 23.976 or 24 fps, not %.3f fps.",
        [](F f, R r) { if (pulldownNeedsFilm(f.record.video_pulldown_flag) && !isFilmRate(f.frameRate)) r(f.record.frame_rate); }},
    CheckRule{E, "Quantizer limits %d to %d must lie within 0 to 51, the minimum not above the maximum.",
        [](F f, R r) { const auto& x = f.record;
            // Three comparisons cover both ends of both values: once the minimum is not above the
            // maximum, a minimum of at least 0 and a maximum of at most 51 bound the other two
            // ends. For example 60 to 70 fails on the maximum, and 60 to 40 on the order.
            if (x.min_quant < 0 || x.max_quant > kMaxQuantizer || x.min_quant > x.max_quant) r(x.min_quant, x.max_quant); }},
    CheckRule{E, "The I quantizer %d must lie within 0 to 51.", quantizerRangeRule<0>},
    CheckRule{E, "The P quantizer %d must lie within 0 to 51.", quantizerRangeRule<1>},
    CheckRule{E, "The B quantizer %d must lie within 0 to 51.", quantizerRangeRule<2>},
    CheckRule{W, "The I quantizer %d lies outside the minimum and maximum quantizer, %d to %d, and will be brought within them.", quantizerLimitsRule<0>},
    CheckRule{W, "The P quantizer %d lies outside the minimum and maximum quantizer, %d to %d, and will be brought within them.", quantizerLimitsRule<1>},
    CheckRule{W, "The B quantizer %d lies outside the minimum and maximum quantizer, %d to %d, and will be brought within them.", quantizerLimitsRule<2>},
    CheckRule{W, "Quantizers I %d, P %d, B %d are not in ascending order; B and P pictures usually take the coarser ones.",
        [](F f, R r) { const auto& x = f.record;
            if (!f.rateControlled && (x.quant_pI > x.quant_pP || x.quant_pP > x.quant_pB)) r(x.quant_pI, x.quant_pP, x.quant_pB); }},
    CheckRule{E, "Target bit rate of %.12g kbit/s must be above 0.",
        [](F f, R r) { if (f.rateControlled && f.record.bit_rate <= 0) r(kbit(f.record.bit_rate)); }},
    CheckRule{E, "Maximum bit rate of %.12g kbit/s must be above 0.",
        [](F f, R r) { if (f.record.bit_rate_mode == kVariableBitRate && f.record.max_bit_rate <= 0) r(kbit(f.record.max_bit_rate)); }},
    CheckRule{W, "%.12g kbit/s is %.7f bits per pixel at %d x %d, %.5g fps; at least %.12g kbit/s (%.2f bits per pixel) are needed for a watchable picture.", watchableRateRule},
    CheckRule{E, "Target bit rate of %.12g kbit/s is above the maximum bit rate of %.12g kbit/s.",
        [](F f, R r) { if (f.record.bit_rate_mode == kVariableBitRate && f.record.bit_rate > f.record.max_bit_rate) r(kbit(f.record.bit_rate), kbit(f.record.max_bit_rate)); }},
    CheckRule{E, "Buffer size %d must be above 0 for a constant or variable bit rate.",
        [](F f, R r) { if (f.rateControlled && f.bufferBits == 0) r(f.record.bit_rate_buffer_size); }},
    CheckRule{E, "Initial buffer level %d is outside the buffer (0 to %d in these units).",
        [](F f, R r) { if (vbvChecked(f) && (f.record.vbv_buffer_fullness < 0 || f.record.vbv_buffer_fullness > vbvLimit(f))) r(f.record.vbv_buffer_fullness, vbvLimit(f)); }},
    CheckRule{E, "Target buffer level %d is outside the buffer (0 to %d in these units).",
        [](F f, R r) { if (vbvChecked(f) && (f.record.vbv_buffer_fullness_trg < 0 || f.record.vbv_buffer_fullness_trg > vbvLimit(f))) r(f.record.vbv_buffer_fullness_trg, vbvLimit(f)); }},
    CheckRule{E, "Frame size limits I %d, P %d, B %d, Br %d must not be negative.",
        [](F f, R r) { const auto* m = f.record.max_frame_size; if (m[0] < 0 || m[1] < 0 || m[2] < 0 || m[3] < 0) r(m[0], m[1], m[2], m[3]); }},
    CheckRule{E, "Reordering delay %d must lie within 1 to 4 (0 to 3 B-frames).",
        [](F f, R r) { if (!inRange(f.record, &AVCEncoderSettings::reordering_delay)) r(f.record.reordering_delay); }},
    CheckRule{E, "I-frame interval %d must not be negative.",
        [](F f, R r) { if (f.record.idr_interval < 0) r(f.record.idr_interval); }},
    CheckRule{E, "%d B-frames do not fit an I-frame interval of %d.",
        [](F f, R r) { if (f.bFrames > 0 && f.record.idr_interval > 0 && f.bFrames >= f.record.idr_interval) r(f.bFrames, f.record.idr_interval); }},
    CheckRule{E, "%d reference frames: the count must lie within 1 to 16 (0 only for intra-only streams).",
        [](F f, R r) { const int n = f.record.num_reference_frames;
            // The range test alone lets 0 through, so the second half narrows it: 0 is accepted
            // with an interval of 1, where every picture is an I-frame, and is an error with an
            // interval of 15, whose other pictures need a reference.
            if (!inRange(f.record, &AVCEncoderSettings::num_reference_frames) || (n == 0 && f.record.idr_interval != 1)) r(n); }},
    CheckRule{E, "B-frames need at least 2 reference frames; %d set.",
        [](F f, R r) { if (f.bFrames > 0 && f.record.num_reference_frames < 2) r(f.record.num_reference_frames); }},
    CheckRule{E, "Picture order count type %d does not allow B-frames.",
        [](F f, R r) { if (f.bFrames > 0 && f.record.pic_order_cnt_type == 2) r(f.record.pic_order_cnt_type); }},
    CheckRule{W, "A B pyramid needs at least 2 B-frames; %d set, the pyramid is not used.",
        [](F f, R r) { if (f.record.b_slice_pyramid != 0 && f.bFrames < 2) r(f.bFrames); }},
    CheckRule{E, "At least 1 slice per picture is needed; %d is set.",
        [](F f, R r) { if (f.record.slice_arg < 1) r(f.record.slice_arg); }},
    CheckRule{E, "%d slices per picture are set; a picture has %d rows of macroblocks and can have at most one slice per row.",
        [](F f, R r) { const int n = f.record.slice_arg; if (f.macroblockRows > 0 && n > f.macroblockRows) r(n, f.macroblockRows); }},
    CheckRule{W, "The slice mode says one slice per picture, but %d slices are set; the slice count is used.",
        [](F f, R r) { if (f.record.slice_mode == kOneSlice && f.record.slice_arg > 1) r(f.record.slice_arg); }},
    CheckRule{W, "The slice mode says several slices per picture, but %d is set; the slice count is used.",
        [](F f, R r) { if (f.record.slice_mode == kSeveralSlices && f.record.slice_arg <= 1) r(f.record.slice_arg); }},
    CheckRule{W, "Unknown slice mode %d (0 one slice per picture, 1 several); the slice count is used.",
        [](F f, R r) { if (f.record.slice_mode != kOneSlice && f.record.slice_mode != kSeveralSlices) r(f.record.slice_mode); }},
    CheckRule{E, "Thread count %d must lie within 0 (automatic) and 16.",
        [](F f, R r) { if (outside(f.record.num_threads, settings::kThreadRange)) r(f.record.num_threads); }},
    CheckRule{E, "Scaling matrices are on, but a scaling list holds 0; entries must lie within 1 to 255.",
        [](F f, R r) { if (f.record.seq_scaling_matrix_present_flag != 0 && hasZeroScalingEntry(f.record)) r(); }},

    // The delivery format the preset names.
    CheckRule{FMT, "%s needs profile %s; profile %s is set.",
        [](F f, R r) { if (profileMisfits(f)) { const auto a = allowedProfiles(*f.format); if (a.count == 1) r(f.format->name, a.names[0], f.profileName); } }},
    CheckRule{FMT, "%s needs profile %s or %s; profile %s is set.",
        [](F f, R r) { if (profileMisfits(f)) { const auto a = allowedProfiles(*f.format); if (a.count == 2) r(f.format->name, a.names[0], a.names[1], f.profileName); } }},
    CheckRule{FMT, "%s allows at most level %d.%d; level %s is set.",
        [](F f, R r) { if (f.format && f.level && f.format->maxLevelId > 0 && f.record.level_id > f.format->maxLevelId) r(f.format->name, f.format->maxLevelId / 10, f.format->maxLevelId % 10, f.levelName); }},
    CheckRule{FMT, "%s allows at most %.12g kbit/s; the stream peaks at %.12g kbit/s.",
        [](F f, R r) { if (f.format && f.format->maxBitRate > 0 && f.rateControlled && f.peakBitRate > f.format->maxBitRate) r(f.format->name, kbit(f.format->maxBitRate), kbit(f.peakBitRate)); }},
    CheckRule{FMT, "%s allows a buffer of at most %.12g kbit; %.12g kbit is set.",
        [](F f, R r) { if (f.format && f.format->maxBufferBits > 0 && f.rateControlled && f.bufferBits > f.format->maxBufferBits) r(f.format->name, kbit(f.format->maxBufferBits), kbit(f.bufferBits)); }},
    CheckRule{FMT, "%s allows at most %d pictures between I-frames at %.3f fps; %d is set (0 means only the first).",
        [](F f, R r) { if (f.format && f.format->maxGopSeconds > 0 && f.frameRate.numerator > 0) {
            // The format states its limit in seconds, so the number of pictures depends on the
            // frame rate and is worked out anew for each check.
            const int64_t limit = maxGopFrames(*f.format, f.frameRate);
            // An interval of 0 means that no I-frame follows the first, which breaks any limit,
            // yet 0 is never greater than the limit and so has to be tested apart. The limit is
            // capped before the cast because %d takes an int.
            if (f.record.idr_interval == 0 || f.record.idr_interval > limit) r(f.format->name, static_cast<int>(std::min<int64_t>(limit, INT32_MAX)), f.record.frame_rate, f.record.idr_interval); } }},
    CheckRule{FMT, "%s allows at most %d B-frames; %d are set.",
        [](F f, R r) { if (f.format && f.format->maxBFrames >= 0 && f.bFrames > f.format->maxBFrames) r(f.format->name, f.format->maxBFrames, f.bFrames); }},
    CheckRule{FMT, "%s allows at most %d reference frames at %d lines; %d are set.",
        [](F f, R r) { if (f.format && formatRefLimit(f) >= 0 && f.record.num_reference_frames > formatRefLimit(f)) r(f.format->name, formatRefLimit(f), f.record.def_vertical_size, f.record.num_reference_frames); }},
    CheckRule{FMT, "%s needs at least %d slices per picture at 1080 lines; %d are set.",
        [](F f, R r) { if (f.format && f.format->minSlicesHd > 0 && isHd(f) && f.record.slice_arg < f.format->minSlicesHd) r(f.format->name, f.format->minSlicesHd, f.record.slice_arg); }},
    CheckRule{FMT, "%s allows at most %d slices per picture; %d are set.",
        [](F f, R r) { if (f.format && f.format->maxSlices > 0 && f.record.slice_arg > f.format->maxSlices) r(f.format->name, f.format->maxSlices, f.record.slice_arg); }},
    CheckRule{FMT, "%s does not allow a B pyramid.",
        [](F f, R r) { if (f.format && !f.format->allowsPyramid && f.record.b_slice_pyramid != 0 && f.bFrames >= 2) r(f.format->name); }},
    CheckRule{FMT, "%s needs access unit delimiters.",
        [](F f, R r) { if (f.format && f.format->needsAccessUnitDelimiters && f.record.write_au_delimiters == 0) r(f.format->name); }},
    CheckRule{FMT, "%s needs HRD conformance.",
        [](F f, R r) { if (f.format && f.format->needsHrd && f.record.hrd_maintain == 0) r(f.format->name); }},
    CheckRule{FMT, "%s is intra-only: it needs an I-frame interval of 1 and no B-frames (interval %d, %d B-frames set).",
        [](F f, R r) { if (f.format && f.format->intraOnly && (f.record.idr_interval != 1 || f.bFrames > 0)) r(f.format->name, f.record.idr_interval, f.bFrames); }},
    CheckRule{FMT, "%s needs a constant bit rate.",
        [](F f, R r) { if (f.format && f.format->constantBitRate && f.record.bit_rate_mode != kConstantBitRate) r(f.format->name); }},
    CheckRule{FMT, "%s needs chroma format %s; %s is set.",
        [](F f, R r) { const char* set = chromaFormatName(f.record.chroma_format);
            // A format value of 0 means no requirement, which is possible because the chroma codes
            // start at 1. An unknown code in the record has no name to print and is reported by
            // its own row.
            if (f.format && f.format->chromaFormat > 0 && set && f.record.chroma_format != f.format->chromaFormat) r(f.format->name, chromaFormatName(f.format->chromaFormat), set); }},
    CheckRule{FMT, "%s needs %d-bit samples; %d-bit luma and %d-bit chroma are set.",
        [](F f, R r) { const auto& x = f.record; if (f.format && f.format->bitDepth > 0 && (x.bit_depth_luma != f.format->bitDepth || x.bit_depth_chroma != f.format->bitDepth)) r(f.format->name, f.format->bitDepth, x.bit_depth_luma, x.bit_depth_chroma); }},
    CheckRule{FMT, "%s needs %s entropy coding; %s is set.",
        [](F f, R r) { const char* set = entropyCodingName(f.record.entropy_coding_mode);
            // Here "no requirement" is a negative value and not 0, because 0 is a real mode,
            // CAVLC. Testing for above 0, as the chroma row does, would silently drop the demand
            // for CAVLC.
            if (f.format && f.format->entropyCodingMode >= 0 && set && f.record.entropy_coding_mode != f.format->entropyCodingMode) r(f.format->name, entropyCodingName(f.format->entropyCodingMode), set); }},
    CheckRule{FMT, "%s allows pictures up to %d x %d; %d x %d is set.",
        [](F f, R r) { const auto& x = f.record; if (f.format && f.format->maxWidth > 0 && (x.def_horizontal_size > f.format->maxWidth || x.def_vertical_size > f.format->maxHeight)) r(f.format->name, f.format->maxWidth, f.format->maxHeight, x.def_horizontal_size, x.def_vertical_size); }},
    CheckRule{FMT, "%s allows at most %d fps; %.3f fps is set.",
        [](F f, R r) { if (f.format && f.format->maxFrameRate > 0 && !productWithin(1, f.frameRate, f.format->maxFrameRate)) r(f.format->name, f.format->maxFrameRate, printedProduct(1, f.frameRate, 1000, f.format->maxFrameRate)); }},
    CheckRule{FMT, "%s does not allow %d x %d progressive pictures at %.3f fps.", pictureModeRule<false>},
    CheckRule{FMT, "%s does not allow %d x %d interlaced pictures at %.3f fps.", pictureModeRule<true>},
    CheckRule{FMT, "%s allows %d x %d interlaced pictures at %.3f fps only with the top field first.",
        [](F f, R r) { const auto& x = f.record; if (modeNeeds(f, ModeNeed::TopFieldFirst) && x.field_order != 0) r(f.format->name, x.def_horizontal_size, x.def_vertical_size, x.frame_rate); }},
    CheckRule{FMT, "%s allows %d x %d pictures at %.3f fps only with 2:3 or 3:2 pulldown.",
        [](F f, R r) { const auto& x = f.record; if (modeNeeds(f, ModeNeed::FilmPulldown) && !pulldownNeedsFilm(x.video_pulldown_flag)) r(f.format->name, x.def_horizontal_size, x.def_vertical_size, x.frame_rate); }},

    // Summary, one line per topic.
    CheckRule{I, "Stream: %s profile at level %s, %d x %d at %.3f fps.",
        [](F f, R r) { if (f.profile && f.level) r(f.profileName, f.levelName, f.record.def_horizontal_size, f.record.def_vertical_size, f.record.frame_rate); }},
    CheckRule{I, "Picture structure: progressive.", structureRule<0>},
    CheckRule{I, "Picture structure: interlaced.", structureRule<1>},
    CheckRule{I, "Picture structure: MBAFF.", structureRule<2>},
    CheckRule{I, "Rate control: constant bit rate at %.12g kbit/s.",
        [](F f, R r) { if (f.record.bit_rate_mode == kConstantBitRate) r(kbit(f.record.bit_rate)); }},
    CheckRule{I, "Rate control: variable bit rate at %.12g kbit/s, peak %.12g kbit/s.",
        [](F f, R r) { if (f.record.bit_rate_mode == kVariableBitRate) r(kbit(f.record.bit_rate), kbit(f.peakBitRate)); }},
    CheckRule{I, "Rate control: constant quantizer, I %d, P %d, B %d.", quantizerModeRule<kConstantQuantizer>},
    CheckRule{I, "Rate control: average quantizer, I %d, P %d, B %d.", quantizerModeRule<kAverageQuantizer>},
};
// clang-format on

} // namespace

// The span views a constant table that lives as long as the program, so callers may keep it. Its
// order is the order in which findings are printed.
std::span<const CheckRule> checkRules() {
    return kRules;
}

// Runs the whole rule table over one record: facts are derived once, then each row with a function
// looks at them and reports through a Report that carries its severity and format string. The
// result is true when no error was reported; warnings and summary lines do not change it.
bool checkSettings(const AVCEncoderSettings* record, const Printers& printers) {
    if (!record) {
        // Without a record there are no facts, and the functions of the other rows could not run.
        // Rows with a null function are the ones meant for this case, and their text takes no
        // arguments, hence the empty call.
        for (const auto& rule : kRules)
            if (!rule.apply)
                Report(printers, rule.severity, rule.format)();
        return false;
    }
    // Facts are derived even from a record full of bad values, so rules must expect a null
    // profile, level or format and test it before use. All rules read the same constant facts, so
    // no rule can influence a later one.
    const StreamFacts facts = deriveFacts(*record);
    bool errorFound = false;
    for (const auto& rule : kRules) {
        // Here a record exists, so the row about a missing one must stay silent; calling its null
        // function would also crash.
        if (!rule.apply)
            continue;
        Severity severity = rule.severity;
        if (severity == Severity::FormatOwn)
            severity = facts.format ? facts.format->severity : Severity::Warning;
        Report report(printers, severity, rule.format);
        rule.apply(facts, report);
        // The loop goes on after an error so that one check shows all findings and the summary
        // lines at the end of the table. The flag only ever turns from false to true, so a later
        // row cannot undo an earlier error.
        errorFound = errorFound || report.reportedError();
    }
    return !errorFound;
}

} // namespace qv::encoder
