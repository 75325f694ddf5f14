// SPDX-License-Identifier: MIT
// pic_parameter_set_rbsp(), with the High profiles' extension (8x8 transform and scaling matrices).

#include "Parsers.h"
#include "ScalingList.h"
#include "SyntaxElements.h"

namespace qv::h264 {

namespace e = elements;

namespace {

// Reads a picture parameter set front to back, keeping the fields that slice parsing and the
// summary need and reading the rest only to reach the next element. parsePps first ties the set to
// its SPS, whose bit depth and chroma format decide a range check and the number of scaling lists.
// The slice group map is read by a helper when there is more than one group. Errors gather in the
// reader's status, and the set is marked valid only at the end, when none has occurred.
void readSliceGroups(SyntaxReader& reader, Pps& pps) {
    const int numSliceGroups = pps.numSliceGroups;
    const int mapType = int(reader.unsignedGolomb(e::slice_group_map_type));
    pps.sliceGroupMapType = mapType;
    if (mapType == 0) {
        for (int group = 0; group < numSliceGroups && !reader.failed(); ++group)
            reader.unsignedGolomb(e::run_length_minus1, group);
    } else if (mapType == 2) {
        // One rectangle fewer than there are groups: the last group is what the rectangles leave
        // over, so nothing is sent for it.
        for (int group = 0; group < numSliceGroups - 1 && !reader.failed(); ++group) {
            reader.unsignedGolomb(e::top_left, group);
            reader.unsignedGolomb(e::bottom_right, group);
        }
    } else if (mapType >= 3 && mapType <= 5) {
        reader.flag(e::slice_group_change_direction_flag);
        // parseSliceHeader divides by this rate for map types 3 to 5; the + 1 keeps it from being
        // zero.
        pps.sliceGroupChangeRate = int(reader.unsignedGolomb(e::slice_group_change_rate_minus1)) + 1;
    } else if (mapType == 6) {
        const int mapUnits = int(reader.unsignedGolomb(e::pic_size_in_map_units_minus1)) + 1;
        int width = 0; // Ceil(Log2(num_slice_groups_minus1 + 1))
        while ((1 << width) < numSliceGroups)
            ++width;
        // Three groups take 2 bits an entry, which can also hold 3, an id no group has; hence the
        // comparison after each read.
        for (int unit = 0; unit < mapUnits && !reader.failed(); ++unit)
            if (reader.fixed(width, e::slice_group_id, unit) >= uint32_t(numSliceGroups))
                reader.fail("slice_group_id names a slice group the picture parameter set does not have");
    }
}

} // namespace

void parsePps(SyntaxReader& reader, const std::array<Sps, kMaxSpsCount>& spsTable, Pps& pps) {
    // Starting from a fresh Pps drops whatever an earlier set left in the entry, and it stays
    // invalid if parsing stops early.
    pps = Pps{};
    pps.id = int(reader.unsignedGolomb(e::pic_parameter_set_id));
    pps.spsId = int(reader.unsignedGolomb(e::seq_parameter_set_id));
    const Sps& sps = spsTable[size_t(pps.spsId)];
    if (!reader.failed() && !sps.valid) {
        reader.fail("the picture parameter set refers to sequence parameter set " +
                    std::to_string(pps.spsId) + ", which the stream has not given");
        return;
    }
    pps.entropyCodingMode = reader.flag(e::entropy_coding_mode_flag);
    pps.bottomFieldPicOrderInFramePresent = reader.flag(e::bottom_field_pic_order_in_frame_present_flag);
    pps.numSliceGroups = int(reader.unsignedGolomb(e::num_slice_groups_minus1)) + 1;
    if (pps.numSliceGroups > 1)
        readSliceGroups(reader, pps);
    pps.numRefIdxL0DefaultActive = int(reader.unsignedGolomb(e::num_ref_idx_l0_default_active_minus1)) + 1;
    pps.numRefIdxL1DefaultActive = int(reader.unsignedGolomb(e::num_ref_idx_l1_default_active_minus1)) + 1;
    pps.weightedPred = reader.flag(e::weighted_pred_flag);
    pps.weightedBipredIdc = int(reader.fixed(2, e::weighted_bipred_idc));
    const int qp = reader.signedGolomb(e::pic_init_qp_minus26);
    // The lower limit falls by 6 for each bit of luma depth above 8: -26 at 8 bits, -(26 + 12) =
    // -38 at 10 bits.
    if (!reader.failed() && qp < -(26 + 6 * (sps.bitDepthLuma - 8)))
        reader.fail("pic_init_qp_minus26 is " + std::to_string(qp) + ", below the range of the bit depth");
    reader.signedGolomb(e::pic_init_qs_minus26);
    reader.signedGolomb(e::chroma_qp_index_offset);
    pps.deblockingFilterControlPresent = reader.flag(e::deblocking_filter_control_present_flag);
    reader.flag(e::constrained_intra_pred_flag);
    pps.redundantPicCntPresent = reader.flag(e::redundant_pic_cnt_present_flag);
    // The extension has no flag of its own; its presence shows only in data being left before the
    // trailing bits. Without it the fields below keep their defaults.
    if (!reader.failed() && reader.bits().moreRbspData()) {
        pps.transform8x8Mode = reader.flag(e::transform_8x8_mode_flag);
        pps.scalingMatrixPresent = reader.flag(e::pic_scaling_matrix_present_flag);
        // Six 4x4 lists come first. The 8x8 lists follow only with the 8x8 transform on: two more
        // (8 in all) below 4:4:4, six more (12) for chromaFormatIdc 3.
        if (pps.scalingMatrixPresent)
            readScalingLists(reader, 6 + (sps.chromaFormatIdc != 3 ? 2 : 6) * (pps.transform8x8Mode ? 1 : 0),
                             e::pic_scaling_list_present_flag);
        reader.signedGolomb(e::second_chroma_qp_index_offset);
    }
    pps.valid = !reader.failed();
}

} // namespace qv::h264
