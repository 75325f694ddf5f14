#include "CheckRules.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace qv::encoder {
namespace {

constexpr int kMaxQuantizer = 51;
constexpr int kMaxThreads = 16;
constexpr int kMaxReorderingDelay = 4;
constexpr int kMaxReferenceFrames = 16;
constexpr int kMinBitDepth = 8;
constexpr int kMaxBitDepth = 14;
constexpr double kMaxFrameRate = 300;
constexpr double kTimingTolerance = 0.01;

int kbit(int64_t bits) {
    return static_cast<int>(bits / 1000);
}

bool levelKnownAndFixable(const StreamFacts& f) {
    return f.level && f.lowestFittingLevel;
}
const char* fittingName(const StreamFacts& f) {
    return f.lowestFittingLevel ? f.lowestFittingLevel->name : "";
}

bool validPulldown(int code) {
    return code >= 0 && code <= 8 && code != 3;
}
bool isFilmRate(double rate) {
    return std::fabs(rate - 24000.0 / 1001) < 0.01 || std::fabs(rate - 24) < 0.01;
}
bool pulldownNeedsFilm(int code) {
    return code == 1 || code == 2 || code == 4 || code == 5;
}

double timingFrameRate(const AVCEncoderSettings& r) {
    return r.num_units_in_tick > 0 ? r.time_scale / (2.0 * r.num_units_in_tick) : 0;
}

bool hasZeroScalingEntry(const AVCEncoderSettings& r) {
    const auto* first = r.intra_y_4x4_scaling_list;
    const auto* last = r.inter_y_8x8_scaling_list + sizeof r.inter_y_8x8_scaling_list;
    for (const auto* entry = first; entry != last; ++entry)
        if (*entry == 0)
            return true;
    return false;
}

bool isHd(const StreamFacts& f) {
    return f.record.def_vertical_size >= kHdLines;
}

// Picture height: the multiple the chroma format and picture structure need, and whether it is missed.
int heightStep(const StreamFacts& f) {
    return heightMultiple(f.record.chroma_format, f.interlaced);
}
bool heightMisfits(const StreamFacts& f) {
    return f.record.def_vertical_size > 0 && f.record.def_vertical_size % heightStep(f) != 0;
}

// The profiles a delivery format allows, in profile id order; no format allows more than two.
struct AllowedProfiles {
    std::array<const char*, 2> names{};
    size_t count = 0;
};
AllowedProfiles allowedProfiles(const FormatLimits& format) {
    AllowedProfiles allowed;
    for (const auto& profile : profiles())
        if (allowed.count < allowed.names.size() && allowsProfile(format, profile.id))
            allowed.names[allowed.count++] = profile.name;
    return allowed;
}
bool profileMisfits(const StreamFacts& f) {
    return f.format && f.profile && !allowsProfile(*f.format, f.record.profile_id);
}

// Some players decode more reference frames when the stream declares the format's highest level.
int formatRefLimit(const StreamFacts& f) {
    const FormatLimits& format = *f.format;
    if (format.maxRefFramesAtMaxLevel >= 0 && f.record.level_id == format.maxLevelId)
        return format.maxRefFramesAtMaxLevel;
    return isHd(f) ? format.maxRefFramesHd : format.maxRefFramesSd;
}

const VideoMode* formatMode(const StreamFacts& f) {
    const auto& r = f.record;
    return f.format
               ? findMode(*f.format, r.def_horizontal_size, r.def_vertical_size, r.frame_rate, f.interlaced)
               : nullptr;
}
bool matchesAnyMode(const StreamFacts& f) {
    return f.format->modes.empty() || formatMode(f);
}
bool modeNeeds(const StreamFacts& f, ModeNeed need) {
    const VideoMode* mode = formatMode(f);
    return mode && mode->need == need;
}

// For messages that name a picture structure or rate control mode: one row per state, since the
// state is a word of the sentence and has to be translated with it.
template <bool Interlaced>
void heightRule(const StreamFacts& f, Report& r) {
    if (f.interlaced == Interlaced && heightMisfits(f))
        r(f.record.def_vertical_size, heightStep(f));
}
template <bool Interlaced>
void pictureModeRule(const StreamFacts& f, Report& r) {
    if (f.interlaced == Interlaced && f.format && !matchesAnyMode(f))
        r(f.format->name, f.record.def_horizontal_size, f.record.def_vertical_size, f.record.frame_rate);
}
template <int InterlaceMode>
void structureRule(const StreamFacts& f, Report& r) {
    if (f.record.interlace_mode == InterlaceMode)
        r();
}
template <BitRateMode Mode>
void quantizerModeRule(const StreamFacts& f, Report& r) {
    if (f.record.bit_rate_mode == Mode)
        r(f.record.quant_pI, f.record.quant_pP, f.record.quant_pB);
}

// VBV level limit in the record's units: percent, bits or 90 kHz ticks of a full buffer.
int64_t vbvLimit(const StreamFacts& f) {
    switch (f.record.vbv_buffer_units) {
    case kBytesAndPercent:
        return 100;
    case kBitsAndBits:
        return f.bufferBits;
    default:
        return f.peakBitRate > 0 ? f.bufferBits * kVbvClockHz / f.peakBitRate : 0;
    }
}

bool vbvChecked(const StreamFacts& f) {
    return f.rateControlled && f.bufferBits > 0 && f.record.vbv_buffer_units >= kBytesAndPercent &&
           f.record.vbv_buffer_units <= kBitsAndTicks;
}

using F = const StreamFacts&;
using R = Report&;
constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;
constexpr auto I = Severity::Information;
constexpr auto FMT = Severity::FormatOwn;

// clang-format off
constexpr std::array kRules{
    // No record at all: printed before any fact is derived.
    CheckRule{E, "No settings to check.", nullptr},

    // Values the encoder does not know.
    CheckRule{E, "Unknown profile id %d.",
        [](F f, R r) { if (!f.profile) r(f.record.profile_id); }},
    CheckRule{E, "Level id %d is not an H.264 level; level %s would fit this stream.",
        [](F f, R r) { if (!f.level && f.lowestFittingLevel) r(f.record.level_id, fittingName(f)); }},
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
            if (x.bit_depth_luma < kMinBitDepth || x.bit_depth_luma > kMaxBitDepth || x.bit_depth_chroma < kMinBitDepth || x.bit_depth_chroma > kMaxBitDepth)
                r(x.bit_depth_luma, x.bit_depth_chroma); }},
    CheckRule{E, "Unknown rate control mode %d.",
        [](F f, R r) { if (f.record.bit_rate_mode < 0 || f.record.bit_rate_mode > 3) r(f.record.bit_rate_mode); }},
    CheckRule{E, "Unknown entropy coding mode %d (0 CAVLC, 1 CABAC).",
        [](F f, R r) { if (f.record.entropy_coding_mode != 0 && f.record.entropy_coding_mode != 1) r(f.record.entropy_coding_mode); }},
    CheckRule{E, "Unknown buffer units %d (0 bytes and percent, 1 bits, 2 bits and 90 kHz ticks).",
        [](F f, R r) { if (f.bufferBits < 0) r(f.record.vbv_buffer_units); }},

    // Level limits.
    CheckRule{E, "No H.264 level fits this stream (%d macroblocks per picture, %.0f macroblocks per second, %d reference frames).",
        [](F f, R r) { if (!f.lowestFittingLevel) r(f.frameMbs, f.mbPerSecond, f.record.num_reference_frames); }},
    CheckRule{E, "Picture of %d macroblocks exceeds level %s (at most %d); level %s would fit this stream.",
        [](F f, R r) { if (levelKnownAndFixable(f) && f.frameMbs > f.level->maxFrameMbs) r(f.frameMbs, f.levelName, f.level->maxFrameMbs, fittingName(f)); }},
    CheckRule{E, "Picture of %d x %d macroblocks is too narrow or too tall for level %s; level %s would fit this stream.",
        [](F f, R r) { const int64_t limit = int64_t{8} * (f.level ? f.level->maxFrameMbs : 0);
            if (levelKnownAndFixable(f) && f.frameMbs <= f.level->maxFrameMbs && (int64_t{f.widthMbs} * f.widthMbs > limit || int64_t{f.heightMbs} * f.heightMbs > limit))
                r(f.widthMbs, f.heightMbs, f.levelName, fittingName(f)); }},
    CheckRule{E, "%.0f macroblocks per second exceed level %s (at most %d); level %s would fit this stream.",
        [](F f, R r) { if (levelKnownAndFixable(f) && f.mbPerSecond > f.level->maxMbPerSecond) r(f.mbPerSecond, f.levelName, f.level->maxMbPerSecond, fittingName(f)); }},
    CheckRule{E, "Bit rate of %d kbit/s exceeds level %s with profile %s (at most %d kbit/s); level %s would fit this stream.",
        [](F f, R r) { if (levelKnownAndFixable(f) && f.profile && f.rateControlled && f.peakBitRate > f.maxLevelBitRate) r(kbit(f.peakBitRate), f.levelName, f.profileName, kbit(f.maxLevelBitRate), fittingName(f)); }},
    CheckRule{E, "Buffer of %d kbit exceeds level %s with profile %s (at most %d kbit); level %s would fit this stream.",
        [](F f, R r) { if (levelKnownAndFixable(f) && f.profile && f.rateControlled && f.bufferBits > f.maxLevelBufferBits) r(kbit(f.bufferBits), f.levelName, f.profileName, kbit(f.maxLevelBufferBits), fittingName(f)); }},
    CheckRule{E, "%d reference frames exceed level %s at this picture size (at most %d); level %s would fit this stream.",
        [](F f, R r) { if (levelKnownAndFixable(f) && f.record.num_reference_frames > f.maxLevelRefFrames) r(f.record.num_reference_frames, f.levelName, f.maxLevelRefFrames, fittingName(f)); }},
    CheckRule{E, "Level %s allows progressive pictures only; level %s would fit this stream.",
        [](F f, R r) { if (levelKnownAndFixable(f) && f.interlaced && f.level->progressiveOnly) r(f.levelName, fittingName(f)); }},
    CheckRule{W, "Motion search range %d exceeds the vertical vector range of level %s (%d); vectors will be limited.",
        [](F f, R r) { if (f.level && f.record.search_range > f.level->maxVerticalMv) r(f.record.search_range, f.levelName, f.level->maxVerticalMv); }},

    // Profile constraints.
    CheckRule{E, "Profile %s does not allow B-frames (%d set).",
        [](F f, R r) { if (f.profile && !f.profile->allowsBFrames && f.bFrames > 0) r(f.profileName, f.bFrames); }},
    CheckRule{E, "Profile %s does not allow CABAC entropy coding.",
        [](F f, R r) { if (f.profile && !f.profile->allowsCabac && f.record.entropy_coding_mode == 1) r(f.profileName); }},
    CheckRule{E, "Profile %s does not allow interlaced coding.",
        [](F f, R r) { if (f.profile && !f.profile->allowsInterlace && f.interlaced) r(f.profileName); }},
    CheckRule{E, "Profile %s does not allow weighted prediction.",
        [](F f, R r) { if (f.profile && !f.profile->allowsWeightedPrediction && (f.record.me_weighted_p_mode != 0 || f.record.me_weighted_b_mode != 0)) r(f.profileName); }},
    CheckRule{E, "Profile %s does not allow chroma format code %d.",
        [](F f, R r) { const int c = f.record.chroma_format;
            if (f.profile && c >= 1 && c <= 4 && (c > f.profile->maxChromaFormat || (c == 1 && !f.profile->allowsMonochrome))) r(f.profileName, c); }},
    CheckRule{E, "Profile %s allows at most %d-bit samples (%d-bit luma, %d-bit chroma set).",
        [](F f, R r) { const auto& x = f.record;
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
    CheckRule{E, "Pixel aspect ratio %d:%d must have positive terms.",
        [](F f, R r) { if (f.record.sar_width <= 0 || f.record.sar_height <= 0) r(f.record.sar_width, f.record.sar_height); }},
    CheckRule{I, "Timing information gives %.3f fps, not the frame rate %.3f; the frame rate is used.",
        [](F f, R r) { const double t = timingFrameRate(f.record);
            if (t > 0 && f.record.frame_rate > 0 && std::fabs(t - f.record.frame_rate) > kTimingTolerance) r(t, f.record.frame_rate); }},
    CheckRule{W, "Pulldown is meant for film rates of 23.976 or 24 fps, not %.3f fps.",
        [](F f, R r) { if (pulldownNeedsFilm(f.record.video_pulldown_flag) && !isFilmRate(f.record.frame_rate)) r(f.record.frame_rate); }},
    CheckRule{E, "Quantizer limits %d to %d must lie within 0 to 51, the minimum not above the maximum.",
        [](F f, R r) { const auto& x = f.record;
            if (x.min_quant < 0 || x.max_quant > kMaxQuantizer || x.min_quant > x.max_quant) r(x.min_quant, x.max_quant); }},
    CheckRule{E, "Quantizers I %d, P %d, B %d must lie within 0 to 51.",
        [](F f, R r) { const auto& x = f.record;
            auto bad = [](int q) { return q < 0 || q > kMaxQuantizer; };
            if (!f.rateControlled && (bad(x.quant_pI) || bad(x.quant_pP) || bad(x.quant_pB))) r(x.quant_pI, x.quant_pP, x.quant_pB); }},
    CheckRule{W, "Quantizers I %d, P %d, B %d lie outside the limits %d to %d and will be clamped.",
        [](F f, R r) { const auto& x = f.record;
            auto out = [&x](int q) { return q < x.min_quant || q > x.max_quant; };
            if (!f.rateControlled && x.min_quant <= x.max_quant && (out(x.quant_pI) || out(x.quant_pP) || out(x.quant_pB))) r(x.quant_pI, x.quant_pP, x.quant_pB, x.min_quant, x.max_quant); }},
    CheckRule{W, "Quantizers I %d, P %d, B %d are not in ascending order; B and P pictures usually take the coarser ones.",
        [](F f, R r) { const auto& x = f.record;
            if (!f.rateControlled && (x.quant_pI > x.quant_pP || x.quant_pP > x.quant_pB)) r(x.quant_pI, x.quant_pP, x.quant_pB); }},
    CheckRule{E, "Target bit rate %d must be above 0.",
        [](F f, R r) { if (f.rateControlled && f.record.bit_rate <= 0) r(f.record.bit_rate); }},
    CheckRule{E, "Target bit rate %d is above the maximum bit rate %d.",
        [](F f, R r) { if (f.record.bit_rate_mode == kVariableBitRate && f.record.bit_rate > f.record.max_bit_rate) r(f.record.bit_rate, f.record.max_bit_rate); }},
    CheckRule{E, "Buffer size %d must be above 0 for a constant or variable bit rate.",
        [](F f, R r) { if (f.rateControlled && f.bufferBits == 0) r(f.record.bit_rate_buffer_size); }},
    CheckRule{E, "Initial buffer level %d is outside the buffer (0 to %d in these units).",
        [](F f, R r) { if (vbvChecked(f) && (f.record.vbv_buffer_fullness < 0 || f.record.vbv_buffer_fullness > vbvLimit(f))) r(f.record.vbv_buffer_fullness, static_cast<int>(vbvLimit(f))); }},
    CheckRule{E, "Target buffer level %d is outside the buffer (0 to %d in these units).",
        [](F f, R r) { if (vbvChecked(f) && (f.record.vbv_buffer_fullness_trg < 0 || f.record.vbv_buffer_fullness_trg > vbvLimit(f))) r(f.record.vbv_buffer_fullness_trg, static_cast<int>(vbvLimit(f))); }},
    CheckRule{E, "Frame size limits I %d, P %d, B %d, Br %d must not be negative.",
        [](F f, R r) { const auto* m = f.record.max_frame_size; if (m[0] < 0 || m[1] < 0 || m[2] < 0 || m[3] < 0) r(m[0], m[1], m[2], m[3]); }},
    CheckRule{E, "Reordering delay %d must lie within 1 to 4 (0 to 3 B-frames).",
        [](F f, R r) { if (f.record.reordering_delay < 1 || f.record.reordering_delay > kMaxReorderingDelay) r(f.record.reordering_delay); }},
    CheckRule{E, "I-frame interval %d must not be negative.",
        [](F f, R r) { if (f.record.idr_interval < 0) r(f.record.idr_interval); }},
    CheckRule{E, "%d B-frames do not fit an I-frame interval of %d.",
        [](F f, R r) { if (f.bFrames > 0 && f.record.idr_interval > 0 && f.bFrames >= f.record.idr_interval) r(f.bFrames, f.record.idr_interval); }},
    CheckRule{E, "%d reference frames: the count must lie within 1 to 16 (0 only for intra-only streams).",
        [](F f, R r) { const int n = f.record.num_reference_frames;
            if (n > kMaxReferenceFrames || n < 0 || (n == 0 && f.record.idr_interval != 1)) r(n); }},
    CheckRule{E, "B-frames need at least 2 reference frames; %d set.",
        [](F f, R r) { if (f.bFrames > 0 && f.record.num_reference_frames < 2) r(f.record.num_reference_frames); }},
    CheckRule{E, "Picture order count type %d does not allow B-frames.",
        [](F f, R r) { if (f.bFrames > 0 && f.record.pic_order_cnt_type == 2) r(f.record.pic_order_cnt_type); }},
    CheckRule{W, "A B pyramid needs at least 2 B-frames; %d set, the pyramid is not used.",
        [](F f, R r) { if (f.record.b_slice_pyramid != 0 && f.bFrames < 2) r(f.bFrames); }},
    CheckRule{E, "%d slices: the count must lie within 1 and the %d macroblock rows of a picture.",
        [](F f, R r) { const int n = f.record.slice_arg; if (n < 1 || (f.macroblockRows > 0 && n > f.macroblockRows)) r(n, f.macroblockRows); }},
    CheckRule{W, "Slice mode %d does not match %d slices; the slice count is used.",
        [](F f, R r) { if (f.record.slice_mode != (f.record.slice_arg > 1 ? 1 : 0)) r(f.record.slice_mode, f.record.slice_arg); }},
    CheckRule{E, "Thread count %d must lie within 0 (automatic) and 16.",
        [](F f, R r) { if (f.record.num_threads < 0 || f.record.num_threads > kMaxThreads) r(f.record.num_threads); }},
    CheckRule{E, "Scaling matrices are on, but a scaling list holds 0; entries must lie within 1 to 255.",
        [](F f, R r) { if (f.record.seq_scaling_matrix_present_flag != 0 && hasZeroScalingEntry(f.record)) r(); }},

    // The delivery format the preset names.
    CheckRule{FMT, "%s needs profile %s; profile %s is set.",
        [](F f, R r) { if (profileMisfits(f)) { const auto a = allowedProfiles(*f.format); if (a.count == 1) r(f.format->name, a.names[0], f.profileName); } }},
    CheckRule{FMT, "%s needs profile %s or %s; profile %s is set.",
        [](F f, R r) { if (profileMisfits(f)) { const auto a = allowedProfiles(*f.format); if (a.count == 2) r(f.format->name, a.names[0], a.names[1], f.profileName); } }},
    CheckRule{FMT, "%s allows at most level %d.%d; level %s is set.",
        [](F f, R r) { if (f.format && f.level && f.format->maxLevelId > 0 && f.record.level_id > f.format->maxLevelId) r(f.format->name, f.format->maxLevelId / 10, f.format->maxLevelId % 10, f.levelName); }},
    CheckRule{FMT, "%s allows at most %d kbit/s; the stream peaks at %d kbit/s.",
        [](F f, R r) { if (f.format && f.format->maxBitRate > 0 && f.rateControlled && f.peakBitRate > f.format->maxBitRate) r(f.format->name, kbit(f.format->maxBitRate), kbit(f.peakBitRate)); }},
    CheckRule{FMT, "%s allows a buffer of at most %d kbit; %d kbit is set.",
        [](F f, R r) { if (f.format && f.format->maxBufferBits > 0 && f.rateControlled && f.bufferBits > f.format->maxBufferBits) r(f.format->name, kbit(f.format->maxBufferBits), kbit(f.bufferBits)); }},
    CheckRule{FMT, "%s allows at most %d pictures between I-frames at %.3f fps; %d is set (0 means only the first).",
        [](F f, R r) { if (f.format && f.format->maxGopSeconds > 0 && f.record.frame_rate > 0) {
            const int limit = maxGopFrames(*f.format, f.record.frame_rate);
            if (f.record.idr_interval == 0 || f.record.idr_interval > limit) r(f.format->name, limit, f.record.frame_rate, f.record.idr_interval); } }},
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
    CheckRule{FMT, "%s needs chroma format code %d; %d is set.",
        [](F f, R r) { if (f.format && f.format->chromaFormat > 0 && f.record.chroma_format != f.format->chromaFormat) r(f.format->name, f.format->chromaFormat, f.record.chroma_format); }},
    CheckRule{FMT, "%s needs %d-bit samples; %d-bit luma and %d-bit chroma are set.",
        [](F f, R r) { const auto& x = f.record; if (f.format && f.format->bitDepth > 0 && (x.bit_depth_luma != f.format->bitDepth || x.bit_depth_chroma != f.format->bitDepth)) r(f.format->name, f.format->bitDepth, x.bit_depth_luma, x.bit_depth_chroma); }},
    CheckRule{FMT, "%s needs entropy coding mode %d (0 CAVLC, 1 CABAC); %d is set.",
        [](F f, R r) { if (f.format && f.format->entropyCodingMode >= 0 && f.record.entropy_coding_mode != f.format->entropyCodingMode) r(f.format->name, f.format->entropyCodingMode, f.record.entropy_coding_mode); }},
    CheckRule{FMT, "%s allows pictures up to %d x %d; %d x %d is set.",
        [](F f, R r) { const auto& x = f.record; if (f.format && f.format->maxWidth > 0 && (x.def_horizontal_size > f.format->maxWidth || x.def_vertical_size > f.format->maxHeight)) r(f.format->name, f.format->maxWidth, f.format->maxHeight, x.def_horizontal_size, x.def_vertical_size); }},
    CheckRule{FMT, "%s allows at most %.3f fps; %.3f is set.",
        [](F f, R r) { if (f.format && f.format->maxFrameRate > 0 && f.record.frame_rate > f.format->maxFrameRate + 0.001) r(f.format->name, f.format->maxFrameRate, f.record.frame_rate); }},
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
    CheckRule{I, "Rate control: constant bit rate at %d kbit/s.",
        [](F f, R r) { if (f.record.bit_rate_mode == kConstantBitRate) r(kbit(f.record.bit_rate)); }},
    CheckRule{I, "Rate control: variable bit rate at %d kbit/s, peak %d kbit/s.",
        [](F f, R r) { if (f.record.bit_rate_mode == kVariableBitRate) r(kbit(f.record.bit_rate), kbit(f.peakBitRate)); }},
    CheckRule{I, "Rate control: constant quantizer, I %d, P %d, B %d.", quantizerModeRule<kConstantQuantizer>},
    CheckRule{I, "Rate control: average quantizer, I %d, P %d, B %d.", quantizerModeRule<kAverageQuantizer>},
};
// clang-format on

} // namespace

std::span<const CheckRule> checkRules() {
    return kRules;
}

bool checkSettings(const AVCEncoderSettings* record, const Printers& printers) {
    if (!record) {
        for (const auto& rule : kRules)
            if (!rule.apply)
                Report(printers, rule.severity, rule.format)();
        return false;
    }
    const StreamFacts facts = deriveFacts(*record);
    bool errorFound = false;
    for (const auto& rule : kRules) {
        if (!rule.apply)
            continue;
        Severity severity = rule.severity;
        if (severity == Severity::FormatOwn)
            severity = facts.format ? facts.format->severity : Severity::Warning;
        Report report(printers, severity, rule.format);
        rule.apply(facts, report);
        errorFound = errorFound || report.reportedError();
    }
    return !errorFound;
}

} // namespace qv::encoder
