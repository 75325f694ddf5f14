#pragma once
/* What the module and the encoder library agree on: the two operations the dialog calls, the resource
 * callback through which the library borrows the module's memory functions and printers, and the names it
 * asks for. Plain C, so the encoder library can be written in either language. */

#include "qv_config_avc/qv_config_avc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Hands out a function of the module by its exact name, or null for an unknown name. */
typedef void* (*QvResourceCallback)(const char* name);

/* Printers ("err_printf", "wrn_printf", "inf_printf", "prg_printf"): printf-style, one message a call. */
typedef void (*QvMessagePrinter)(const char* format, ...);
typedef void* (*QvMallocFn)(size_t size);
typedef void (*QvFreeFn)(void* block);

/* Fills the record with the defaults of video type `preset`, in the PAL variant when `pal` is 1. */
typedef int32_t (*H264OutVideoDefaultsFn)(AVCEncoderSettings* settings, int32_t preset, int32_t pal);

/* Checks the record and reports each finding through the printers; 0 when the record is acceptable.
 * The dialog always passes 3 and 0 as the last two arguments. */
typedef int32_t (*H264OutVideoChkSettingsFn)(QvResourceCallback callback, AVCEncoderSettings* settings,
                                             int32_t options, int32_t reserved);

#define QV_ENCODER_DEFAULTS_SYMBOL "h264OutVideoDefaults"
#define QV_ENCODER_CHECK_SYMBOL "h264OutVideoChkSettings"

#ifdef __cplusplus
}
#endif
