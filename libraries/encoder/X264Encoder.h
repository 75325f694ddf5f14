/* SPDX-License-Identifier: MIT */
#pragma once
// An encoder handle over x264: opened from a settings record the check accepts, fed pictures, drained of
// access units. The functions behind the library's encoding entry points; nothing is thrown out of them.

#include "Report.h"
#include "qv_config_avc/qv_enc_avc.h"

namespace qv::encoder {

int32_t openEncoder(const Printers& printers, const AVCEncoderSettings* settings, int32_t options,
                    QvEncoder** encoder, QvEncPictureFormat* format);
int32_t sendPicture(QvEncoder* encoder, const QvEncPicture* picture);
int32_t receiveUnit(QvEncoder* encoder, QvEncAccessUnit* unit);
int32_t streamHeaders(QvEncoder* encoder, const uint8_t** data, int32_t* size);
void closeEncoder(QvEncoder* encoder);

// The verdict of table row `index` for the record, as the field entry point hands it out.
int32_t describeField(const AVCEncoderSettings* settings, int32_t index, QvEncField* field);

} // namespace qv::encoder
