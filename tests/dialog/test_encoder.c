/* SPDX-License-Identifier: MIT */
/* Loaded by the dialog under the encoder library's name; the tests steer it through testEncoderControl. */
#include "TestEncoder.h"

#include "qv_config_avc/qv_enc_avc.h"

#include <string.h>

/* Exports the marked function even when the build hides symbols by default, so a program that
   loads this library can look it up by name. */
#define TEST_EXPORT __attribute__((visibility("default")))

/* One record per loaded library. The exported functions take their instructions from it and write
   their call counts into it; nothing here resets it, so counts add up across calls. */
static TestEncoderControl control;

TEST_EXPORT TestEncoderControl* testEncoderControl(void) {
    return &control;
}

TEST_EXPORT int32_t h264OutVideoDefaults(AVCEncoderSettings* settings, int32_t preset, int32_t pal) {
    ++control.defaultsCalls;
    control.lastPreset = preset;
    control.lastPal = pal;
    memset(settings, 0, sizeof *settings);
    settings->video_type = preset;
    /* A nonzero defaultsFrameRate wins over pal. Left at zero, pal gives 25.0 and anything else
       30000/1001, about 29.97. */
    settings->frame_rate = control.defaultsFrameRate != 0.0 ? control.defaultsFrameRate
                           : pal                            ? 25.0
                                                            : 30000.0 / 1001.0;
    settings->def_horizontal_size = 720;
    settings->def_vertical_size = pal ? 576 : 480;
    settings->sar_width = 1;
    settings->sar_height = 1;
    settings->profile_id = 1;
    settings->level_id = 30;
    settings->chroma_format = 2;
    settings->bit_depth_luma = 8;
    settings->bit_depth_chroma = 8;
    settings->reordering_delay = 3;
    /* The control can ask for zero slices here, so a test can see how its caller copes with that
       default. */
    settings->slice_arg = control.defaultsWithoutSlices ? 0 : 1;
    settings->idr_interval = 15;
    settings->bit_rate = 6000000;
    settings->max_bit_rate = 8000000;
    settings->num_threads = TEST_ENCODER_PRESET_THREADS;
    return 0;
}

/* Object and function pointers do not convert into each other in ISO C; the bytes are copied instead. */
static QvMessagePrinter printer(QvResourceCallback callback, const char* name) {
    void* address = callback(name);
    QvMessagePrinter function;
    memcpy(&function, &address, sizeof function);
    return function;
}

TEST_EXPORT int32_t h264OutVideoChkSettings(QvResourceCallback callback, AVCEncoderSettings* settings,
                                            int32_t options, int32_t reserved) {
    (void)options;
    (void)reserved;
    ++control.checkCalls;
    if (control.checkSetsThreads != 0)
        settings->num_threads = control.checkSetsThreads;
    const QvMessagePrinter warn = printer(callback, "wrn_printf");
    const QvMessagePrinter err = printer(callback, "err_printf");
    const QvMessagePrinter inf = printer(callback, "inf_printf");
    if (control.warning[0] != '\0')
        warn("%s", control.warning);
    if (control.error[0] != '\0')
        err("%s", control.error);
    if (control.information[0] != '\0')
        inf("%s", control.information);
    return control.verdict;
}
