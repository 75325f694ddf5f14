/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder library's encoding entry points, with a small encode of a moving test picture and a reader
// of the few SPS fields the tests compare.

#include "encoder/EncoderLibraryFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::testing {

struct CodedUnit {
    std::vector<uint8_t> bytes;
    bool idr = false;
    char pictureType = 0;
    int64_t pts = 0;
    int64_t dts = 0;
};

struct Encoded {
    int32_t openResult = -1;
    QvEncPictureFormat format{};
    std::vector<uint8_t> headers;
    std::vector<CodedUnit> units;
    std::vector<uint8_t> stream() const; // every unit, in order
};

// What the first SPS of an Annex B stream says.
struct SpsFacts {
    bool found = false;
    int profileIdc = 0;
    int levelIdc = 0;
    int chromaFormatIdc = 1;
    int bitDepthLuma = 8;
    int widthMbs = 0;
    int heightMapUnits = 0;
    bool frameMbsOnly = true;
};
SpsFacts readSps(const std::vector<uint8_t>& stream);

class Encoding : public EncoderLibrary {
protected:
    void SetUp() override;

    // Opens an encoder for the record and codes `frames` pictures of a moving pattern; messages in
    // messages_.
    Encoded encode(const AVCEncoderSettings& record, int frames, int32_t options = QV_ENC_DETERMINISTIC);
    int32_t open(const AVCEncoderSettings& record, int32_t options, QvEncoder** encoder,
                 QvEncPictureFormat* format);

    H264OutVideoEncOpenFn open_ = nullptr;
    H264OutVideoEncSendFn send_ = nullptr;
    H264OutVideoEncReceiveFn receive_ = nullptr;
    H264OutVideoEncHeadersFn headers_ = nullptr;
    H264OutVideoEncCloseFn close_ = nullptr;
    H264OutVideoEncFieldFn field_ = nullptr;
};

} // namespace qv::testing
