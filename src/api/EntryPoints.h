/* SPDX-License-Identifier: MIT */
#pragma once
// The entry points AVCConfigGetAPIExt hands out: C functions, each running its plain C++ implementation
// behind the same exception guard.

#include "qv_config_avc/qv_config_avc.h"

extern "C" {

int32_t QV_AVC_CALL qvAvcModuleInfo(uint32_t item, void* buffer);
int32_t QV_AVC_CALL qvAvcLoadFile(AVCEncoderSettings* settings, const char* path);
int32_t QV_AVC_CALL qvAvcSaveFile(AVCEncoderSettings* settings, const char* path);
int32_t QV_AVC_CALL qvAvcShowDialog(AVCEncoderSettings* settings, uint32_t flags, void* host);

} // extern "C"
