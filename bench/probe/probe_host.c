// SPDX-License-Identifier: MIT
// The probe's own share without avcconfig: a plain C process that loads the importer library as the probe
// does (its calls into FFmpeg bound when first made) and reads the file once, printing nothing.

#include "qv_config_avc/qv_mpegin.h"

#include <dlfcn.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: probe_host IMPORTER FILE\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL);
    if (library == NULL)
        return 1;
    // POSIX's way of taking a function's address from dlsym in ISO C.
    MpegInInfoInitFn init = NULL;
    MpegInGetInfoFn get_info = NULL;
    *(void**)&init = dlsym(library, MPEGIN_INFO_INIT_SYMBOL);
    *(void**)&get_info = dlsym(library, MPEGIN_GET_INFO_SYMBOL);
    MpegInStreamInfo info = {.size = sizeof info};
    if (init == NULL || get_info == NULL || init(&info) != MPEGIN_OK)
        return 1;
    return get_info(argv[2], &info) == MPEGIN_OK ? 0 : 1;
}
