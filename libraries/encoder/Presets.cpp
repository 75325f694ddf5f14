// SPDX-License-Identifier: MIT
#include "Presets.h"

#include "DefaultScalingLists.h"
#include "StreamFacts.h"
#include "settings/FrameTiming.h"
#include "settings/RecordCodes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace qv::encoder {
namespace {

// Fills an encoder settings record with the defaults of one video type. A constant table holds one
// row per type, each with a PAL and an NTSC picture that share the row's rate, GOP and coding
// values. fillDefaults looks up the row, takes the picture for the requested family, clears the
// record and then writes it field by field. Values that depend on picture and level together, such
// as GOP length, reference frames and aspect ratio, are worked out there instead of being stored.
// The clearing has to come before every write, and the capped reference count before the list size
// copied from it.
struct Picture {
    int width;
    int height;
    int fpsNumerator;
    int fpsDenominator;
    int interlaceMode;
    int sarWidth;
    int sarHeight;
};

// The rows below initialize this struct by position, so the field order is the column order of the
// table. Most neighbours are plain ints, so swapping two fields or two values would still compile.
struct Preset {
    int id;
    int profile;
    int level;
    // The caller's palVariant picks one of the two pictures; all other columns apply to both, so
    // the level must suit either one.
    Picture pal;
    Picture ntsc;
    int rateMode;
    int bitRate;    // bits per second
    int maxBitRate; // bits per second
    // Also the source of the starting fullness and the target fullness of the buffer.
    int bufferBits;
    double gopSeconds; // 0: intra only
    int bFrames;
    int refFrames; // the level's limit at the picture size applies on top
    int entropy;   // 0 CAVLC, 1 CABAC
    // More than one slice also switches the record's slice mode on.
    int slices;
    int chroma;
    int bitDepth;
    bool accessUnitDelimiters;
    // Turns on the timestamps in the stream as well as HRD maintenance.
    bool hrd;
};

using namespace qv::settings::codes;

// Picture families: PAL at 25/50 fps and 576 lines, NTSC at 30000/1001 and 480 lines.
constexpr Picture pal(int w, int h, int fps, int scan, int sarW = 1, int sarH = 1) {
    // PAL rates are whole numbers, hence the denominator of 1.
    return {w, h, fps, 1, scan, sarW, sarH};
}
constexpr Picture ntsc(int w, int h, int fps, int scan, int sarW = 1, int sarH = 1) {
    // Callers pass the nominal rate: 30 becomes 30000/1001, about 29.97 fps, and 60 becomes
    // 60000/1001. Keeping the fraction lets the timing be derived without rounding.
    return {w, h, fps * 1000, 1001, scan, sarW, sarH};
}

// The sample aspect ratio makes the display shape: 352 × 12 to 288 × 11 is 4224 to 3168, exactly
// 4:3.
constexpr Picture kPalCif = pal(352, 288, 25, kProgressive, 12, 11);
constexpr Picture kNtscCif = ntsc(352, 240, 30, kProgressive, 10, 11);
constexpr Picture kPalSd = pal(720, 576, 25, kInterlaced, 12, 11);
constexpr Picture kNtscSd = ntsc(720, 480, 30, kInterlaced, 10, 11);
constexpr Picture kPal1080i = pal(1920, 1080, 25, kInterlaced);
constexpr Picture kNtsc1080i = ntsc(1920, 1080, 30, kInterlaced);
// Samples of 4:3 stretch 1440 columns to the width of 1920, so the picture displays as 16:9.
constexpr Picture kPal1440i = pal(1440, 1080, 25, kInterlaced, 4, 3);
constexpr Picture kNtsc1440i = ntsc(1440, 1080, 30, kInterlaced, 4, 3);
constexpr Picture kPal1080p = pal(1920, 1080, 25, kProgressive);
constexpr Picture kNtsc1080p = ntsc(1920, 1080, 30, kProgressive);
constexpr Picture kPalQvga = pal(320, 240, 25, kProgressive);
constexpr Picture kNtscQvga = ntsc(320, 240, 30, kProgressive);
constexpr Picture kPalVga = pal(640, 480, 25, kProgressive);
constexpr Picture kNtscVga = ntsc(640, 480, 30, kProgressive);
constexpr Picture kPal720p = pal(1280, 720, 25, kProgressive);
constexpr Picture kNtsc720p = ntsc(1280, 720, 30, kProgressive);

// Kept apart from the table because it serves three times: as row 0, as the source of row 27 and
// as the fallback for unknown types.
constexpr Preset kBaselinePreset{0,       kBaseline, 20,      kPalCif, kNtscCif, kConstantBitRate,
                                 1000000, 1000000,   1000000, 2.0,     0,        1,
                                 kCavlc,  1,         k420,    8,       false,    false};

// The parameter is a copy, so the preset passed in keeps its own id.
constexpr Preset withId(Preset preset, int id) {
    preset.id = id;
    return preset;
}

// clang-format off
constexpr std::array kPresets{
    kBaselinePreset,
//         id prof   lvl PAL picture                          NTSC picture                           mode              rate      max       buffer    gop  B  refs entropy slices chroma depth AUD  HRD
    Preset{1,  kMain,     20, kPalCif,                        kNtscCif,                              kVariableBitRate, 1200000,  2000000,  2000000,  1.0, 2, 3,  kCabac, 1, k420, 8,  false, false},
    Preset{2,  kMain,     30, kPalSd,                         kNtscSd,                               kVariableBitRate, 6000000,  8000000,  8000000,  0.5, 2, 4,  kCabac, 1, k420, 8,  false, false},
    Preset{3,  kMain,     30, pal(480, 576, 25, kInterlaced, 18, 11), ntsc(480, 480, 30, kInterlaced, 15, 11), kVariableBitRate, 2500000, 2600000, 1835008, 0.5, 2, 3, kCabac, 1, k420, 8, false, false},
    Preset{4,  kMain,     30, kPalSd,                         kNtscSd,                               kVariableBitRate, 8000000,  10000000, 9000000,  0.5, 2, 4,  kCabac, 1, k420, 8,  false, false},
    Preset{5,  kHigh,     40, kPal1080p,                      kNtsc1080p,                            kVariableBitRate, 12000000, 20000000, 20000000, 1.0, 2, 4,  kCabac, 1, k420, 8,  false, false},
    Preset{6,  kHigh,     30, kPalSd,                         kNtscSd,                               kVariableBitRate, 6000000,  9800000,  9000000,  0.5, 2, 6,  kCabac, 1, k420, 8,  false, false},
    Preset{7,  kHigh,     41, kPal1080i,                      kNtsc1080i,                            kVariableBitRate, 18000000, 29400000, 30000000, 1.0, 3, 4,  kCabac, 1, k420, 8,  true,  true},
    Preset{8,  kHigh,     41, kPal1080i,                      kNtsc1080i,                            kVariableBitRate, 25000000, 40000000, 30000000, 1.0, 3, 4,  kCabac, 4, k420, 8,  true,  true},
    Preset{9,  kHigh,     41, kPal1440i,                      kNtsc1440i,                            kVariableBitRate, 25000000, 40000000, 30000000, 1.0, 3, 4,  kCabac, 4, k420, 8,  true,  true},
    Preset{10, kMain,     21, kPalQvga,                       kNtscQvga,                             kVariableBitRate, 600000,   768000,   2000000,  1.0, 2, 2,  kCabac, 1, k420, 8,  false, false},
    Preset{11, kHigh,     32, pal(1280, 720, 50, kProgressive), ntsc(1280, 720, 60, kProgressive),   kVariableBitRate, 10000000, 16000000, 16000000, 1.0, 2, 4,  kCabac, 1, k420, 8,  false, false},
    Preset{12, kHigh,     40, kPal1080i,                      kNtsc1080i,                            kVariableBitRate, 15000000, 20000000, 20000000, 0.5, 2, 4,  kCabac, 1, k420, 8,  false, false},
    Preset{13, kBaseline, 13, kPalQvga,                       kNtscQvga,                             kVariableBitRate, 600000,   768000,   1500000,  1.0, 0, 1,  kCavlc, 1, k420, 8,  false, false},
    Preset{14, kHigh,     40, kPal1080i,                      kNtsc1080i,                            kVariableBitRate, 13000000, 17000000, 15000000, 0.5, 3, 4,  kCabac, 1, k420, 8,  true,  true},
    Preset{15, kBaseline, 30, kPalVga,                        kNtscVga,                              kVariableBitRate, 1500000,  2500000,  2500000,  1.0, 0, 1,  kCavlc, 1, k420, 8,  false, false},
    Preset{16, kBaseline, 12, kPalQvga,                       kNtscQvga,                             kVariableBitRate, 256000, 384000, 1000000, 2.0, 0, 1, kCavlc, 1, k420, 8, false, false},
    Preset{17, kHigh10,   41, kPal1080i,                      kNtsc1080i,                            kConstantBitRate, 60000000, 60000000, 60000000, 0,   0, 1,  kCabac, 1, k420, 10, false, false},
    Preset{18, kHigh10,   41, kPal1440i,                      kNtsc1440i,                            kConstantBitRate, 50000000, 50000000, 50000000, 0,   0, 1,  kCabac, 1, k420, 10, false, false},
    Preset{19, kHigh422,  41, kPal1080i,                      kNtsc1080i,                            kConstantBitRate, 100000000, 100000000, 80000000, 0, 0, 1,  kCavlc, 1, k422, 10, false, false},
    Preset{20, kMain,     21, pal(480, 272, 25, kProgressive), ntsc(480, 272, 30, kProgressive),     kVariableBitRate, 600000,   768000,   2000000,  1.0, 2, 2,  kCabac, 1, k420, 8,  false, false},
    Preset{21, kMain,     30, kPalVga,                        kNtscVga,                              kVariableBitRate, 1500000,  4000000,  10000000, 1.0, 2, 3,  kCabac, 1, k420, 8,  false, false},
    Preset{22, kHigh,     40, kPal1080p,                      kNtsc1080p,                            kVariableBitRate, 8000000,  20000000, 25000000, 2.0, 3, 4,  kCabac, 1, k420, 8,  false, false},
    Preset{23, kBaseline, 13, kPalQvga,                       kNtscQvga,                             kVariableBitRate, 400000,   400000,   1000000,  2.0, 0, 1,  kCavlc, 1, k420, 8,  false, false},
    Preset{24, kMain,     31, kPal720p,                       kNtsc720p,                             kVariableBitRate, 2000000,  2500000,  2500000,  2.0, 2, 4,  kCabac, 1, k420, 8,  false, false},
    withId(kBaselinePreset, 27),  // the end-of-list type behaves as the Baseline preset
    Preset{64, kHigh,     41, kPal1080i,                      kNtsc1080i,                            kVariableBitRate, 18000000, 29400000, 30000000, 1.0, 3, 4,  kCabac, 4, k420, 8,  true,  true},
};
// clang-format on

// One-segment broadcasting runs at half the family's picture rate.
constexpr int kHalfRateType = 16;

// The ids have gaps (24 is followed by 27 and 64), so rows are searched by id and never indexed.
// An unknown type gets the Baseline preset, so the result is always a usable row.
const Preset& findPreset(int videoType) {
    for (const auto& preset : kPresets)
        if (preset.id == videoType)
            return preset;
    return kBaselinePreset;
}

// The largest HRD scale that divides the value exactly, so no precision is lost.
int hrdScale(int value, int baseShift) {
    int scale = 0;
    // Tests one more factor of two per round, on top of the 2^baseShift unit that scale 0 already
    // implies. For 20000000 = 2^8 × 78125 and a base shift of 6, the divisors 128 and 256 pass and
    // 512 fails, giving 2. The limit of 15 is the largest value the 4-bit syntax element holds. A
    // value of zero would pass every division, so it is excluded and gives 0.
    while (scale < 15 && value > 0 && value % (1 << (baseShift + scale + 1)) == 0)
        ++scale;
    return scale;
}

// Both parameters share N, so a list whose length differs from the record's array fails to compile
// instead of overrunning it.
template <size_t N>
void copyList(uint8_t (&target)[N], const std::array<uint8_t, N>& source) {
    std::copy(source.begin(), source.end(), target);
}

} // namespace

