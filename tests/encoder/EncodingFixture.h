/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder library's encoding entry points, with a small encode of a moving test picture, and the first
// SPS of what it codes as the H.264 header reader reads it.

#include "ParameterSets.h"
#include "encoder/EncoderLibraryFixture.h"

#include <cstdint>
#include <span>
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

// The first SPS of an Annex B stream; not valid when the stream has none that reads without a problem.
h264::Sps readSps(std::span<const uint8_t> stream);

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
