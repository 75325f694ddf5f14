// SPDX-License-Identifier: MIT
// seq_parameter_set_data() with vui_parameters() and hrd_parameters().

#include "Parsers.h"
#include "ScalingList.h"
#include "SyntaxElements.h"

#include <algorithm>

namespace qv::h264 {

namespace e = elements;

namespace {

// Table E-1: the sample aspect ratios of aspect_ratio_idc 1 to 16.
constexpr int kSampleAspectRatios[][2] = {{1, 1},    {12, 11}, {10, 11}, {16, 11}, {40, 33}, {24, 11},
                                          {20, 11},  {32, 11}, {80, 33}, {18, 11}, {15, 11}, {64, 33},
                                          {160, 99}, {4, 3},   {3, 2},   {2, 1}};
// The one aspect_ratio_idc that is followed by an explicit width and height instead of pointing
// into the table.
constexpr int kExtendedSar = 255;

// The profiles whose SPS carries chroma_format_idc and what follows it.
constexpr int kProfilesWithChromaInfo[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};

// Serves both the NAL and the VCL parameters, which have the same layout. `present` is what later
// reads test, among them the SEI messages.
void readHrd(SyntaxReader& reader, Hrd& hrd) {
    hrd.present = true;
    hrd.cpbCount = int(reader.unsignedGolomb(e::cpb_cnt_minus1)) + 1;
    hrd.bitRateScale = int(reader.fixed(4, e::bit_rate_scale));
    hrd.cpbSizeScale = int(reader.fixed(4, e::cpb_size_scale));
    for (int i = 0; i < hrd.cpbCount && !reader.failed(); ++i) {
        hrd.bitRateValueMinus1[i] = reader.unsignedGolomb(e::bit_rate_value_minus1, i);
        hrd.cpbSizeValueMinus1[i] = reader.unsignedGolomb(e::cpb_size_value_minus1, i);
        hrd.cbr[i] = reader.flag(e::cbr_flag, i);
    }
    // These are widths in bits, not delays: 5 bits plus one give 1 to 32. Sei.cpp reads its fields
    // with them, so an error here would surface there as misplaced values.
    hrd.initialCpbRemovalDelayLength = int(reader.fixed(5, e::initial_cpb_removal_delay_length_minus1)) + 1;
    hrd.cpbRemovalDelayLength = int(reader.fixed(5, e::cpb_removal_delay_length_minus1)) + 1;
    hrd.dpbOutputDelayLength = int(reader.fixed(5, e::dpb_output_delay_length_minus1)) + 1;
    // No + 1 for this one: 0 is a real value and means that clock timestamps carry no time offset.
    hrd.timeOffsetLength = int(reader.fixed(5, e::time_offset_length));
}

void readVui(SyntaxReader& reader, Vui& vui) {
    vui.aspectRatioInfoPresent = reader.flag(e::aspect_ratio_info_present_flag);
    if (vui.aspectRatioInfoPresent) {
        vui.aspectRatioIdc = int(reader.fixed(8, e::aspect_ratio_idc));
        if (vui.aspectRatioIdc == kExtendedSar) {
            vui.sarWidth = int(reader.fixed(16, e::sar_width));
            vui.sarHeight = int(reader.fixed(16, e::sar_height));
        } else if (vui.aspectRatioIdc >= 1 && vui.aspectRatioIdc <= int(std::size(kSampleAspectRatios))) {
            vui.sarWidth = kSampleAspectRatios[vui.aspectRatioIdc - 1][0];
            vui.sarHeight = kSampleAspectRatios[vui.aspectRatioIdc - 1][1];
        }
    }
    // Elements whose value is dropped must still be read, because each one's position follows from
    // those before it.
    if (reader.flag(e::overscan_info_present_flag))
        reader.flag(e::overscan_appropriate_flag);
    vui.videoSignalTypePresent = reader.flag(e::video_signal_type_present_flag);
    if (vui.videoSignalTypePresent) {
        vui.videoFormat = int(reader.fixed(3, e::video_format));
        vui.videoFullRange = reader.flag(e::video_full_range_flag);
        vui.colourDescriptionPresent = reader.flag(e::colour_description_present_flag);
        if (vui.colourDescriptionPresent) {
            vui.colourPrimaries = int(reader.fixed(8, e::colour_primaries));
            vui.transferCharacteristics = int(reader.fixed(8, e::transfer_characteristics));
            vui.matrixCoefficients = int(reader.fixed(8, e::matrix_coefficients));
        }
    }
    // The second element of the pair is present whenever the first is; neither is kept.
    if (reader.flag(e::chroma_loc_info_present_flag)) {
        reader.unsignedGolomb(e::chroma_sample_loc_type_top_field);
        reader.unsignedGolomb(e::chroma_sample_loc_type_bottom_field);
    }
    vui.timingInfoPresent = reader.flag(e::timing_info_present_flag);
    if (vui.timingInfoPresent) {
        vui.numUnitsInTick = reader.fixed(32, e::num_units_in_tick);
        vui.timeScale = reader.fixed(32, e::time_scale);
        vui.fixedFrameRate = reader.flag(e::fixed_frame_rate_flag);
    }
    if (reader.flag(e::nal_hrd_parameters_present_flag))
        readHrd(reader, vui.nalHrd);
    if (reader.flag(e::vcl_hrd_parameters_present_flag))
        readHrd(reader, vui.vclHrd);
    // One flag serves both HRDs and is in the stream if at least one of them is, so both must have
    // been read before this test.
    if (vui.nalHrd.present || vui.vclHrd.present)
        vui.lowDelayHrd = reader.flag(e::low_delay_hrd_flag);
    vui.picStructPresent = reader.flag(e::pic_struct_present_flag);
    vui.bitstreamRestriction = reader.flag(e::bitstream_restriction_flag);
    // When the restriction is absent the two frame counts keep their defaults, so
    // bitstreamRestriction tells whether they came from the stream.
    if (vui.bitstreamRestriction) {
        reader.flag(e::motion_vectors_over_pic_boundaries_flag);
        reader.unsignedGolomb(e::max_bytes_per_pic_denom);
        reader.unsignedGolomb(e::max_bits_per_mb_denom);
        reader.unsignedGolomb(e::log2_max_mv_length_horizontal);
        reader.unsignedGolomb(e::log2_max_mv_length_vertical);
        vui.maxNumReorderFrames = int(reader.unsignedGolomb(e::max_num_reorder_frames));
        vui.maxDecFrameBuffering = int(reader.unsignedGolomb(e::max_dec_frame_buffering));
    }
}

} // namespace

// parseSps calls this as soon as it knows the profile. A profile missing from the list makes it
// skip the whole chroma block, so the elements after it would be read from the wrong place if the
// list were incomplete.
bool Sps::hasChromaInfo(int profile) {
    return std::find(std::begin(kProfilesWithChromaInfo), std::end(kProfilesWithChromaInfo), profile) !=
           std::end(kProfilesWithChromaInfo);
}

// Crop offsets count chroma samples where chroma is subsampled. 4:2:0 and 4:2:2 halve the width,
// so one unit is 2 luma columns; 4:4:4, monochrome and separate planes give 1.
int Sps::cropUnitX() const {
    const bool noChromaArray = chromaFormatIdc == 0 || separateColourPlane;
    return noChromaArray || chromaFormatIdc == 3 ? 1 : 2;
}

// Only 4:2:0 halves the height, and field coding doubles the unit so that both fields lose the
// same lines. For 4:2:0 that makes 2 lines in a progressive stream and 4 otherwise: cutting 1088
// lines to 1080 takes an offset of 4 or 2.
int Sps::cropUnitY() const {
    const bool noChromaArray = chromaFormatIdc == 0 || separateColourPlane;
    const int subHeight = noChromaArray || chromaFormatIdc != 1 ? 1 : 2;
    return subHeight * (frameMbsOnly ? 1 : 2);
}

void parseSps(SyntaxReader& reader, Sps& sps) {
    // The entry is reset first and marked valid last, so an SPS that fails midway can't be
    // mistaken for a usable one, nor mix with the one it replaces.
    sps = Sps{};
    sps.profileIdc = int(reader.fixed(8, e::profile_idc));
    for (size_t i = 0; i < sps.constraintSet.size(); ++i)
        sps.constraintSet[i] = reader.flag(e::constraint_set_flag[i]);
    reader.fixed(2, e::reserved_zero_2bits);
    sps.levelIdc = int(reader.fixed(8, e::level_idc));
    sps.id = int(reader.unsignedGolomb(e::seq_parameter_set_id));
    if (Sps::hasChromaInfo(sps.profileIdc)) {
        sps.chromaFormatIdc = int(reader.unsignedGolomb(e::chroma_format_idc));
        // The flag exists only for 4:4:4. When set, the planes are coded separately and the slice
        // header gains a colour_plane_id.
        if (sps.chromaFormatIdc == 3)
            sps.separateColourPlane = reader.flag(e::separate_colour_plane_flag);
        sps.bitDepthLuma = int(reader.unsignedGolomb(e::bit_depth_luma_minus8)) + 8;
        sps.bitDepthChroma = int(reader.unsignedGolomb(e::bit_depth_chroma_minus8)) + 8;
        reader.flag(e::qpprime_y_zero_transform_bypass_flag);
        sps.scalingMatrixPresent = reader.flag(e::seq_scaling_matrix_present_flag);
        // Six 4x4 lists plus two 8x8 ones, or plus six for 4:4:4. The SPS always counts the 8x8
        // lists, whereas in a PPS they depend on its transform flag.
        if (sps.scalingMatrixPresent)
            readScalingLists(reader, sps.chromaFormatIdc != 3 ? 8 : 12, e::seq_scaling_list_present_flag);
    }
    // Stored as the full width in bits: a coded 0 means 4 bits, and parseSliceHeader reads
    // frame_num with that width.
    sps.log2MaxFrameNum = int(reader.unsignedGolomb(e::log2_max_frame_num_minus4)) + 4;
    sps.picOrderCntType = int(reader.unsignedGolomb(e::pic_order_cnt_type));
    // Each type has its own elements and type 2 has none, so there is no final else.
    if (sps.picOrderCntType == 0) {
        sps.log2MaxPicOrderCntLsb = int(reader.unsignedGolomb(e::log2_max_pic_order_cnt_lsb_minus4)) + 4;
    } else if (sps.picOrderCntType == 1) {
        sps.deltaPicOrderAlwaysZero = reader.flag(e::delta_pic_order_always_zero_flag);
        reader.signedGolomb(e::offset_for_non_ref_pic);
        reader.signedGolomb(e::offset_for_top_to_bottom_field);
        const int cycle = int(reader.unsignedGolomb(e::num_ref_frames_in_pic_order_cnt_cycle));
        // The offsets are read only to get past them; testing the status keeps a large count from
        // looping on after the data has run out.
        for (int i = 0; i < cycle && !reader.failed(); ++i)
            reader.signedGolomb(e::offset_for_ref_frame, i);
    }
    sps.maxNumRefFrames = int(reader.unsignedGolomb(e::max_num_ref_frames));
    reader.flag(e::gaps_in_frame_num_allowed_flag);
    sps.widthMbs = int(reader.unsignedGolomb(e::pic_width_in_mbs_minus1)) + 1;
    // A map unit is one macroblock row of the frame in frame-only streams and two rows otherwise,
    // which the next flag tells: 68 rows are coded as 68 or as 34 units.
    sps.heightMapUnits = int(reader.unsignedGolomb(e::pic_height_in_map_units_minus1)) + 1;
    sps.frameMbsOnly = reader.flag(e::frame_mbs_only_flag);
    // Switching between frame and field per macroblock pair is possible only where field coding is
    // allowed, so the flag is absent in frame-only streams.
    if (!sps.frameMbsOnly)
        sps.mbAdaptiveFrameField = reader.flag(e::mb_adaptive_frame_field_flag);
    sps.direct8x8Inference = reader.flag(e::direct_8x8_inference_flag);
    sps.frameCropping = reader.flag(e::frame_cropping_flag);
    if (sps.frameCropping) {
        sps.cropLeft = int(reader.unsignedGolomb(e::frame_crop_left_offset));
        sps.cropRight = int(reader.unsignedGolomb(e::frame_crop_right_offset));
        sps.cropTop = int(reader.unsignedGolomb(e::frame_crop_top_offset));
        sps.cropBottom = int(reader.unsignedGolomb(e::frame_crop_bottom_offset));
    }
    sps.vuiPresent = reader.flag(e::vui_parameters_present_flag);
    if (sps.vuiPresent)
        readVui(reader, sps.vui);
    // The checks below need complete values; on a failed read they would replace the real cause
    // with a misleading message.
    if (reader.failed())
        return;
    // Cropping can be coded larger than the picture, which would make a size zero or negative. The
    // macroblock product is taken in 64 bits so that two large factors can't overflow before the
    // comparison; 120 x 68 = 8160 is far below the limit.
    if (sps.displayWidth() <= 0 || sps.displayHeight() <= 0)
        reader.fail("the frame cropping leaves no picture");
    else if (int64_t(sps.widthMbs) * sps.frameHeightMbs() > 139264)
        reader.fail("the picture of " + std::to_string(sps.widthMbs) + " x " +
                    std::to_string(sps.frameHeightMbs()) + " macroblocks is larger than any level allows");
    sps.valid = !reader.failed();
}

} // namespace qv::h264
