/* SPDX-License-Identifier: MIT */
/* Proves that the public header is plain C: this file is compiled by the C compiler. */
#include "qv_config_avc/qv_config_avc.h"

size_t qv_test_settings_size_from_c(void) {
    return sizeof(AVCEncoderSettings);
}
