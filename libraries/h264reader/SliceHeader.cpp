// SPDX-License-Identifier: MIT
// slice_header(), with ref_pic_list_modification(), pred_weight_table() and dec_ref_pic_marking().

#include "Parsers.h"
#include "SyntaxElements.h"

namespace qv::h264 {

namespace e = elements;

namespace {

// The syntax's loops end at a stop code; a list holds at most 32 entries, so more operations than this
// are no valid header.
constexpr uint32_t kMaxOperations = 66;

// Fails the reader when a loop that ends at a stop code has run past any valid length.
bool tooMany(SyntaxReader& reader, uint32_t operations, const char* what) {
    // Callers test before each read, so counts 0 to 65 pass: at most 66 operations, the stop code
    // among them, and the next one fails.
    if (operations < kMaxOperations)
        return false;
    reader.fail(std::string(what) + " of more operations than a valid header holds");
    return true;
}

bool usesList(int sliceType, int list) {
    return list == 0 ? sliceType != kSliceI && sliceType != kSliceSI : sliceType == kSliceB;
}

void readRefPicListModification(SyntaxReader& reader, const SliceHeader& slice) {
    for (int list = 0; list < 2; ++list) {
        // The order of the test matters: the flag is in the stream only for a list the slice type
        // uses, and the short circuit keeps it from being read otherwise.
        if (!usesList(slice.sliceType, list) || !reader.flag(e::ref_pic_list_modification_flag[list]))
            continue;
        // idc starts at 0 merely to enter the loop. 3 is the stop code and has no operand, while 0
        // and 1 take a picture number difference and 2 a long-term number.
        for (uint32_t idc = 0, operations = 0; idc != 3 && !reader.failed(); ++operations) {
            if (tooMany(reader, operations, "a reference list modification"))
                return;
            idc = reader.unsignedGolomb(e::modification_of_pic_nums_idc);
            if (idc == 0 || idc == 1)
                reader.unsignedGolomb(e::abs_diff_pic_num_minus1);
            else if (idc == 2)
                reader.unsignedGolomb(e::long_term_pic_num);
        }
    }
}

// Expects numRefIdxActive to be final, override included, since it sets how many entries are read.
// A chromaArrayType of 0 means the slice has no chroma weights.
void readPredWeightTable(SyntaxReader& reader, const SliceHeader& slice, int chromaArrayType) {
    reader.unsignedGolomb(e::luma_log2_weight_denom);
    if (chromaArrayType != 0)
        reader.unsignedGolomb(e::chroma_log2_weight_denom);
    for (int list = 0; list < 2; ++list) {
        if (!usesList(slice.sliceType, list))
            continue;
        for (int i = 0; i < slice.numRefIdxActive[list] && !reader.failed(); ++i) {
            if (reader.flag(e::luma_weight_flag[list], i)) {
                reader.signedGolomb(e::luma_weight[list], i);
                reader.signedGolomb(e::luma_offset[list], i);
            }
            if (chromaArrayType != 0 && reader.flag(e::chroma_weight_flag[list], i)) {
                // One flag covers both chroma components, each with its own weight and offset.
                for (int j = 0; j < 2; ++j) {
                    reader.signedGolomb(e::chroma_weight[list], i, j);
                    reader.signedGolomb(e::chroma_offset[list], i, j);
                }
            }
        }
    }
}

void readDecRefPicMarking(SyntaxReader& reader, const SliceHeader& slice) {
    // An IDR picture has just these two flags in place of the list of marking operations.
    if (slice.idr) {
        reader.flag(e::no_output_of_prior_pics_flag);
        reader.flag(e::long_term_reference_flag);
        return;
    }
    if (!reader.flag(e::adaptive_ref_pic_marking_mode_flag))
        return;
    // operation starts at 1 only to enter the loop; the 0 that ends the list is read from the
    // stream.
    for (uint32_t operation = 1, operations = 0; operation != 0 && !reader.failed(); ++operations) {
        if (tooMany(reader, operations, "a reference picture marking"))
            return;
        operation = reader.unsignedGolomb(e::memory_management_control_operation);
        // These are separate tests, not an else chain, because operation 3 takes two operands, the
        // difference and then the frame index. Operation 5 takes none.
        if (operation == 1 || operation == 3)
            reader.unsignedGolomb(e::difference_of_pic_nums_minus1);
        if (operation == 2)
            reader.unsignedGolomb(e::long_term_pic_num);
        if (operation == 3 || operation == 6)
            reader.unsignedGolomb(e::long_term_frame_idx);
        if (operation == 4)
            reader.unsignedGolomb(e::max_long_term_frame_idx_plus1);
    }
}

// Smallest number of bits whose power of two reaches the value: 1 gives 0, 4 gives 2 and 5 gives
// 3.
int ceilLog2(int64_t value) {
    int bits = 0;
    while ((int64_t(1) << bits) < value)
        ++bits;
    return bits;
}

} // namespace

void parseSliceHeader(SyntaxReader& reader, const NalHeader& nal,
                      const std::array<Pps, kMaxPpsCount>& ppsTable,
                      const std::array<Sps, kMaxSpsCount>& spsTable, SliceHeader& slice) {
    slice = SliceHeader{};
    // nal_unit_type alone tells an IDR slice; nothing in the header itself does.
    slice.idr = nal.type == kNalSliceIdr;
    slice.firstMbInSlice = int(reader.unsignedGolomb(e::first_mb_in_slice));
    slice.sliceType = int(reader.unsignedGolomb(e::slice_type)) % 5;
    slice.ppsId = int(reader.unsignedGolomb(e::pic_parameter_set_id));
    // The id is used as an index below, so a failed read must not get that far.
    if (reader.failed())
        return;
    const Pps& pps = ppsTable[size_t(slice.ppsId)];
    if (!pps.valid) {
        reader.fail("a slice refers to picture parameter set " + std::to_string(slice.ppsId) +
                    ", which the stream has not given");
        return;
    }
    const Sps& sps = spsTable[size_t(pps.spsId)];
    // parsePps has checked this SPS already, but its entry may have been parsed anew since, and
    // parseSps leaves it invalid when that fails.
    if (!sps.valid) {
        reader.fail("a slice refers to sequence parameter set " + std::to_string(pps.spsId) +
                    ", which the stream has not given");
        return;
    }
    if (slice.idr && slice.sliceType != kSliceI && slice.sliceType != kSliceSI) {
        reader.fail("an IDR picture has a slice that is not intra coded");
        return;
    }
    // field_pic_flag has not been read yet, so the bound is the whole frame: 120 x 68 macroblocks
    // allow addresses 0 to 8159.
    if (slice.firstMbInSlice >= sps.widthMbs * sps.frameHeightMbs()) {
        reader.fail("first_mb_in_slice lies outside the picture");
        return;
    }
    if (sps.separateColourPlane)
        reader.fixed(2, e::colour_plane_id);
    // The SPS sets the width, so the number wraps: with 4 bits 15 is followed by 0. That is why
    // PictureCounter tests frame_num for equality, not order.
    slice.frameNum = reader.fixed(sps.log2MaxFrameNum, e::frame_num);
    // Without field coding in the SPS neither flag is sent, and both stay false, which marks a
    // frame.
    if (!sps.frameMbsOnly) {
        slice.fieldPic = reader.flag(e::field_pic_flag);
        if (slice.fieldPic)
            slice.bottomField = reader.flag(e::bottom_field_flag);
    }
    if (slice.idr)
        slice.idrPicId = int(reader.unsignedGolomb(e::idr_pic_id));
    // Type 0 sends the low bits of the count, type 1 at most two deltas, and other types nothing.
    // Outside type 0 picOrderCntLsb stays 0, so it cannot help PictureCounter tell pictures apart.
    if (sps.picOrderCntType == 0) {
        slice.picOrderCntLsb = reader.fixed(sps.log2MaxPicOrderCntLsb, e::pic_order_cnt_lsb);
        // The delta relates the bottom field to the top one, so only a frame, which holds both,
        // can carry it.
        if (pps.bottomFieldPicOrderInFramePresent && !slice.fieldPic)
            reader.signedGolomb(e::delta_pic_order_cnt_bottom);
    } else if (sps.picOrderCntType == 1 && !sps.deltaPicOrderAlwaysZero) {
        reader.signedGolomb(e::delta_pic_order_cnt, 0);
        if (pps.bottomFieldPicOrderInFramePresent && !slice.fieldPic)
            reader.signedGolomb(e::delta_pic_order_cnt, 1);
    }
    if (pps.redundantPicCntPresent)
        reader.unsignedGolomb(e::redundant_pic_cnt);
    if (slice.sliceType == kSliceB)
        reader.flag(e::direct_spatial_mv_pred_flag);
    // The PPS defaults apply unless the slice overrides them; a list the slice type does not use
    // counts zero entries.
    slice.numRefIdxActive[0] = usesList(slice.sliceType, 0) ? pps.numRefIdxL0DefaultActive : 0;
    slice.numRefIdxActive[1] = usesList(slice.sliceType, 1) ? pps.numRefIdxL1DefaultActive : 0;
    if (usesList(slice.sliceType, 0) && reader.flag(e::num_ref_idx_active_override_flag)) {
        slice.numRefIdxActive[0] = int(reader.unsignedGolomb(e::num_ref_idx_l0_active_minus1)) + 1;
        if (slice.sliceType == kSliceB)
            slice.numRefIdxActive[1] = int(reader.unsignedGolomb(e::num_ref_idx_l1_active_minus1)) + 1;
    }
    // A frame refers to at most 16 frames, a field to 32 fields.
    const int maxActive = slice.fieldPic ? 32 : 16;
    // The limit has to be tested after the override and before the weight table, which loops over
    // these counts. It covers the PPS defaults too, since they were stored without knowing whether
    // the slice is a field or a frame.
    if (slice.numRefIdxActive[0] > maxActive || slice.numRefIdxActive[1] > maxActive) {
        reader.fail(
            "a slice activates more reference pictures than its picture may have (16 a frame, 32 a field)");
        return;
    }
    readRefPicListModification(reader, slice);
    const bool predicted = slice.sliceType == kSliceP || slice.sliceType == kSliceSP;
    // For B slices only weightedBipredIdc 1 sends a table; with 2 the weights are implicit and
    // nothing is in the header. Separate colour planes are coded like monochrome, hence the 0.
    if ((pps.weightedPred && predicted) || (pps.weightedBipredIdc == 1 && slice.sliceType == kSliceB))
        readPredWeightTable(reader, slice, sps.separateColourPlane ? 0 : sps.chromaFormatIdc);
    // A picture that is not used for reference has no marking to send.
    if (nal.refIdc != 0)
        readDecRefPicMarking(reader, slice);
    // Intra slices have no choice of CABAC initialisation table, so the element is left out for
    // them.
    if (pps.entropyCodingMode && slice.sliceType != kSliceI && slice.sliceType != kSliceSI)
        reader.unsignedGolomb(e::cabac_init_idc);
    slice.sliceQpDelta = reader.signedGolomb(e::slice_qp_delta);
    if (slice.sliceType == kSliceSP || slice.sliceType == kSliceSI) {
        if (slice.sliceType == kSliceSP)
            reader.flag(e::sp_for_switch_flag);
        reader.signedGolomb(e::slice_qs_delta);
    }
    // Without the control flag in the PPS the slice keeps its zeros: filter on, no offsets. With
    // it, the offsets follow unless the filter is switched off by 1.
    if (pps.deblockingFilterControlPresent) {
        slice.disableDeblockingFilterIdc = int(reader.unsignedGolomb(e::disable_deblocking_filter_idc));
        if (slice.disableDeblockingFilterIdc != 1) {
            slice.alphaC0OffsetDiv2 = reader.signedGolomb(e::slice_alpha_c0_offset_div2);
            slice.betaOffsetDiv2 = reader.signedGolomb(e::slice_beta_offset_div2);
        }
    }
    // readSliceGroups sets the change rate for exactly these map types, so the condition here has
    // to match the one there.
    if (pps.numSliceGroups > 1 && pps.sliceGroupMapType >= 3 && pps.sliceGroupMapType <= 5) {
        const int64_t mapUnits = int64_t(sps.widthMbs) * sps.heightMapUnits;
        reader.fixed(ceilLog2(mapUnits / pps.sliceGroupChangeRate + 1), e::slice_group_change_cycle);
    }
}

} // namespace qv::h264
