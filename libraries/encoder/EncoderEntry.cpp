// SPDX-License-Identifier: MIT
// The library's two C entry points. Nothing is thrown across them and nothing is kept between calls:
// the printers come from the callback of each check.

#include "CheckRules.h"
#include "EntryExport.h"
#include "Presets.h"
#include "qv_config_avc/qv_enc_avc.h"

QV_ENCODER_EXPORT int32_t h264OutVideoDefaults(AVCEncoderSettings* settings, int32_t preset, int32_t pal) {
    if (!settings)
        return 1;
    qv::encoder::fillDefaults(*settings, preset, pal == 1);
    return 0;
}

QV_ENCODER_EXPORT int32_t h264OutVideoChkSettings(QvResourceCallback callback, AVCEncoderSettings* settings,
                                                  int32_t /*options*/, int32_t /*reserved*/) {
    return qv::encoder::checkSettings(settings, qv::encoder::Printers::from(callback)) ? 0 : 1;
}
