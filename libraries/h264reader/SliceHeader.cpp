// The first part of slice_header(): what the picture is, up to its picture order count.

#include "Parsers.h"
#include "SyntaxElements.h"

namespace qv::h264 {

namespace e = elements;

void parseSliceHeader(SyntaxReader& reader, const NalHeader& nal,
                      const std::array<Pps, kMaxPpsCount>& ppsTable,
                      const std::array<Sps, kMaxSpsCount>& spsTable, SliceHeader& slice) {
    slice = SliceHeader{};
    slice.idr = nal.type == kNalSliceIdr;
    slice.firstMbInSlice = int(reader.unsignedGolomb(e::first_mb_in_slice));
    slice.sliceType = int(reader.unsignedGolomb(e::slice_type)) % 5;
    slice.ppsId = int(reader.unsignedGolomb(e::pic_parameter_set_id));
    if (reader.failed())
        return;
    const Pps& pps = ppsTable[size_t(slice.ppsId)];
    if (!pps.valid) {
        reader.fail("a slice refers to picture parameter set " + std::to_string(slice.ppsId) +
                    ", which the stream has not given");
        return;
    }
    const Sps& sps = spsTable[size_t(pps.spsId)];
    if (!sps.valid) {
        reader.fail("a slice refers to sequence parameter set " + std::to_string(pps.spsId) +
                    ", which the stream has not given");
        return;
    }
    if (slice.idr && slice.sliceType != kSliceI && slice.sliceType != kSliceSI) {
        reader.fail("an IDR picture has a slice that is not intra coded");
        return;
    }
    if (slice.firstMbInSlice >= sps.widthMbs * sps.frameHeightMbs()) {
        reader.fail("first_mb_in_slice lies outside the picture");
        return;
    }
    if (sps.separateColourPlane)
        reader.fixed(2, e::colour_plane_id);
    slice.frameNum = reader.fixed(sps.log2MaxFrameNum, e::frame_num);
    if (!sps.frameMbsOnly) {
        slice.fieldPic = reader.flag(e::field_pic_flag);
        if (slice.fieldPic)
            slice.bottomField = reader.flag(e::bottom_field_flag);
    }
    if (slice.idr)
        slice.idrPicId = int(reader.unsignedGolomb(e::idr_pic_id));
    if (sps.picOrderCntType == 0) {
        slice.picOrderCntLsb = reader.fixed(sps.log2MaxPicOrderCntLsb, e::pic_order_cnt_lsb);
        if (pps.bottomFieldPicOrderInFramePresent && !slice.fieldPic)
            reader.signedGolomb(e::delta_pic_order_cnt_bottom);
    } else if (sps.picOrderCntType == 1 && !sps.deltaPicOrderAlwaysZero) {
        reader.signedGolomb(e::delta_pic_order_cnt, 0);
        if (pps.bottomFieldPicOrderInFramePresent && !slice.fieldPic)
            reader.signedGolomb(e::delta_pic_order_cnt, 1);
    }
    if (pps.redundantPicCntPresent)
        reader.unsignedGolomb(e::redundant_pic_cnt);
}

} // namespace qv::h264
