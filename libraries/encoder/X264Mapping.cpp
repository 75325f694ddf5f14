// SPDX-License-Identifier: MIT
#include "X264Mapping.h"

#include "DefaultScalingLists.h"
#include "settings/RecordCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace qv::encoder {
namespace {

using R = const AVCEncoderSettings&;
using F = const StreamFacts&;
using P = x264_param_t&;

// Translates a settings record into x264 parameters through one table, kMappings, whose rows join
// a record field to a usual verdict, special verdicts and, where needed, a function that writes
// parameters. verdictFor tells what becomes of a field; applyMappings runs the writers in row
// order over parameters that must already hold x264's defaults. Fields that act together are
// written by one row, so related rows may write nothing. forcedPictureType and pictureStructure
// work per picture instead, from the record and the picture's index alone, and have to agree with
// what the table set.
constexpr FieldVerdict mapped(const char* note) {
    return {QV_ENC_FIELD_MAPPED, note};
}
// The encoder still opens with such a field; the note is printed as a warning unless the host
// asked for quiet.
constexpr FieldVerdict substituted(const char* note) {
    return {QV_ENC_FIELD_SUBSTITUTED, note};
}
// One refused field keeps openEncoder from opening, with the note printed as an error.
constexpr FieldVerdict refused(const char* note) {
    return {QV_ENC_FIELD_REFUSED, note};
}
// Nothing is printed for such a field at opening; its note reaches the host through describeField
// only.
constexpr FieldVerdict noEffect(const char* note) {
    return {QV_ENC_FIELD_NO_EFFECT, note};
}

using namespace qv::settings::codes;
// x264 takes rates and buffer sizes in units of 1000 bits, not 1024.
constexpr int kBitsPerKbit = 1000;
// The slice header holds half the filter offset, and the standard allows -6 to 6 for that half.
constexpr int kDeblockingOffsetLimit = 6;
// Video types whose delivery format x264's Blu-ray restrictions serve: Blu-ray, its HDMV variant, the
// HD DVD and Blu-ray type, and AVCHD, which follows the same rules.
constexpr std::array kBluRayTypes{8, 9, 14, 64};

bool usesBluRayRules(R r) {
    return std::ranges::find(kBluRayTypes, r.video_type) != kBluRayTypes.end();
}
// Relies on the order of the profile ids: the High profiles have to stay above Baseline, Main and
// Extended.
bool highProfileTools(R r) {
    return r.profile_id >= kHigh;
}
// The flag alone is not enough: below High the 8x8 transform does not exist, so enable_intra_8x8
// is ignored there. The partitions, the transform switch and writtenProfile share this test.
bool transform8x8(R r) {
    return highProfileTools(r) && r.enable_intra_8x8 != 0;
}
// Lists in a record below High count as absent, since only the High profiles can carry them. The
// verdicts on the lists and applyScalingMatrix both go by this test.
bool customMatrix(R r) {
    return highProfileTools(r) && r.seq_scaling_matrix_present_flag != 0;
}
int quantizerOffset(R r) {
    // x264 counts quantizers from the deepest one of the bit depth (QP'Y), the record from QPY.
    return 6 * std::max(r.bit_depth_luma - 8, 0);
}
bool rateControlled(R r) {
    return r.bit_rate_mode == kConstantBitRate || r.bit_rate_mode == kVariableBitRate;
}
// An average quantizer keeps a buffer when the record names a peak rate and a buffer for it.
bool cappedQuality(R r) {
    return r.bit_rate_mode == kAverageQuantizer && r.max_bit_rate > 0 && r.bit_rate_buffer_size > 0;
}
// Decides in one place whether a VBV exists, so that the buffer, HRD and rate control code agree
// on it.
bool keepsBuffer(R r) {
    return rateControlled(r) || cappedQuality(r);
}
// x264 turns a constant quantizer of 0 into lossless coding (transform bypass).
bool codesLossless(R r) {
    // At 8 bits this holds from quant_pP 0 down; at 10 bits the offset of 12 moves the border to
    // -12.
    return r.bit_rate_mode == kConstantQuantizer && r.quant_pP + quantizerOffset(r) <= 0 &&
           r.profile_id != kHigh444;
}
// x264 keeps no reference frame when every picture is an I picture (i_keyint_max 1).
bool intraOnly(R r) {
    // Values below 1 count as 1, as in the i_keyint_max row, so an interval of 0 with a frequency
    // of 1 is also intra only.
    return std::max(r.idr_interval, 1) * std::max(r.idr_frequency, 1) == 1;
}
// A delay of 3 means 2 B-frames between references; 1, 0 and negative delays mean none.
int bFrames(R r) {
    return std::max(r.reordering_delay - 1, 0);
}
bool pyramidNeedsMoreReferences(R r) {
    // x264 keeps at least four reference frames with a B-pyramid (three with a strict one).
    return bFrames(r) > 0 && r.b_slice_pyramid != 0 && r.num_reference_frames < (usesBluRayRules(r) ? 3 : 4);
}

// x264 writes time_scale as twice i_timebase_den: a unit of two ticks. With soft pulldown a tick must stay
// the record's field tick, as pic_struct counts the fields in ticks.
Fraction recordTimeBase(R r) {
    // An even scale can be halved exactly: 1001 over 60000 becomes the base 1001/30000, which x264
    // writes as 1001 over 60000 again.
    if (r.time_scale % 2 == 0)
        return {r.num_units_in_tick, r.time_scale / 2};
    // With pulldown, 1 over 25 becomes 2/25, and x264 writes 2 over 50, the same tick. Without it
    // the numerator stays and only the written scale doubles.
    return timedByPulldown(r) ? Fraction{2 * int64_t{r.num_units_in_tick}, r.time_scale}
                              : Fraction{r.num_units_in_tick, r.time_scale};
}
// The record's timing serves when the pictures' time stamps count whole units of it (with soft pulldown
// the encoder counts fields).
bool recordTimingUsable(F f) {
    const AVCEncoderSettings& r = f.record;
    if (r.num_units_in_tick <= 0 || r.time_scale <= 0)
        return false;
    const Fraction timeBase = recordTimeBase(r);
    // The quotient of the two products is the length of a frame in time base units. At 25 frames a
    // second a base of 1/25 gives 25 / 25 = 1 and serves, while 1/30 leaves 30 % 25 = 5 and does
    // not. A frame rate of 0 makes the divisor 0 and is caught before the remainder is taken.
    const int64_t ticks = f.frameRate.denominator * timeBase.denominator;
    const int64_t per = f.frameRate.numerator * timeBase.numerator;
    return timedByPulldown(r) || (per > 0 && ticks % per == 0);
}
// Otherwise the timing comes from the frame rate, two ticks a frame, as the check then uses the rate.
Fraction x264TimeBase(F f) {
    // The fallback turns the frame rate upside down: 30000/1001 gives the base 1001/30000, one
    // unit a frame.
    return recordTimingUsable(f) ? recordTimeBase(f.record)
                                 : Fraction{f.frameRate.denominator, f.frameRate.numerator};
}

int vbvMaxKbps(F f) {
    // For an average quantizer the facts carry bit_rate as the peak, because only VBR selects the
    // maximum there; the cap has to be read from the record.
    const int64_t peak = cappedQuality(f.record) ? f.record.max_bit_rate : f.peakBitRate;
    return static_cast<int>(peak / kBitsPerKbit);
}
int vbvBufferKbit(F f) {
    // The facts mark unknown units with -1, which must not reach x264 as a size, so it becomes 0.
    return static_cast<int>(std::max<int64_t>(f.bufferBits, 0) / kBitsPerKbit);
}
// x264 keeps at least one frame at the peak rate in the buffer, as its own check counts it.
bool bufferBelowOneFrame(R r) {
    if (!keepsBuffer(r))
        return false;
    const StreamFacts f = deriveFacts(r);
    const double fps = toDouble(f.frameRate);
    // At 10000 kbit/s and 25 frames a second one frame takes 400 kbit, so a buffer of 300 is below
    // it and one of 400 is not. The test for a positive rate comes first and prevents a division
    // by zero.
    return fps > 0 && vbvBufferKbit(f) < static_cast<int>(vbvMaxKbps(f) / fps);
}

// Brings the three units to bits and divides by the buffer size. With ticks, 45000 at a peak of 10
// Mbit/s are half a second or 5000000 bits, which is 0.625 of a buffer of 8000000.
float fullnessFraction(F f) {
    const AVCEncoderSettings& r = f.record;
    if (r.vbv_buffer_fullness <= 0 || f.bufferBits <= 0)
        return 0.9f; // x264's own start
    double bits = r.vbv_buffer_fullness;
    if (r.vbv_buffer_units == kBytesAndPercent)
        bits = r.vbv_buffer_fullness / 100.0 * static_cast<double>(f.bufferBits);
    else if (r.vbv_buffer_units == kBitsAndTicks)
        bits = r.vbv_buffer_fullness * static_cast<double>(f.peakBitRate) / kVbvClockHz;
    // Above 1 x264 would read kbit: a full buffer is the most it may start with.
    return static_cast<float>(std::clamp(bits / static_cast<double>(f.bufferBits), 0.0, 1.0));
}

// The record's lists after the standard's fall-back rule A: a list not present takes the default or the
// list before it. Index as seq_scaling_list_present_flag counts: Y, Cb, Cr intra, Y, Cb, Cr inter, 8x8.
const uint8_t* scalingList(R r, int index) {
    static constexpr const uint8_t* kDefaults[8] = {kDefaultIntra4x4.data(),
                                                    nullptr,
                                                    nullptr,
                                                    kDefaultInter4x4.data(),
                                                    nullptr,
                                                    nullptr,
                                                    kDefaultIntra8x8.data(),
                                                    kDefaultInter8x8.data()};
    const uint8_t* const lists[8] = {r.intra_y_4x4_scaling_list,  r.intra_cb_4x4_scaling_list,
                                     r.intra_cr_4x4_scaling_list, r.inter_y_4x4_scaling_list,
                                     r.inter_cb_4x4_scaling_list, r.inter_cr_4x4_scaling_list,
                                     r.intra_y_8x8_scaling_list,  r.inter_y_8x8_scaling_list};
    if (r.seq_scaling_list_present_flag[index] != 0)
        return lists[index];
    // The recursion ends because 0 and 3 have defaults and 6 and 7 do not fall back further: an
    // absent Cr intra list (2) asks for Cb (1), which asks for Y (0).
    return kDefaults[index] ? kDefaults[index] : scalingList(r, index - 1);
}
// Compares the lists as they are after the fall-back, so an absent Cr list equals Cb whatever
// bytes its own field holds. The argument is the index of the Cb list, with Cr right after it.
bool sameChromaLists(R r, int cb) {
    return std::memcmp(scalingList(r, cb), scalingList(r, cb + 1), 16) == 0;
}

// The record's lists are in transmission (zig-zag) order; x264 takes them in raster order.
constexpr std::array<uint8_t, 16> kZigzag4x4{0, 1, 4, 8, 5, 2, 3, 6, 9, 12, 13, 10, 7, 11, 14, 15};
constexpr std::array<uint8_t, 64> kZigzag8x8{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
template <size_t N>
void toRaster(uint8_t* target, const uint8_t* transmitted, const std::array<uint8_t, N>& zigzag) {
    // The scan gives the raster place of each transmitted value: number 3 of a 4x4 list goes to
    // place 8, the start of the third row.
    for (size_t i = 0; i < N; ++i)
        target[zigzag[i]] = transmitted[i];
}

void applyScalingMatrix(F f, P p) {
    const AVCEncoderSettings& r = f.record;
    if (!customMatrix(r)) {
        // x264 reads the cqm lists only with the custom preset, so they can stay untouched here.
        p.i_cqm_preset = X264_CQM_FLAT;
        return;
    }
    p.i_cqm_preset = X264_CQM_CUSTOM;
    toRaster(p.cqm_4iy, scalingList(r, 0), kZigzag4x4);
    // x264 has one chroma list each for intra and inter, so only Cb (1 and 4) is copied; the Cr
    // rows refuse a record whose Cr list differs.
    toRaster(p.cqm_4ic, scalingList(r, 1), kZigzag4x4);
    toRaster(p.cqm_4py, scalingList(r, 3), kZigzag4x4);
    toRaster(p.cqm_4pc, scalingList(r, 4), kZigzag4x4);
    toRaster(p.cqm_8iy, scalingList(r, 6), kZigzag8x8);
    toRaster(p.cqm_8py, scalingList(r, 7), kZigzag8x8);
    // 4:4:4 chroma 8x8 lists fall back to the luma ones, as the standard's rule A has it.
    toRaster(p.cqm_8ic, scalingList(r, 6), kZigzag8x8);
    toRaster(p.cqm_8pc, scalingList(r, 7), kZigzag8x8);
}

// Joins three record fields in one x264 level, which is why the rd_optimization and
// fast_rd_optimization rows write nothing. Quarter-sample search with rate-distortion decision
// gives 7, the fast form 6 and no such decision 5; the coarser searches ignore both flags.
int subpelRefinement(R r) {
    switch (r.me_subpel_mode) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return r.rd_optimization == 0 ? 5 : r.fast_rd_optimization != 0 ? 6 : 7;
    }
}

// Writes the parameters of the whole rate control group, so the rows for the quantizers, the
// rates, the buffer size and its fullness set nothing themselves. It hangs on the bit_rate_mode
// row.
void applyRateControl(F f, P p) {
    const AVCEncoderSettings& r = f.record;
    const int offset = quantizerOffset(r);
    switch (r.bit_rate_mode) {
    case kConstantQuantizer:
        p.rc.i_rc_method = X264_RC_CQP;
        // CQP counts from the deepest quantizer and needs the offset; the rate factor below is
        // given without it, as x264 adds the depth's share itself.
        p.rc.i_qp_constant = r.quant_pP + offset;
        break;
    case kAverageQuantizer:
        p.rc.i_rc_method = X264_RC_CRF;
        p.rc.f_rf_constant = static_cast<float>(r.quant_pP);
        break;
    default:
        p.rc.i_rc_method = X264_RC_ABR;
        // CBR and VBR share x264's ABR method; the VBV peak set below tells them apart, as it
        // equals the target for CBR and the maximum for VBR.
        p.rc.i_bitrate = r.bit_rate / kBitsPerKbit;
        break;
    }
    if (!rateControlled(r)) {
        // The I and B quantizers keep their distance from the P quantizer (6 steps double the step size).
        p.rc.f_ip_factor = static_cast<float>(std::exp2((r.quant_pP - r.quant_pI) / 6.0));
        p.rc.f_pb_factor = static_cast<float>(std::exp2((r.quant_pB - r.quant_pP) / 6.0));
    }
    // Without a buffer the VBV fields keep x264's default of 0, which means no limit.
    if (keepsBuffer(r)) {
        p.rc.i_vbv_max_bitrate = vbvMaxKbps(f);
        p.rc.i_vbv_buffer_size = vbvBufferKbit(f);
        p.rc.f_vbv_buffer_init = fullnessFraction(f);
    }
}

void applyPartitions(F f, P p) {
    const AVCEncoderSettings& r = f.record;
    unsigned intra = 0, inter = 0;
    if (r.enable_intra_4x4 != 0)
        intra |= X264_ANALYSE_I4x4;
    if (transform8x8(r))
        intra |= X264_ANALYSE_I8x8;
    // One switch of the record opens the 8x8 partitions of P and B pictures together, as x264 has
    // a flag for each.
    if (r.inter_search_shape != 0 && r.enable_inter_8x8 != 0)
        inter |= X264_ANALYSE_PSUB16x16 | X264_ANALYSE_BSUB16x16;
    if (r.inter_search_shape != 0 && r.enable_inter_4x4 != 0)
        inter |= X264_ANALYSE_PSUB8x8;
    p.analyse.intra = intra;
    // x264 reads the intra types allowed inside P and B pictures from the inter flags, so without
    // the union those pictures would lose intra 4x4 and 8x8.
    p.analyse.inter = intra | inter;
}

// Verdicts for the values that x264 codes differently from the usual case.
constexpr FieldVerdict kExtendedRefused =
    refused("x264 does not code the Extended profile; choose Main (1) or Baseline (0)");
// High with CABAC but neither the 8x8 transform nor custom lists comes out of writtenProfile as
// Main and gets this note.
constexpr FieldVerdict kProfileLowered =
    substituted("x264 writes the lowest profile whose tools the stream uses (Main for High without the 8x8 "
                "transform or scaling matrices), which the same decoders play");
constexpr FieldVerdict kFieldPicturesAsMbaff =
    substituted("x264 codes no field pictures: interlace_mode 1 is coded as MBAFF frames (b_interlaced), "
                "valid for the same level and format");
// Two references with a pyramid and at least one B-frame get this note; three are enough under the
// Blu-ray rules, four otherwise.
constexpr FieldVerdict kPyramidReferences =
    substituted("with a B-pyramid x264 keeps at least 4 reference frames (3 with the strict pyramid of "
                "Blu-ray) and writes that count");
// This note wins over the pyramid one, as the row tests for it first: without predicted pictures
// the pyramid has no say in the count.
constexpr FieldVerdict kIntraOnlyReferences =
    substituted("x264 writes 0 reference frames for a stream of I pictures only (idr_interval 1), which "
                "keeps none");
// Applies when max_l0_active differs from num_reference_frames in either direction, not only when
// it is lower.
constexpr FieldVerdict kActiveL0Substituted =
    substituted("x264 activates every reference frame for list 0 (num_ref_idx_l0_default_active)");
constexpr FieldVerdict kActiveL1Substituted = substituted("x264 uses one list-1 reference for B slices");
// A scale of 25 is written as 50. The row tests it only after the record's timing has proved
// usable.
constexpr FieldVerdict kTimingDoubled =
    substituted("x264 writes an odd time_scale doubled (with soft pulldown num_units_in_tick too, the same "
                "tick): the same frame rate");
// The num_units_in_tick and time_scale rows share this note because the two values are replaced
// together or not at all.
constexpr FieldVerdict kTimingFromRate = substituted(
    "x264 writes VUI timing from frame_rate (two ticks a frame): the record has no timing, or one "
    "that counts no whole number of ticks a frame, and the check uses frame_rate then");
constexpr FieldVerdict kFrameSizeRefused =
    refused("x264 limits picture sizes only through the VBV buffer; set max_frame_size to 0 and choose "
            "bit_rate_buffer_size");
constexpr FieldVerdict kBufferOfOneFrame =
    substituted("x264 keeps a buffer of at least one frame at the peak rate and writes that size, which the "
                "level and format allow");
// Reached with a constant quantizer, or with an average one that lacks a peak rate or a buffer
// size, whenever hrd_maintain is set.
constexpr FieldVerdict kHrdWithoutBuffer =
    refused("x264 keeps an HRD buffer only under rate control; choose bit_rate_mode 0 (CBR) or 2 (VBR), an "
            "average quantizer with max_bit_rate and bit_rate_buffer_size, or set hrd_maintain to 0");
// pictureStructure has no pattern for the automatic code, so no field counts could be given per
// picture.
constexpr FieldVerdict kAutoPulldownRefused =
    refused("x264 needs a fixed pulldown pattern; choose 2:3 (1), 3:2 (2), 2:3 P (4) or 3:2 P (5)");
// x264 takes a single i_bitdepth, which the bit_depth_luma row writes; a chroma depth of its own
// would have nowhere to go.
constexpr FieldVerdict kChromaDepthRefused =
    refused("x264 codes luma and chroma at one bit depth; choose bit_depth_chroma equal to bit_depth_luma");
constexpr FieldVerdict kDepthRefused = refused("x264 codes 8 or 10 bits; choose bit_depth_luma 8 or 10");
constexpr FieldVerdict kVuiAlways = substituted("x264 always writes the VUI (timing, aspect ratio, format)");
// A single x264 switch covers both parameter sets. Asking for just one of them turns it on, so the
// other one is written too.
constexpr FieldVerdict kParameterSetsTogether =
    substituted("x264 repeats SPS and PPS together before each IDR picture (b_repeat_headers)");
constexpr FieldVerdict kPocFlagByStructure =
    substituted("x264 writes bottom_field_pic_order_in_frame_present_flag for interlaced coding only");
// Given when write_timestamps is 0 but the stream is interlaced or pulled down; with
// write_timestamps set, the usual verdict already covers the SEI.
constexpr FieldVerdict kPicStructWhenFieldsShow = substituted(
    "x264 writes picture timing SEI with pic_struct for every interlaced or soft pulldown stream");
constexpr FieldVerdict kFixedRateAlways =
    substituted("x264 writes fixed_frame_rate_flag 1 for pictures at a constant rate");
constexpr FieldVerdict kBReferenceWithoutPyramid =
    refused("x264 keeps B pictures as references only in a B-pyramid; set b_slice_pyramid to 1 or "
            "b_slice_reference to 0");
// Needs at least two B-frames: a run of one has no middle picture to keep, so the record's wish is
// met as it stands.
constexpr FieldVerdict kPyramidKeepsBReferences =
    substituted("x264's B-pyramid keeps the middle B-frame of each run as a reference");
// Covers slice_arg 0 and negative values too, which the row raises to 1 before x264 sees them.
constexpr FieldVerdict kOneSliceAsSingle =
    substituted("one slice a picture (slice_arg 1) is a single slice, as slice_mode 0 writes it");
// Only cb_offset is handed to x264, so a different cr_offset would be lost without a refusal.
constexpr FieldVerdict kChromaOffsetsRefused =
    refused("x264 writes one chroma quantizer offset for Cb and Cr; choose cr_offset equal to cb_offset");
constexpr FieldVerdict kSubpelSubstituted =
    substituted("x264 refines vectors to quarter samples after its full or half sample search "
                "(subme 1 or 2): quarter-sample vectors are valid at every level");
constexpr FieldVerdict kInterlacedWithoutWeights = substituted(
    "x264 has no weighted P prediction for interlaced coding: P slices are coded without weights");
// Depends on customMatrix, so the flag in a record below High keeps the usual verdict and leads to
// flat lists.
constexpr FieldVerdict kMatrixInPps = substituted(
    "x264 writes the record's lists as a custom matrix (X264_CQM_CUSTOM) in the PPS "
    "(pic_scaling_matrix_present_flag) instead of the SPS: the same lists apply to every picture");
constexpr FieldVerdict kLosslessRefused =
    refused("x264 codes quantizer 0 losslessly, which only the High 4:4:4 profile allows; choose quant_pP "
            "1 or more, or profile_id 6 (High 4:4:4)");
constexpr FieldVerdict kIntraRefreshRefused =
    refused("x264's periodic intra refresh replaces the IDR pictures idr_interval asks for; set air_mode "
            "to 0");
constexpr FieldVerdict kAuxRefused =
    refused("x264 codes no auxiliary (alpha) pictures; set aux_format_idc to 0");
constexpr FieldVerdict kChromaListsRefused =
    refused("x264 codes one chroma list for Cb and Cr; choose the same Cb and Cr scaling lists");
// A mapped verdict among the special ones: no x264 parameter is involved, as giveUnit appends the
// unit itself.
constexpr FieldVerdict kSeqEndCode = mapped("the library appends an end-of-sequence NAL unit after the "
                                            "last picture");

// The scale rows turn the usual order round: with hrd_maintain on they report this substitution,
// and without it that the fields have no effect.
constexpr FieldVerdict kHrdScale =
    substituted("x264 chooses the HRD's scale itself; the rate and buffer it writes are the record's");
constexpr FieldVerdict kWithoutHrd = noEffect("written with NAL HRD parameters only (hrd_maintain 0)");

constexpr FieldVerdict kEncoderChoice =
    noEffect("a quantization choice of the encoder; the syntax is the same");
constexpr FieldVerdict kPreFilter = noEffect("a filter of the pictures before coding, left to the host");
constexpr FieldVerdict kHostFeeding = noEffect("how the host feeds the encoder, not part of the stream");
constexpr FieldVerdict kAuxOnly = noEffect("used with auxiliary pictures only");
constexpr FieldVerdict kSearchShortcut = noEffect("a search shortcut of the encoder; the syntax is the same");
constexpr FieldVerdict kNoPcm = noEffect("x264 codes no PCM macroblocks; a decoder needs none");
constexpr FieldVerdict kAspectFollows =
    noEffect("the display aspect ratio follows from the size and the SAR");
constexpr FieldVerdict kNoBuffer = noEffect("no buffer at a constant quantizer");
constexpr FieldVerdict kQuantizer = noEffect("not used at a constant or average quantizer");
// Stands for max_bit_rate wherever no peak is read from it, which includes an average quantizer
// without a complete buffer setting.
constexpr FieldVerdict kUnused = noEffect("CBR drains the buffer at bit_rate; no buffer at "
                                          "a constant quantizer");
constexpr FieldVerdict kDerived = substituted("x264 derives the initial removal delay from "
                                              "vbv_buffer_fullness");
constexpr FieldVerdict kQuantizerOnly = noEffect("used at a constant or average quantizer only");

// The number returned is a place in the row's list of special verdicts, not a quantizer: 0 picks
// the first, and kUsualVerdict keeps the usual one. The other row tests follow the same rule.
int quantizerOnly(R r) {
    return rateControlled(r) ? 0 : kUsualVerdict;
}
// Comparing the two truth values finds the case where exactly one set is asked for; both on or
// both off can be met by the shared switch.
int parameterSetsApart(R r) {
    return (r.write_seq_par_set != 0) != (r.write_pic_par_set != 0) ? 0 : kUsualVerdict;
}

int hrdScale(R r) {
    return r.hrd_maintain != 0 ? 0 : kUsualVerdict;
}

// Looks at the lists only when they will be used, so differing Cb and Cr lists do no harm in a
// record without a custom matrix. The rows pass 1 for the intra pair and 4 for the inter pair.
int chromaCrVerdict(R r, int cb) {
    return customMatrix(r) && !sameChromaLists(r, cb) ? 0 : kUsualVerdict;
}

// Names for the empty entries of a row: without a test verdictFor returns the usual verdict, and
// without a writer applyMappings passes the row by.
constexpr auto kUsual = nullptr;
constexpr auto kSetsNothing = nullptr;

// clang-format off
constexpr FieldMapping kMappings[] = {
    {"profile_id", "(from the tools)", mapped("profile_idc: x264 writes the profile the record's tools "
        "need (chroma format, bit depth, 8x8 transform, scaling matrices, CABAC, B-frames, interlacing)"),
        {&kExtendedRefused, &kProfileLowered}, [](R r) -> int {
            // Extended has to be tested first. writtenProfile does not return it, so the
            // comparison below would report a mere substitution.
            if (r.profile_id == kExtended) return 0;
            return writtenProfile(r) != r.profile_id ? 1 : kUsualVerdict; },
        kSetsNothing},
    {"level_id", "i_level_idc", mapped("level_idc: the record's level, not x264's own choice"), {}, kUsual,
        [](F f, P p) { p.i_level_idc = f.record.level_id; }},
    {"idr_interval", "i_keyint_max, picture types", mapped("an I picture every idr_interval pictures, its "
        "type forced per picture; i_keyint_max = idr_interval x idr_frequency"), {}, kUsual,
        [](F f, P p) { p.i_keyint_max = std::max(f.record.idr_interval, 1) * std::max(f.record.idr_frequency, 1); }},
    {"reordering_delay", "i_bframe", mapped("B-frames between references: reordering_delay - 1"), {}, kUsual,
        [](F f, P p) { p.i_bframe = bFrames(f.record); }},
    {"use_b_slices", "-", noEffect("the B-frame count is reordering_delay - 1"), {}, kUsual, kSetsNothing},
    {"interlace_mode", "b_interlaced", mapped("0 progressive frames, 2 MBAFF frames (b_interlaced)"),
        {&kFieldPicturesAsMbaff}, [](R r) { return r.interlace_mode == kInterlaced ? 0 : kUsualVerdict; },
        [](F f, P p) { p.b_interlaced = f.interlaced ? 1 : 0; }},
    {"def_horizontal_size", "i_width", mapped("picture width; x264 writes the cropping of a width that is "
        "no multiple of 16"), {}, kUsual, [](F f, P p) { p.i_width = f.record.def_horizontal_size; }},
    {"def_vertical_size", "i_height", mapped("picture height; x264 writes the cropping of a height that is "
        "no multiple of the macroblock rows"), {}, kUsual, [](F f, P p) { p.i_height = f.record.def_vertical_size; }},
    {"frame_rate", "i_fps_num, i_fps_den", mapped("the exact rate the record means (30000/1001 for 29.97)"),
        {}, kUsual,
        [](F f, P p) {
            p.i_fps_num = static_cast<uint32_t>(f.frameRate.numerator);
            p.i_fps_den = static_cast<uint32_t>(f.frameRate.denominator); }},
    {"num_reference_frames", "i_frame_reference", mapped("max_num_ref_frames"),
        {&kPyramidReferences, &kIntraOnlyReferences}, [](R r) {
            // An intra-only stream that already asks for 0 references falls through to the
            // remaining tests, as x264 writes just that.
            return intraOnly(r) && r.num_reference_frames != 0 ? 1
                : pyramidNeedsMoreReferences(r) ? 0 : kUsualVerdict; },
        [](F f, P p) { p.i_frame_reference = f.record.num_reference_frames; }},
    {"search_range", "analyse.i_me_range", mapped("motion search range in samples (x264 searches at least 4)"),
        {}, kUsual, [](F f, P p) { p.analyse.i_me_range = std::max(f.record.search_range, 4); }},
    {"rd_optimization", "analyse.i_subpel_refine", mapped("rate-distortion mode decision: subme 7 (6 with "
        "fast_rd_optimization) on, 5 off, at quarter-sample search"), {}, kUsual, kSetsNothing},
    {"max_l0_active", "-", mapped("x264 activates every reference frame for list 0"),
        {&kActiveL0Substituted}, [](R r) { return r.max_l0_active != r.num_reference_frames ? 0 : kUsualVerdict; },
        kSetsNothing},
    {"max_l1_active", "-", mapped("x264 uses one list-1 reference for B slices"),
        {&kActiveL1Substituted}, [](R r) { return r.max_l1_active > 1 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"quant_pI", "rc.f_ip_factor", mapped("at a constant or average quantizer: the I quantizer's distance "
        "from the P quantizer"), {&kQuantizerOnly}, quantizerOnly, kSetsNothing},
    {"quant_pP", "rc.i_qp_constant, rc.f_rf_constant", mapped("constant quantizer: i_qp_constant (plus 6 per "
        "bit above 8); average quantizer: the rate factor f_rf_constant"), {&kQuantizerOnly, &kLosslessRefused},
        [](R r) { return rateControlled(r) ? 0 : codesLossless(r) ? 1 : kUsualVerdict; }, kSetsNothing},
    {"quant_pB", "rc.f_pb_factor", mapped("at a constant or average quantizer: the B quantizer's distance "
        "from the P quantizer"), {&kQuantizerOnly}, quantizerOnly, kSetsNothing},
    {"bit_rate_mode", "rc.i_rc_method", mapped("0 CBR and 2 VBR: ABR with the VBV; 1 constant quantizer: "
        "CQP; 3 average quantizer: CRF (with the VBV when max_bit_rate and a buffer are set)"), {}, kUsual,
        applyRateControl},
    {"bit_rate_buffer_size", "rc.i_vbv_buffer_size", mapped("the VBV/CPB size in kbit (bytes x 8 with "
        "vbv_buffer_units 0, bits with 1 and 2)"), {&kNoBuffer, &kBufferOfOneFrame}, [](R r) {
            // The order matters for the meaning: without a buffer its size cannot be too small,
            // and the facts need not be derived.
            return !keepsBuffer(r) ? 0 : bufferBelowOneFrame(r) ? 1 : kUsualVerdict; }, kSetsNothing},
    {"bit_rate", "rc.i_bitrate", mapped("the target rate in kbit/s; for CBR also rc.i_vbv_max_bitrate"),
        {&kQuantizer}, [](R r) {
            return rateControlled(r) ? kUsualVerdict : 0; }, kSetsNothing},
    {"max_bit_rate", "rc.i_vbv_max_bitrate", mapped("the VBV's peak rate in kbit/s (VBR, average quantizer)"),
        {&kUnused}, [](R r) {
            // CBR reads its peak from bit_rate, so max_bit_rate counts only for VBR and for an
            // average quantizer with a full buffer setting.
            return r.bit_rate_mode == kVariableBitRate || cappedQuality(r) ? kUsualVerdict : 0; },
        kSetsNothing},
    {"inter_search_shape", "analyse.inter", mapped("1: partitions below 16x16 (P and B 8x8, with "
        "enable_inter_4x4 also 4x4); 0: 16x16 only"), {}, kUsual, applyPartitions},
    {"entropy_coding_mode", "b_cabac", mapped("0 CAVLC, 1 CABAC"), {}, kUsual,
        [](F f, P p) { p.b_cabac = f.record.entropy_coding_mode != 0 ? 1 : 0; }},
    {"use_hadamard_transform", "-", noEffect("x264 always compares blocks by their Hadamard transform "
        "(SATD); the syntax is the same"), {}, kUsual, kSetsNothing},
    {"sar_width", "vui.i_sar_width", mapped("aspect_ratio_idc / sar_width"), {}, kUsual,
        [](F f, P p) { p.vui.i_sar_width = std::max(f.record.sar_width, 0); }},
    {"sar_height", "vui.i_sar_height", mapped("sar_height"), {}, kUsual,
        [](F f, P p) { p.vui.i_sar_height = std::max(f.record.sar_height, 0); }},
    {"video_format", "vui.i_vidformat", mapped("video_format (0 component, 1 PAL, 2 NTSC, 3 SECAM, 4 MAC, "
        "5 unspecified)"), {}, kUsual, [](F f, P p) { p.vui.i_vidformat = std::clamp(f.record.video_format, 0, 5); }},
    {"video_full_range", "vui.b_fullrange", mapped("video_full_range_flag"), {}, kUsual,
        [](F f, P p) { p.vui.b_fullrange = f.record.video_full_range != 0 ? 1 : 0; }},
    {"num_units_in_tick", "i_timebase_num", mapped("num_units_in_tick as the record has it"),
        {&kTimingFromRate}, [](R r) { return recordTimingUsable(deriveFacts(r)) ? kUsualVerdict : 0; },
        [](F f, P p) {
            // Numerator and denominator come from the same choice between record and frame rate,
            // so this row writes both and the time_scale row none.
            const Fraction timeBase = x264TimeBase(f);
            p.i_timebase_num = static_cast<uint32_t>(timeBase.numerator);
            p.i_timebase_den = static_cast<uint32_t>(timeBase.denominator); }},
    {"time_scale", "i_timebase_den", mapped("time_scale as the record has it (i_timebase_den = time_scale / 2)"),
        {&kTimingFromRate, &kTimingDoubled}, [](R r) -> int {
            // When the record's timing is dropped an odd scale no longer matters, so this case
            // goes before the doubling.
            if (!recordTimingUsable(deriveFacts(r))) return 0;
            return r.time_scale % 2 != 0 ? 1 : kUsualVerdict; }, kSetsNothing},
    {"vbv_buffer_fullness", "rc.f_vbv_buffer_init", mapped("the buffer's initial fullness as a fraction "
        "(from percent, bits or 90 kHz ticks)"), {}, kUsual, kSetsNothing},
    {"vbv_buffer_fullness_trg", "-", noEffect("x264's rate control keeps no final target fullness"), {}, kUsual,
        kSetsNothing},
    {"vbv_buffer_units", "-", mapped("the units of the buffer values, converted to kbit and a fraction"),
        {}, kUsual, kSetsNothing},
    {"cpb_removal_delay", "-", noEffect("x264 derives the removal delays from the initial fullness"),
        {&kDerived}, [](R r) {
            return r.cpb_removal_delay != 0 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"bit_rate_scale", "-", kWithoutHrd, {&kHrdScale}, hrdScale, kSetsNothing},
    {"cpb_size_scale", "-", kWithoutHrd, {&kHrdScale}, hrdScale, kSetsNothing},
    {"max_frame_size", "-", noEffect("no limits (all 0)"),
        {&kFrameSizeRefused}, [](R r) { return std::ranges::any_of(r.max_frame_size, [](int v) { return v != 0; }) ? 0 : kUsualVerdict; },
        kSetsNothing},
    {"hrd_maintain", "i_nal_hrd", mapped("NAL HRD parameters and buffering period and picture timing SEI: "
        "X264_NAL_HRD_CBR for CBR, _VBR otherwise"),
        {&kHrdWithoutBuffer}, [](R r) { return r.hrd_maintain != 0 && !keepsBuffer(r) ? 0 : kUsualVerdict; },
        [](F f, P p) {
            // An average quantizer with a buffer counts as VBR here, since only mode 0 holds the
            // rate constant.
            if (f.record.hrd_maintain == 0) p.i_nal_hrd = X264_NAL_HRD_NONE;
            else p.i_nal_hrd = f.record.bit_rate_mode == kConstantBitRate ? X264_NAL_HRD_CBR : X264_NAL_HRD_VBR; }},
    {"use_deblocking_filter", "b_deblocking_filter", mapped("the loop filter on or off"), {}, kUsual,
        [](F f, P p) { p.b_deblocking_filter = f.record.use_deblocking_filter != 0 ? 1 : 0; }},
    {"deblocking_alphaC0_offset", "i_deblocking_filter_alphac0", mapped("slice_alpha_c0_offset_div2 (-6 to 6)"),
        {}, kUsual, [](F f, P p) { p.i_deblocking_filter_alphac0 = std::clamp(f.record.deblocking_alphaC0_offset,
            -kDeblockingOffsetLimit, kDeblockingOffsetLimit); }},
    {"deblocking_beta_offset", "i_deblocking_filter_beta", mapped("slice_beta_offset_div2 (-6 to 6)"), {}, kUsual,
        [](F f, P p) { p.i_deblocking_filter_beta = std::clamp(f.record.deblocking_beta_offset,
            -kDeblockingOffsetLimit, kDeblockingOffsetLimit); }},
    {"adaptive_deblocking", "-", noEffect("the loop filter adapts to each edge as the standard defines it"),
        {}, kUsual, kSetsNothing},
    {"video_type", "b_bluray_compat", mapped("x264's Blu-ray restrictions for the Blu-ray and AVCHD types "
        "(8, 9, 14, 64); no effect for the others"), {}, kUsual,
        [](F f, P p) { p.b_bluray_compat = usesBluRayRules(f.record) ? 1 : 0; }},
    {"video_pulldown_flag", "b_pic_struct, i_pic_struct", mapped("soft pulldown: i_pic_struct per picture "
        "(2:3, 3:2, 2:2, 3:3 by fields; the P forms by frame doubling and tripling) with picture timing SEI"),
        {&kAutoPulldownRefused}, [](R r) { return r.video_pulldown_flag == kPulldownAuto ? 0 : kUsualVerdict; },
        [](F f, P p) { if (timedByPulldown(f.record)) p.b_pic_struct = 1; }},
    {"stream_type", "-", noEffect("the library writes an elementary stream; its container is the host's"),
        {}, kUsual, kSetsNothing},
    {"frame_mbs_mode", "-", noEffect("frame_mbs_only_flag follows from interlace_mode"), {}, kUsual, kSetsNothing},
    {"bit_depth_luma", "i_bitdepth", mapped("8 or 10 bits"),
        {&kDepthRefused}, [](R r) { return r.bit_depth_luma != 8 && r.bit_depth_luma != 10 ? 0 : kUsualVerdict; },
        [](F f, P p) { p.i_bitdepth = f.record.bit_depth_luma; }},
    {"bit_depth_chroma", "i_bitdepth", mapped("the same depth as luma"),
        {&kChromaDepthRefused}, [](R r) { return r.bit_depth_chroma != r.bit_depth_luma ? 0 : kUsualVerdict; },
        kSetsNothing},
    {"chroma_format", "i_csp", mapped("4:0:0 X264_CSP_I400, 4:2:0 I420, 4:2:2 I422, 4:4:4 I444 (with "
        "X264_CSP_HIGH_DEPTH above 8 bits)"), {}, kUsual,
        [](F f, P p) { p.i_csp = x264Colorspace(f.record); }},
    {"vui_presentation", "-", mapped("x264 writes the VUI"),
        {&kVuiAlways}, [](R r) { return r.vui_presentation == 0 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"write_au_delimiters", "b_aud", mapped("an access unit delimiter before each picture"), {}, kUsual,
        [](F f, P p) { p.b_aud = f.record.write_au_delimiters != 0 ? 1 : 0; }},
    {"write_seq_end_code", "-", noEffect("no end-of-sequence NAL unit (0)"),
        {&kSeqEndCode}, [](R r) { return r.write_seq_end_code != 0 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"write_timestamps", "b_pic_struct", mapped("picture timing SEI with pic_struct for each picture"),
        {&kPicStructWhenFieldsShow}, [](R r) { return r.write_timestamps == 0 && (r.interlace_mode != 0 || timedByPulldown(r)) ? 0 : kUsualVerdict; },
        [](F f, P p) { if (f.record.write_timestamps != 0) p.b_pic_struct = 1; }},
    {"timestamp_offset", "-", noEffect("x264 writes no clock timestamps; stream times start at the first pts"),
        {}, kUsual, kSetsNothing},
    {"drop_frame_timecode", "-", noEffect("x264 writes no clock timestamps, so no time code"), {}, kUsual,
        kSetsNothing},
    {"write_single_sei_per_nalu", "-", noEffect("x264 writes each SEI message in a NAL unit of its own; "
        "decoders read both forms alike"), {}, kUsual, kSetsNothing},
    {"write_seq_par_set", "b_repeat_headers", mapped("SPS and PPS before each IDR picture (0 for both: only "
        "through the parameter set call, for containers that carry them apart)"),
        {&kParameterSetsTogether}, parameterSetsApart,
        [](F f, P p) { p.b_repeat_headers = f.record.write_seq_par_set != 0 || f.record.write_pic_par_set != 0; }},
    {"write_pic_par_set", "b_repeat_headers", mapped("together with write_seq_par_set"),
        {&kParameterSetsTogether}, parameterSetsApart,
        kSetsNothing},
    {"log2_max_poc", "-", substituted("x264 chooses the picture order count's size itself"), {}, kUsual,
        kSetsNothing},
    {"log2_max_frame_num", "-", substituted("x264 chooses the frame number's size itself"), {}, kUsual,
        kSetsNothing},
    {"pic_order_cnt_type", "-", substituted("x264 chooses the picture order count type itself (0 with "
        "B-frames or interlacing, else 2)"), {}, kUsual, kSetsNothing},
    {"pic_order_present_flag", "-", mapped("bottom_field_pic_order_in_frame_present_flag, with interlacing"),
        {&kPocFlagByStructure}, [](R r) { return (r.pic_order_present_flag != 0) != (r.interlace_mode != 0) ? 0 : kUsualVerdict; },
        kSetsNothing},
    {"fixed_frame_rate", "b_vfr_input = 0", mapped("fixed_frame_rate_flag 1: pictures come at frame_rate"),
        {&kFixedRateAlways}, [](R r) { return r.fixed_frame_rate == 0 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"frame_based_timing", "-", noEffect("the timing counts two ticks a frame, as x264 writes it"), {}, kUsual,
        kSetsNothing},
    {"vcsd_mode", "i_scenecut_threshold", mapped("scene cut detection: an I picture at a scene change (0: off)"),
        {}, kUsual, [](F f, P p) { if (f.record.vcsd_mode == 0) p.i_scenecut_threshold = 0; }},
    {"vcsd_sensibility", "i_scenecut_threshold", mapped("0 to 100 as a threshold of 0 to 80 (50 is x264's 40)"),
        {}, kUsual, [](F f, P p) {
            // Scales 100 down to 80 in whole numbers: 50 gives 40 and 33 gives 26. With detection
            // off nothing is written, so the 0 of the vcsd_mode row above stays.
            if (f.record.vcsd_mode != 0) p.i_scenecut_threshold = std::clamp(f.record.vcsd_sensibility, 0, 100) * 80 / 100; }},
    {"slice_mode", "i_slice_count", mapped("0 one slice, 1 slice_arg slices a picture"),
        {&kOneSliceAsSingle}, [](R r) { return r.slice_mode == 1 && r.slice_arg <= 1 ? 0 : kUsualVerdict; },
        [](F f, P p) { p.i_slice_count = f.record.slice_mode == 1 ? std::max(f.record.slice_arg, 1) : 1; }},
    {"slice_arg", "i_slice_count", mapped("slices a picture with slice_mode 1"), {}, kUsual, kSetsNothing},
    {"b_slice_reference", "i_bframe_pyramid", mapped("B pictures as references: in the B-pyramid"),
        {&kBReferenceWithoutPyramid, &kPyramidKeepsBReferences}, [](R r) {
            // Without B-frames there is nothing to keep as a reference, so the contradiction is
            // harmless and not refused.
            if (r.b_slice_reference != 0 && r.b_slice_pyramid == 0 && bFrames(r) > 0) return 0;
            return r.b_slice_reference == 0 && r.b_slice_pyramid != 0 && bFrames(r) > 1 ? 1 : kUsualVerdict; },
        kSetsNothing},
    {"b_slice_pyramid", "i_bframe_pyramid", mapped("B-pyramid: normal, strict for the Blu-ray and AVCHD "
        "types"), {}, kUsual, [](F f, P p) {
            // The strict form must follow the same test as b_bluray_compat and the reference count
            // in pyramidNeedsMoreReferences, or the three would disagree.
            p.i_bframe_pyramid = f.record.b_slice_pyramid == 0 ? X264_B_PYRAMID_NONE
                : usesBluRayRules(f.record) ? X264_B_PYRAMID_STRICT : X264_B_PYRAMID_NORMAL; }},
    {"cb_offset", "analyse.i_chroma_qp_offset", mapped("chroma_qp_index_offset (x264's psycho-visual "
        "options, which would move it, are off)"), {}, kUsual,
        [](F f, P p) { p.analyse.i_chroma_qp_offset = std::clamp(f.record.cb_offset, -12, 12); }},
    {"cr_offset", "analyse.i_chroma_qp_offset", mapped("second_chroma_qp_index_offset, equal to cb_offset"),
        {&kChromaOffsetsRefused}, [](R r) { return r.cr_offset != r.cb_offset ? 0 : kUsualVerdict; }, kSetsNothing},
    {"me_subpel_mode", "analyse.i_subpel_refine", mapped("2 quarter samples: subme 5 to 7 (see rd_optimization)"),
        {&kSubpelSubstituted}, [](R r) { return r.me_subpel_mode == 0 || r.me_subpel_mode == 1 ? 0 : kUsualVerdict; },
        [](F f, P p) { p.analyse.i_subpel_refine = subpelRefinement(f.record); }},
    {"me_weighted_p_mode", "analyse.i_weighted_pred", mapped("weighted prediction of P slices (smart)"),
        {&kInterlacedWithoutWeights}, [](R r) { return r.me_weighted_p_mode != 0 && r.interlace_mode != 0 ? 0 : kUsualVerdict; },
        [](F f, P p) { p.analyse.i_weighted_pred = f.record.me_weighted_p_mode != 0 && f.record.profile_id != kBaseline && !f.interlaced
            ? X264_WEIGHTP_SMART : X264_WEIGHTP_NONE; }},
    {"me_weighted_b_mode", "analyse.b_weighted_bipred", mapped("implicit weighted bi-prediction of B slices"),
        {}, kUsual, [](F f, P p) { p.analyse.b_weighted_bipred = f.record.me_weighted_b_mode != 0 ? 1 : 0; }},
    {"enable_fast_intra_decisions", "-", noEffect("x264 has no separate fast intra decision; the syntax is "
        "the same"), {}, kUsual, kSetsNothing},
    {"enable_fast_inter_decisions", "analyse.b_fast_pskip, analyse.i_me_method", mapped("on: early P-skip "
        "and the hexagon search; off: no early skip and the uneven multi-hexagon search"), {}, kUsual,
        [](F f, P p) {
            // One flag trades speed for thoroughness in two places: 1 gives the early skip with
            // the hexagon search, 0 neither shortcut.
            const bool fast = f.record.enable_fast_inter_decisions != 0;
            p.analyse.b_fast_pskip = fast ? 1 : 0;
            p.analyse.i_me_method = fast ? X264_ME_HEX : X264_ME_UMH; }},
    {"pic_ar_x", "-", kAspectFollows, {}, kUsual,
        kSetsNothing},
    {"pic_ar_y", "-", kAspectFollows, {}, kUsual,
        kSetsNothing},
    {"calc_quality", "-", noEffect("a measurement of the encoder, not part of the stream"), {}, kUsual, kSetsNothing},
    {"cpu_opt", "-", noEffect("x264 detects the processor's instructions itself"), {}, kUsual, kSetsNothing},
    {"num_threads", "i_threads", mapped("0 automatic; 1 with QV_ENC_DETERMINISTIC"), {}, kUsual,
        [](F f, P p) { p.i_threads = f.record.num_threads > 0 ? f.record.num_threads : X264_THREADS_AUTO; }},
    {"live_mode", "-", kHostFeeding, {}, kUsual, kSetsNothing},
    {"buffering", "-", kHostFeeding, {}, kUsual, kSetsNothing},
    {"min_quant", "rc.i_qp_min", mapped("the lowest quantizer (plus 6 per bit above 8)"), {}, kUsual,
        [](F f, P p) { p.rc.i_qp_min = std::max(f.record.min_quant, 0) + quantizerOffset(f.record); }},
    {"max_quant", "rc.i_qp_max", mapped("the highest quantizer (plus 6 per bit above 8)"), {}, kUsual,
        [](F f, P p) { p.rc.i_qp_max = std::clamp(f.record.max_quant, 0, kMaxQuantizer) + quantizerOffset(f.record); }},
    {"max_slice_size", "i_slice_max_size", mapped("the largest slice in bytes (0: no limit)"), {}, kUsual,
        [](F f, P p) { p.i_slice_max_size = std::max(f.record.max_slice_size, 0); }},
    {"encoding_buffering", "-", kHostFeeding, {}, kUsual,
        kSetsNothing},
    {"low_delay", "-", noEffect("x264 writes low_delay_hrd_flag 0; the delay follows from the B-frames"),
        {}, kUsual, kSetsNothing},
    {"air_mode", "-", noEffect("no periodic intra refresh (0)"),
        {&kIntraRefreshRefused}, [](R r) { return r.air_mode != 0 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"detach_thread", "-", noEffect("how the host runs the encoder, not part of the stream"), {}, kUsual,
        kSetsNothing},
    {"constrained_intra_pred", "b_constrained_intra", mapped("constrained_intra_pred_flag"), {}, kUsual,
        [](F f, P p) { p.b_constrained_intra = f.record.constrained_intra_pred != 0 ? 1 : 0; }},
    {"min_idr_interval", "i_keyint_min", mapped("scene cuts closer than this to an IDR picture are coded as "
        "I pictures (0: x264's choice)"), {}, kUsual,
        [](F f, P p) { if (f.record.min_idr_interval > 0) p.i_keyint_min = f.record.min_idr_interval; }},
    {"adaptive_b_frames", "i_bframe_adaptive", mapped("x264's fast adaptive B-frame decision, or none"), {}, kUsual,
        [](F f, P p) { p.i_bframe_adaptive = f.record.adaptive_b_frames != 0 ? X264_B_ADAPT_FAST : X264_B_ADAPT_NONE; }},
    {"idr_frequency", "picture types", mapped("every idr_frequency-th I picture is an IDR picture"), {}, kUsual,
        kSetsNothing},
    {"field_order", "b_tff", mapped("0 top field first, 1 bottom field first"), {}, kUsual,
        [](F f, P p) { p.b_tff = f.record.field_order == 0 ? 1 : 0; }},
    {"fixed_i_position", "-", noEffect("I pictures stand at every idr_interval; scene cuts add I pictures "
        "when vcsd_mode is on"), {}, kUsual, kSetsNothing},
    {"isolated_gops", "-", noEffect("every IDR picture closes its GOP; the I pictures between leave theirs "
        "open"), {}, kUsual, kSetsNothing},
    {"fast_multi_ref_me", "-", kSearchShortcut, {}, kUsual,
        kSetsNothing},
    {"fast_sub_block_me", "-", kSearchShortcut, {}, kUsual,
        kSetsNothing},
    {"allow_out_of_pic_mvs", "-", noEffect("x264 lets vectors point beyond the picture within the level's "
        "range; decoders handle both"), {}, kUsual, kSetsNothing},
    {"constrained_ref_list", "-", noEffect("x264 orders the reference lists by default; the syntax is the "
        "same"), {}, kUsual, kSetsNothing},
    {"enable_intra_big", "-", noEffect("x264 always tries intra 16x16"), {}, kUsual, kSetsNothing},
    {"enable_intra_8x8", "analyse.b_transform_8x8, analyse.intra", mapped("the 8x8 transform and intra 8x8 "
        "prediction (High profiles)"), {}, kUsual,
        [](F f, P p) { p.analyse.b_transform_8x8 = transform8x8(f.record) ? 1 : 0; }},
    {"enable_intra_4x4", "analyse.intra", mapped("intra 4x4 prediction"), {}, kUsual, kSetsNothing},
    {"enable_intra_pcm", "-", kNoPcm, {}, kUsual,
        kSetsNothing},
    {"enable_inter_big", "-", noEffect("x264 always tries inter 16x16"), {}, kUsual, kSetsNothing},
    {"enable_inter_8x8", "analyse.inter", mapped("P and B partitions down to 8x8 (with inter_search_shape 1)"),
        {}, kUsual, kSetsNothing},
    {"enable_inter_4x4", "analyse.inter", mapped("P partitions below 8x8 (with inter_search_shape 1)"), {}, kUsual,
        kSetsNothing},
    {"enable_inter_pcm", "-", kNoPcm, {}, kUsual,
        kSetsNothing},
    {"fast_rd_optimization", "analyse.i_subpel_refine", mapped("subme 6 instead of 7 with rd_optimization"),
        {}, kUsual, kSetsNothing},
    {"quant_mode", "-", kEncoderChoice, {}, kUsual,
        kSetsNothing},
    {"grain_mode", "-", kEncoderChoice, {}, kUsual,
        kSetsNothing},
    {"grain_opt_strength", "-", kEncoderChoice, {}, kUsual,
        kSetsNothing},
    {"adaptive_quant_strength", "-", noEffect("x264's own adaptive quantizer stands for the brightness, "
        "contrast and complexity weights; the syntax is the same"), {}, kUsual, kSetsNothing},
    {"denoise_strength_y", "-", kPreFilter, {}, kUsual,
        kSetsNothing},
    {"denoise_strength_c", "-", kPreFilter, {}, kUsual,
        kSetsNothing},
    {"black_norm_level", "-", kPreFilter, {}, kUsual,
        kSetsNothing},
    {"aux_format_idc", "-", noEffect("no auxiliary pictures (0)"),
        {&kAuxRefused}, [](R r) { return r.aux_format_idc != 0 ? 0 : kUsualVerdict; }, kSetsNothing},
    {"bit_depth_aux", "-", kAuxOnly, {}, kUsual, kSetsNothing},
    {"alpha_incr_flag", "-", kAuxOnly, {}, kUsual, kSetsNothing},
    {"alpha_opaque_value", "-", kAuxOnly, {}, kUsual, kSetsNothing},
    {"alpha_transparent_value", "-", kAuxOnly, {}, kUsual, kSetsNothing},
    {"seq_scaling_matrix_present_flag", "i_cqm_preset", mapped("0: flat lists (X264_CQM_FLAT)"),
        {&kMatrixInPps}, [](R r) { return customMatrix(r) ? 0 : kUsualVerdict; }, applyScalingMatrix},
    {"seq_scaling_list_present_flag", "cqm_*", mapped("a list not present takes the standard's fall-back "
        "(the default or the list before it)"), {}, kUsual, kSetsNothing},
    {"intra_y_4x4_scaling_list[16]", "cqm_4iy", mapped("intra luma 4x4 list"), {}, kUsual, kSetsNothing},
    {"intra_cb_4x4_scaling_list[16]", "cqm_4ic", mapped("intra chroma 4x4 list"), {}, kUsual, kSetsNothing},
    {"intra_cr_4x4_scaling_list[16]", "cqm_4ic", mapped("the same list as Cb"),
        {&kChromaListsRefused}, [](R r) { return chromaCrVerdict(r, 1); }, kSetsNothing},
    {"inter_y_4x4_scaling_list[16]", "cqm_4py", mapped("inter luma 4x4 list"), {}, kUsual, kSetsNothing},
    {"inter_cb_4x4_scaling_list[16]", "cqm_4pc", mapped("inter chroma 4x4 list"), {}, kUsual, kSetsNothing},
    {"inter_cr_4x4_scaling_list[16]", "cqm_4pc", mapped("the same list as Cb"),
        {&kChromaListsRefused}, [](R r) { return chromaCrVerdict(r, 4); }, kSetsNothing},
    {"intra_y_8x8_scaling_list[16]", "cqm_8iy", mapped("intra 8x8 list (also 4:4:4 chroma)"), {}, kUsual,
        kSetsNothing},
    {"inter_y_8x8_scaling_list[16]", "cqm_8py", mapped("inter 8x8 list (also 4:4:4 chroma)"), {}, kUsual,
        kSetsNothing},
};
// clang-format on

} // namespace

// The table has static storage, so the span holds for the whole run. The order of the rows is also
// the index describeField takes, so moving a row changes what a host gets for a number.
std::span<const FieldMapping> fieldMappings() {
    return kMappings;
}

// A test returns the place of a verdict in the row's list: for quant_pP at a constant quantizer of
// 0 it gives 1 and thereby the refusal of lossless coding. A test must not return a place its row
// leaves unfilled, as the pointer is followed unchecked.
FieldVerdict verdictFor(const FieldMapping& mapping, const AVCEncoderSettings& record) {
    const int special = mapping.special ? mapping.special(record) : kUsualVerdict;
    return special == kUsualVerdict ? mapping.usual : *mapping.otherwise[static_cast<size_t>(special)];
}

// Starts from 4:2:0, which therefore also stands for a format code not listed. The depth flag is
// added to the layout, so 4:2:2 at 10 bits gives I422 with X264_CSP_HIGH_DEPTH.
int x264Colorspace(const AVCEncoderSettings& record) {
    int csp = X264_CSP_I420;
    if (record.chroma_format == kMonochrome)
        csp = X264_CSP_I400;
    else if (record.chroma_format == k422)
        csp = X264_CSP_I422;
    else if (record.chroma_format == k444)
        csp = X264_CSP_I444;
    return record.bit_depth_luma > 8 ? csp | X264_CSP_HIGH_DEPTH : csp;
}

// Goes from the most demanding profile down and stops at the first tool that needs one. The order
// matters: 4:2:2 at 10 bits must end at High 4:2:2, which covers the depth, and not at High 10.
int writtenProfile(const AVCEncoderSettings& r) {
    if (r.chroma_format == k444)
        return kHigh444;
    if (r.chroma_format == k422)
        return kHigh422;
    if (r.bit_depth_luma > 8)
        return kHigh10;
    if (transform8x8(r) || customMatrix(r) || r.chroma_format == kMonochrome)
        return kHigh;
    // Repeats the condition under which the me_weighted_p_mode row turns the weights on. The two
    // must change together, or the profile named here would not match the tools in use.
    const bool weighted = r.me_weighted_p_mode != 0 && r.profile_id != kBaseline && r.interlace_mode == 0;
    // Each of these tools is outside Baseline, so a single one lifts the stream to Main: CAVLC
    // with two B-frames, for example.
    if (r.entropy_coding_mode != 0 || bFrames(r) > 0 || r.interlace_mode != 0 || weighted)
        return kMain;
    return kBaseline;
}

void applyMappings(const StreamFacts& facts, x264_param_t& param) {
    // What no field names: x264's psycho-visual options would move the chroma offset the record sets.
    param.analyse.b_psy = 0;
    // Rate control then goes by the frame rate and not by the time stamps, and the stream is
    // marked as having a fixed frame rate.
    param.b_vfr_input = 0;
    param.b_pulldown = 1; // x264 takes the time base set here, not one made from the frame rate
    // Puts start codes before the NAL units instead of lengths; the end-of-sequence bytes that
    // giveUnit appends have the same form.
    param.b_annexb = 1;
    // Rows may leave a parameter alone, as min_idr_interval 0 does, so the defaults must be in
    // place before. The two rows that touch b_pic_struct only ever switch it on, so neither
    // cancels the other.
    for (const auto& mapping : kMappings)
        if (mapping.apply)
            mapping.apply(facts, param);
}

// True for the automatic code as well, which its row refuses before an encoder opens.
bool timedByPulldown(const AVCEncoderSettings& record) {
    return record.video_pulldown_flag != 0;
}

// Gives the field structure of picture number index, counted from 0, and how many field ticks it
// lasts. sendPicture adds these ticks to its clock, so structure and count must match or the time
// stamps drift from the stream.
PictureStructure pictureStructure(const AVCEncoderSettings& record, int64_t index) {
    // Top-field-first patterns; a bottom-field-first stream swaps the fields.
    static constexpr int kTb = PIC_STRUCT_TOP_BOTTOM, kTbt = PIC_STRUCT_TOP_BOTTOM_TOP,
                         kBt = PIC_STRUCT_BOTTOM_TOP, kBtb = PIC_STRUCT_BOTTOM_TOP_BOTTOM,
                         kDouble = PIC_STRUCT_DOUBLE, kTriple = PIC_STRUCT_TRIPLE;
    // One repeating pattern under its video_pulldown_flag code. Slots past length stay zero and
    // are not read, since the index is reduced by length.
    struct Pattern {
        int code;
        std::array<int, 4> structures;
        int length;
    };
    // A three-field picture ends on the parity it began with, so the next one starts with the
    // other: top-bottom-top is followed by bottom-top. Code 1 thus lasts 2 + 3 + 2 + 3 = 10 fields
    // for 4 pictures, which turns 24 frames into 60 fields. Codes 4 and 5 repeat whole frames, 4 +
    // 6 fields for 2 pictures.
    static constexpr std::array kPatterns{
        Pattern{1, {kTb, kTbt, kBt, kBtb}, 4},
        Pattern{2, {kTbt, kBt, kBtb, kTb}, 4},
        Pattern{4, {kDouble, kTriple}, 2},
        Pattern{5, {kTriple, kDouble}, 2},
        Pattern{7, {kTb}, 1},
        Pattern{8, {kTbt, kBtb}, 2},
    };
    for (const auto& pattern : kPatterns) {
        if (pattern.code != record.video_pulldown_flag)
            continue;
        // The pattern repeats without end: picture 5 of a pattern of length 4 uses slot 1.
        int structure = pattern.structures[static_cast<size_t>(index % pattern.length)];
        if (record.field_order != 0) {
            static constexpr std::array<std::pair<int, int>, 2> kSwaps{{{kTb, kBt}, {kTbt, kBtb}}};
            // The pairs share no value, so a structure swapped by the first is not swapped back by
            // the second. Doubled and tripled frames are in neither pair and stay as they are.
            for (const auto& [top, bottom] : kSwaps)
                structure = structure == top ? bottom : structure == bottom ? top : structure;
        }
        // Two fields make a plain frame, a doubled frame counts 4 and a tripled one 6; what is
        // left are the forms with one repeated field.
        const int fields = structure == kTb || structure == kBt ? 2
                           : structure == kDouble               ? 4
                           : structure == kTriple               ? 6
                                                                : 3;
        return {structure, fields};
    }
    // A code without a pattern leaves the structure to x264 and counts a plain frame of two
    // fields.
    return {PIC_STRUCT_AUTO, 2};
}

int forcedPictureType(const AVCEncoderSettings& record, int64_t index) {
    const int64_t interval = std::max(record.idr_interval, 1);
    // Between those places x264 chooses the type itself, so B-frames and scene cuts stay possible.
    if (index % interval != 0)
        return X264_TYPE_AUTO;
    return (index / interval) % std::max(record.idr_frequency, 1) == 0 ? X264_TYPE_IDR : X264_TYPE_I;
}

} // namespace qv::encoder
