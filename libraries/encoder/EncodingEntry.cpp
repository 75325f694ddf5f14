// SPDX-License-Identifier: MIT
// The library's six encoding entry points. A build without x264 exports them all the same: open says that
// this build cannot encode.

#include "EntryExport.h"
#include "Report.h"
#include "qv_config_avc/qv_enc_avc.h"

#if QV_WITH_X264
#include "X264Encoder.h"
#endif

using qv::encoder::Printers;

#if QV_WITH_X264

// Gives C callers the encoder as an opaque handle: each call goes to one function in qv::encoder
// with its arguments as they came, and that function's result is returned as it is. Open alone
// converts something, turning the resource callback into printers, and the handle it writes
// through its encoder argument is what send, receive, headers and close take. Field works from a
// settings record and needs no handle. QV_WITH_X264 picks one of two sets with the same
// signatures, so a program links with either.
QV_ENCODER_EXPORT int32_t h264OutVideoEncOpen(QvResourceCallback callback, const AVCEncoderSettings* settings,
                                              int32_t options, QvEncoder** encoder,
                                              QvEncPictureFormat* format) {
    return qv::encoder::openEncoder(Printers::from(callback), settings, options, encoder, format);
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncSend(QvEncoder* encoder, const QvEncPicture* picture) {
    return qv::encoder::sendPicture(encoder, picture);
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncReceive(QvEncoder* encoder, QvEncAccessUnit* unit) {
    return qv::encoder::receiveUnit(encoder, unit);
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncHeaders(QvEncoder* encoder, const uint8_t** data, int32_t* size) {
    return qv::encoder::streamHeaders(encoder, data, size);
}

QV_ENCODER_EXPORT void h264OutVideoEncClose(QvEncoder* encoder) {
    qv::encoder::closeEncoder(encoder);
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncField(const AVCEncoderSettings* settings, int32_t index,
                                               QvEncField* field) {
    return qv::encoder::describeField(settings, index, field);
}

#else

QV_ENCODER_EXPORT int32_t h264OutVideoEncOpen(QvResourceCallback callback, const AVCEncoderSettings*, int32_t,
                                              QvEncoder** encoder, QvEncPictureFormat*) {
    // Without a handle to give, the caller's variable is still set to null, so it never keeps an
    // uninitialised pointer. The picture format is left unwritten.
    if (encoder)
        *encoder = nullptr;
    // The printer can be null, so it is tested before the call; the return code reports the
    // failure either way.
    if (const QvMessagePrinter error = Printers::from(callback).error)
        error("This build of the encoder library cannot encode: it was built without x264.");
    return QV_ENC_UNAVAILABLE;
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncSend(QvEncoder*, const QvEncPicture*) {
    return QV_ENC_UNAVAILABLE;
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncReceive(QvEncoder*, QvEncAccessUnit*) {
    return QV_ENC_UNAVAILABLE;
}

QV_ENCODER_EXPORT int32_t h264OutVideoEncHeaders(QvEncoder*, const uint8_t**, int32_t*) {
    return QV_ENC_UNAVAILABLE;
}

// Nothing to release: open in this build hands out only null.
QV_ENCODER_EXPORT void h264OutVideoEncClose(QvEncoder*) {}

QV_ENCODER_EXPORT int32_t h264OutVideoEncField(const AVCEncoderSettings*, int32_t, QvEncField*) {
    return QV_ENC_UNAVAILABLE;
}

#endif
