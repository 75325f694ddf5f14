/* SPDX-License-Identifier: MIT */
/* A plain C host that only loads one config file: it opens the module through the public loader header,
 * loads the file into a record once and exits, for timing the whole process against the inih peer.
 * Usage: module_load_process MODULE FILE
 * Exit status 0 when the module loaded the file, 1 when it did not open or the load failed, 2 on a wrong
 * command line. Prints nothing. */

#include "qv_config_avc/qv_config_avc_loader.h"

int main(int argc, char** argv) {
    static AVCEncoderSettings settings;
    QvConfigAvcModule module;
    int status;
    if (argc != 3)
        return 2;
    if (qvConfigAvcOpen(&module, argv[1]) != 0)
        return 1;
    status = module.load(&settings, argv[2]) == QV_AVC_OK ? 0 : 1;
    qvConfigAvcClose(&module);
    return status;
}
