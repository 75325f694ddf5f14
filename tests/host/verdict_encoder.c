/* SPDX-License-Identifier: MIT */
/* An encoder library whose verdict the test sets: QV_TEST_ENCODER_VERDICT=reject fails every check. */
#include "qv_config_avc/qv_enc_avc.h"

#include <stdlib.h>
#include <string.h>

/* Exports two entry points: one clears a settings record and fills in fixed defaults, the other
   passes or rejects a record by an environment variable alone, read anew at each call, and reports
   the bit rate through a printer obtained from the caller's callback. */
#define FIXTURE_EXPORT __attribute__((visibility("default")))

FIXTURE_EXPORT int32_t h264OutVideoDefaults(AVCEncoderSettings* settings, int32_t preset, int32_t pal) {
    memset(settings, 0, sizeof *settings);
    settings->video_type = preset;
    settings->def_horizontal_size = 1920;
    settings->def_vertical_size = 1080;
    settings->frame_rate = pal ? 25.0 : 29.97;
    settings->bit_rate = 8000000;
    settings->max_bit_rate = 12000000;
    return 0;
}

FIXTURE_EXPORT int32_t h264OutVideoChkSettings(QvResourceCallback callback, AVCEncoderSettings* settings,
                                               int32_t options, int32_t reserved) {
    (void)options;
    (void)reserved;
    const char* verdict = getenv("QV_TEST_ENCODER_VERDICT");
    const int rejected = verdict != NULL && strcmp(verdict, "reject") == 0;
    QvMessagePrinter print = NULL;
    /* The verdict also chooses which printer is asked for. A null answer only drops the message;
       the return value stays the same. */
    void* const found = callback(rejected ? "err_printf" : "inf_printf");
    memcpy(&print, &found, sizeof print); /* ISO C has no object-to-function pointer cast */
    if (print != NULL)
        print("bit rate %d checked\n", settings->bit_rate);
    return rejected ? 1 : 0;
}
