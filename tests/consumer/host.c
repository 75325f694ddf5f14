/* SPDX-License-Identifier: MIT */
/* A host as a third party writes it: the installed module loaded through the typed helper, a record saved
 * and loaded back, the information items read. Prints what went wrong and ends with status 1. */
#include <stdio.h>
#include <string.h>

#include "qv_config_avc/qv_config_avc_loader.h"

/* Gives 1, so that a check can print its reason and fail in a single return statement. */
static int failed(const char* what) {
    fprintf(stderr, "consumer host: %s\n", what);
    return 1;
}

static int checkInformation(const QvConfigAvcModule* module) {
    char text[128];
    /* Starts at a value other than the expected 1, so a call that reports success without writing
       anything is noticed. */
    uint32_t value = 99;
    memset(text, 0, sizeof text);
    if (module->info(QV_AVC_INFO_VERSION, text) != QV_AVC_OK || strcmp(text, EXPECTED_VERSION) != 0)
        return failed("the version item is not the package's version");
    /* Cleared again, because the version text left from the call above would otherwise pass as a
       non-empty name. */
    memset(text, 0, sizeof text);
    if (module->info(QV_AVC_INFO_NAME, text) != QV_AVC_OK || strlen(text) == 0)
        return failed("the name item is empty");
    if (module->info(QV_AVC_INFO_VALUE_3, &value) != QV_AVC_OK || value != 1)
        return failed("item 3 is not 1");
    if (module->info(99, text) != QV_AVC_FAILED)
        return failed("an unknown item is not refused");
    return 0;
}

static int checkRoundTrip(const QvConfigAvcModule* module, const char* folder) {
    AVCEncoderSettings saved;
    AVCEncoderSettings loaded;
    char path[4096];
    /* snprintf returns the length the whole path needs, so a result equal to the buffer size
       already means that the last character was cut. */
    if (snprintf(path, sizeof path, "%s/consumer.cfg", folder) >= (int)sizeof path)
        return failed("the folder's name is too long");
    /* Removes the file of an earlier run, so the load below cannot succeed on old content if the
       save wrote nothing. */
    remove(path);
    memset(&saved, 0, sizeof saved);
    saved.def_horizontal_size = 1280;
    saved.def_vertical_size = 720;
    saved.frame_rate = 50.0;
    saved.bit_rate = 8000000;
    if (module->save(&saved, path) != QV_AVC_OK)
        return failed("the save failed");
    /* Zeroed so that the values compared below can come only from the file, not from what the
       stack held. */
    memset(&loaded, 0, sizeof loaded);
    if (module->load(&loaded, path) != QV_AVC_OK)
        return failed("the load failed");
    if (loaded.def_horizontal_size != 1280 || loaded.def_vertical_size != 720 || loaded.frame_rate != 50.0 ||
        loaded.bit_rate != 8000000)
        return failed("the loaded record differs from the saved one");
    return 0;
}

int main(int argc, char** argv) {
    QvConfigAvcModule module;
    int result;
    if (argc != 2)
        return failed("usage: host FOLDER");
    if (qvConfigAvcOpen(&module, MODULE_PATH) != 0)
        return failed("the installed module does not load: " MODULE_PATH);
    /* The second check runs only if the first gave 0. The module is closed on either outcome,
       since the result is kept instead of being returned at once. */
    result = checkInformation(&module) || checkRoundTrip(&module, argv[1]);
    qvConfigAvcClose(&module);
    if (result == 0)
        printf("consumer host: %s works\n", MODULE_PATH);
    return result;
}
