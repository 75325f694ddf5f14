/* SPDX-License-Identifier: MIT */
/* A stand-in encoder library for the loader tests; built complete and without its check function. */
#include "qv_config_avc/qv_enc_avc.h"

#define FIXTURE_EXPORT __attribute__((visibility("default")))

/* Starts at 0 on every fresh load, so a run that reuses an old load shows a count above 1. */
static int32_t defaultsCalls = 0;

FIXTURE_EXPORT int32_t h264OutVideoDefaults(AVCEncoderSettings* settings, int32_t preset, int32_t pal) {
    (void)settings;
    (void)preset;
    (void)pal;
    return ++defaultsCalls;
}

#ifndef FIXTURE_WITHOUT_CHECK
FIXTURE_EXPORT int32_t h264OutVideoChkSettings(QvResourceCallback callback, AVCEncoderSettings* settings,
                                               int32_t options, int32_t reserved) {
    (void)callback;
    (void)settings;
    (void)options;
    (void)reserved;
    return 0;
}
#endif
