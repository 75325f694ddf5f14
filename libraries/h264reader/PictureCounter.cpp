// SPDX-License-Identifier: MIT
#include "PictureCounter.h"

#include <algorithm>

namespace qv::h264 {

namespace {

// 7.4.1.2.4, as far as the headers read tell: a slice that differs from the picture's first slice in
// any of these starts a new picture.
bool startsNewPicture(const NalHeader& pictureNal, const SliceHeader& picture, const NalHeader& nal,
                      const SliceHeader& slice) {
    // `picture` is the open picture's first slice, not the latest one. Of nal_ref_idc only zero
    // against nonzero counts, so a change from 1 to 3 splits nothing. idrPicId is compared only
    // once both slices are known to be IDR.
    return slice.firstMbInSlice == 0 || slice.frameNum != picture.frameNum || slice.ppsId != picture.ppsId ||
           slice.fieldPic != picture.fieldPic || slice.bottomField != picture.bottomField ||
           (nal.refIdc == 0) != (pictureNal.refIdc == 0) || slice.picOrderCntLsb != picture.picOrderCntLsb ||
           slice.idr != picture.idr || (slice.idr && slice.idrPicId != picture.idrPicId);
}

} // namespace

// Takes slices in stream order. A slice that opens a picture first closes the one before it, so
// the summary lags behind until a later picture or finish() closes what is still open.
void PictureCounter::addSlice(const NalHeader& nal, const SliceHeader& slice, const Pps& pps,
                              const Sps& sps) {
    if (!inPicture_ || startsNewPicture(picture_.nal, picture_.first, nal, slice)) {
        endPicture();
        // A field completes the open frame only directly after a first field, with the other
        // parity and the same frame_num; an IDR field opens a frame of its own.
        const bool secondField = slice.fieldPic && lastWasFirstField_ &&
                                 slice.bottomField != lastField_.bottomField &&
                                 slice.frameNum == lastField_.frameNum && !slice.idr;
        if (!secondField) {
            endFrame();
            inFrame_ = true;
            frame_ = Frame{};
            if (slice.fieldPic)
                ++(slice.bottomField ? summary_.bottomFieldFirst : summary_.topFieldFirst);
            else if (sps.mbAdaptiveFrameField)
                ++summary_.mbaffFrames;
        }
        // Clearing the flag after a second field keeps a third one out: top, bottom, top, bottom
        // with equal frame_num make two frames.
        lastWasFirstField_ = slice.fieldPic && !secondField;
        lastField_ = slice;
        if (slice.fieldPic)
            ++summary_.fieldPictures;
        if (!summary_.hasPicture) {
            summary_.hasPicture = true;
            summary_.sps = sps;
            summary_.pps = pps;
        } else if (!(summary_.sps == sps)) {
            ++summary_.parameterChanges;
        }
        inPicture_ = true;
        picture_ = Picture{nal, slice, 0};
    }
    ++picture_.slices;
    countLoopFilter(slice);
    frame_.idr = frame_.idr || slice.idr;
    frame_.intra = frame_.intra && (slice.sliceType == kSliceI || slice.sliceType == kSliceSI);
    frame_.bipredicted = frame_.bipredicted || slice.sliceType == kSliceB;
    frame_.predicted = frame_.predicted || slice.sliceType == kSliceP || slice.sliceType == kSliceSP;
    frame_.reference = frame_.reference || nal.refIdc != 0;
    frame_.cabac = frame_.cabac || pps.entropyCodingMode;
    frame_.transform8x8 = frame_.transform8x8 || pps.transform8x8Mode;
    frame_.weighted = frame_.weighted || pps.weightedPred;
}

void PictureCounter::countLoopFilter(const SliceHeader& slice) {
    ++summary_.slices;
    if (slice.disableDeblockingFilterIdc == 1) {
        ++summary_.loopFilterOffSlices;
        return;
    }
    // The first slice with the filter on sets the offsets that later ones are compared with.
    if (!summary_.hasLoopFilterOffsets) {
        summary_.hasLoopFilterOffsets = true;
        summary_.alphaC0OffsetDiv2 = slice.alphaC0OffsetDiv2;
        summary_.betaOffsetDiv2 = slice.betaOffsetDiv2;
    } else if (slice.alphaC0OffsetDiv2 != summary_.alphaC0OffsetDiv2 ||
               slice.betaOffsetDiv2 != summary_.betaOffsetDiv2) {
        summary_.loopFilterOffsetsVary = true;
    }
}

void PictureCounter::endPicture() {
    if (inPicture_)
        summary_.slicesPerPicture.add(picture_.slices);
    inPicture_ = false;
}

void PictureCounter::endFrame() {
    if (!inFrame_)
        return;
    inFrame_ = false;
    ++summary_.frames;
    // The distances need frameIndex_ while it is still this frame's index: intra frames 0 and 12
    // give 12. The first intra frame records none, as lastIntra_ is still -1.
    if (frame_.intra) {
        ++summary_.intraFrames;
        if (lastIntra_ >= 0)
            summary_.intraDistances.add(frameIndex_ - lastIntra_);
        lastIntra_ = frameIndex_;
    }
    if (frame_.idr) {
        ++summary_.idrFrames;
        if (lastIdr_ >= 0)
            summary_.idrDistances.add(frameIndex_ - lastIdr_);
        lastIdr_ = frameIndex_;
    }
    if (frame_.bipredicted) {
        ++summary_.bipredictedFrames;
        if (frame_.reference)
            ++summary_.bipredictedReferenceFrames;
        summary_.longestBRun = std::max(summary_.longestBRun, ++bRun_);
    } else {
        bRun_ = 0;
        if (frame_.predicted)
            ++summary_.predictedFrames;
    }
    summary_.cabacFrames += frame_.cabac ? 1 : 0;
    summary_.transform8x8Frames += frame_.transform8x8 ? 1 : 0;
    summary_.weightedPredictionFrames += frame_.weighted ? 1 : 0;
    ++frameIndex_;
    // frameIndex_ now counts the closed frames: with the IDR at index 0 and five frames closed
    // this gives 5, the IDR frame included.
    summary_.framesAfterLastIdr = lastIdr_ >= 0 ? frameIndex_ - lastIdr_ : 0;
    summary_.framesAfterLastIntra = lastIntra_ >= 0 ? frameIndex_ - lastIntra_ : 0;
}

void PictureCounter::finish() {
    // A second call adds nothing, as both steps do their work only while inPicture_ and inFrame_
    // are set.
    endPicture();
    endFrame();
}

} // namespace qv::h264