void fillDefaults(AVCEncoderSettings& r, int videoType, bool palVariant) {
    const Preset& p = findPreset(videoType);
    // A copy, because the half-rate case below changes the denominator while the table is
    // constant.
    Picture picture = palVariant ? p.pal : p.ntsc;
    if (p.id == kHalfRateType)
        picture.fpsDenominator *= 2;
    const double frameRate = static_cast<double>(picture.fpsNumerator) / picture.fpsDenominator;
    const bool interlaced = picture.interlaceMode != kProgressive;

    // Every field not written below stays zero, so this has to precede all the assignments.
    std::memset(&r, 0, sizeof r);
    // Stores the type as requested, not the row's id, so an unknown type stays visible in the
    // record although its values are the Baseline ones.
    r.video_type = videoType;
    r.profile_id = p.profile;
    r.level_id = p.level;
    r.def_horizontal_size = picture.width;
    r.def_vertical_size = picture.height;
    r.frame_rate = frameRate;
    r.interlace_mode = picture.interlaceMode;
    r.field_order = 0;
    r.sar_width = picture.sarWidth;
    r.sar_height = picture.sarHeight;
    // The display aspect ratio is width times sample width against height times sample height, in
    // lowest terms. PAL 720 × 576 at 12:11 gives 8640 to 6336, and the divisor 576 reduces that to
    // 15:11.
    const int darGcd = std::gcd(picture.width * picture.sarWidth, picture.height * picture.sarHeight);
    r.pic_ar_x = picture.width * picture.sarWidth / darGcd;
    r.pic_ar_y = picture.height * picture.sarHeight / darGcd;
    r.video_format = palVariant ? 1 : 2;
    r.chroma_format = p.chroma;
    r.bit_depth_luma = p.bitDepth;
    r.bit_depth_chroma = p.bitDepth;

    // GOP: intra-only presets code every picture as I; others one I-frame per gopSeconds, rounded up.
    const bool intraOnly = p.gopSeconds == 0;
    // Adding 0.99 before truncating rounds up without disturbing whole results. Half a second at
    // 25 fps is 12.5, which becomes 13.49 and then 13; one second at 25 fps stays 25; one second
    // at 30000/1001 fps gives 30.
    r.idr_interval = intraOnly ? 1 : static_cast<int>(p.gopSeconds * frameRate + 0.99);
    r.idr_frequency = 1;
    // One more than the number of B-frames, so it is 1 for presets without any.
    r.reordering_delay = p.bFrames + 1;
    r.use_b_slices = p.bFrames > 0 ? 1 : 0;
    r.adaptive_b_frames = p.bFrames > 0 ? 1 : 0;
    r.vcsd_mode = intraOnly ? 0 : 1;
    r.vcsd_sensibility = 50;

    // Reference frames never beyond what the level's picture buffer holds at this size.
    const auto* level = findLevel(p.level);
    // The macroblock count depends on the scan, so the interlaced flag goes in too. At level 3.0
    // the buffer holds 8100 macroblocks: a PAL 720 × 576 picture has 1620, so the 6 frames preset
    // 6 asks for drop to 5, while the NTSC picture with 1350 keeps all 6. Without a level entry
    // the preset's own number stands.
    const int dpbLimit =
        level ? levelRefFrames(*level, pictureMbs(picture.width, picture.height, interlaced).all)
              : p.refFrames;
    r.num_reference_frames = std::min(p.refFrames, dpbLimit);
    // Copies the capped number, not the preset's, so the active list never exceeds the frames
    // actually kept.
    r.max_l0_active = r.num_reference_frames;
    r.max_l1_active = p.bFrames > 0 ? 1 : 0;

    // The vertical vector limit of the level is an upper bound on the range. The smallest in the
    // level table is 64, so 32 wins for all present presets.
    r.search_range = std::min(32, level ? level->maxVerticalMv : 32);
    r.inter_search_shape = 1;
    r.me_subpel_mode = 2;
    // Baseline has no weighted prediction, as the profile table states.
    r.me_weighted_p_mode = p.profile == kBaseline ? 0 : 1;
    r.rd_optimization = 1;
    r.use_hadamard_transform = 1;
    r.fast_multi_ref_me = 1;
    r.fast_sub_block_me = 1;
    r.allow_out_of_pic_mvs = 1;
    r.entropy_coding_mode = p.entropy;
    r.use_deblocking_filter = 1;
    r.slice_arg = p.slices;
    r.slice_mode = p.slices > 1 ? 1 : 0;
    r.num_threads = 0;
    r.calc_quality = 1;

    r.enable_intra_big = 1;
    // Relies on the profile ids being ordered: the 8x8 transform is allowed from High upward, and
    // the profiles below it lack it.
    r.enable_intra_8x8 = p.profile >= kHigh ? 1 : 0;
    r.enable_intra_4x4 = 1;
    r.enable_intra_pcm = 1;
    r.enable_inter_big = 1;
    r.enable_inter_8x8 = 1;
    r.enable_inter_4x4 = 1;

    r.bit_rate_mode = p.rateMode;
    r.bit_rate = p.bitRate;
    r.max_bit_rate = p.maxBitRate;
    r.vbv_buffer_units = kBitsAndBits;
    r.bit_rate_buffer_size = p.bufferBits;
    // Nine tenths of the buffer. Dividing first keeps the intermediate value small at the cost of
    // a few bits: 1835008 gives 183500 × 9 = 1651500.
    r.vbv_buffer_fullness = p.bufferBits / 10 * 9;
    r.vbv_buffer_fullness_trg = p.bufferBits / 2;
    r.hrd_maintain = p.hrd ? 1 : 0;
    // Variable rate is described by its peak, constant rate by the rate itself. The shifts 6 and 4
    // are the H.264 base units of 64 bit/s for the rate and 16 bits for the buffer size.
    r.bit_rate_scale = hrdScale(p.rateMode == kVariableBitRate ? p.maxBitRate : p.bitRate, 6);
    r.cpb_size_scale = hrdScale(p.bufferBits, 4);
    r.quant_pI = 20;
    r.quant_pP = 22;
    r.quant_pB = 24;
    r.min_quant = 2;
    r.max_quant = kMaxQuantizer;

    // Stream syntax: VUI timing that matches the frame rate (two ticks per frame).
    r.vui_presentation = 1;
    // Derived from the fraction, not from the rounded double. If no timing is found for the rate,
    // the timing fields keep the zeros from the clearing above.
    if (const auto timing = settings::timingForRate({picture.fpsNumerator, picture.fpsDenominator}))
        settings::writeTiming(r, *timing);
    r.fixed_frame_rate = 1;
    r.frame_based_timing = 1;
    r.write_au_delimiters = p.accessUnitDelimiters ? 1 : 0;
    r.write_timestamps = p.hrd ? 1 : 0;
    r.write_seq_par_set = 1;
    r.write_pic_par_set = 1;
    r.log2_max_poc = 8;
    r.log2_max_frame_num = 8;
    r.pic_order_cnt_type = 0;
    // Lets a frame's slice headers carry the bottom field's order count offset, which matters only
    // when the two fields differ in time.
    r.pic_order_present_flag = interlaced ? 1 : 0;

    // Both chroma components start from the same default as luma, separately for intra and inter;
    // the 8x8 lists exist for luma only.
    copyList(r.intra_y_4x4_scaling_list, kDefaultIntra4x4);
    copyList(r.intra_cb_4x4_scaling_list, kDefaultIntra4x4);
    copyList(r.intra_cr_4x4_scaling_list, kDefaultIntra4x4);
    copyList(r.inter_y_4x4_scaling_list, kDefaultInter4x4);
    copyList(r.inter_cb_4x4_scaling_list, kDefaultInter4x4);
    copyList(r.inter_cr_4x4_scaling_list, kDefaultInter4x4);
    copyList(r.intra_y_8x8_scaling_list, kDefaultIntra8x8);
    copyList(r.inter_y_8x8_scaling_list, kDefaultInter8x8);
}

} // namespace qv::encoder
