/* SPDX-License-Identifier: MIT */
#pragma once
// Groups slices into pictures and pictures into frames (a frame, or the two fields of one) and counts
// what the summary says of them: picture types, B runs, distances between I and IDR pictures, slices per
// picture, field order.

#include "Parsers.h"
#include "StreamSummary.h"

namespace qv::h264 {

class PictureCounter {
public:
    explicit PictureCounter(StreamSummary& summary) : summary_(summary) {}

    void addSlice(const NalHeader& nal, const SliceHeader& slice, const Pps& pps, const Sps& sps);
    void finish();

private:
    struct Picture {
        NalHeader nal;
        SliceHeader first;
        int slices = 0;
    };
    struct Frame {
        bool idr = false;
        bool intra = true;
        bool bipredicted = false;
        bool predicted = false;
        bool reference = false;
        bool cabac = false;
        bool transform8x8 = false;
        bool weighted = false;
    };

    void countLoopFilter(const SliceHeader& slice);
    void endPicture();
    void endFrame();

    StreamSummary& summary_;
    bool inPicture_ = false;
    bool inFrame_ = false;
    Picture picture_;
    Frame frame_;
    bool lastWasFirstField_ = false;
    SliceHeader lastField_;
    int64_t frameIndex_ = 0;
    int64_t lastIdr_ = -1;
    int64_t lastIntra_ = -1;
    int64_t bRun_ = 0;
};

} // namespace qv::h264
