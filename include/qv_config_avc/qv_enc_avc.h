/* SPDX-License-Identifier: MIT */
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

/* ---- Encoding ----------------------------------------------------------------------------------------
 * An encoder turns pictures into an H.264 stream coded as a settings record describes. One handle serves
 * one thread at a time; handles are independent. Nothing is thrown across these functions. A library
 * built without an encoder exports them all the same: open then reports that it cannot encode and gives
 * QV_ENC_UNAVAILABLE. */

typedef struct QvEncoder QvEncoder; /* opaque */

/* Results of the encoding functions. */
#define QV_ENC_OK 0
#define QV_ENC_REFUSED 1 /* open: the check found errors, or a field cannot be coded (printed) */
#define QV_ENC_FAILED 2  /* the encoder failed (printed); the handle is still closed with close */
#define QV_ENC_AGAIN 3   /* receive: no access unit yet; send the next picture */
#define QV_ENC_END 4     /* receive after the flush: every access unit has been given */
#define QV_ENC_BAD_ARGUMENT 5
#define QV_ENC_UNAVAILABLE 6 /* this build of the library has no encoder */

/* Options of open (bits). */
#define QV_ENC_DETERMINISTIC                                                                                 \
    0x1                  /* one thread and no run-time choices: the same record and pictures give            \
                            the same bytes */
#define QV_ENC_QUIET 0x2 /* print no substitution warnings (the check's findings still print) */

/* What the pictures sent to an encoder look like, filled by open from the record. Samples of bit depth 8
 * are one byte; deeper samples are two bytes (native uint16_t), the value in the low bits and at most
 * 2^bit_depth - 1 (the encoder does not look: a larger value spoils the picture's coding). */
typedef struct QvEncPictureFormat {
    int32_t width;         /* luma samples a row (def_horizontal_size) */
    int32_t height;        /* luma rows of a frame (def_vertical_size) */
    int32_t chroma_format; /* the record's code: 1 4:0:0, 2 4:2:0, 3 4:2:2, 4 4:4:4 */
    int32_t bit_depth;     /* 8 or 10 */
    int32_t planes;        /* 1 (4:0:0) or 3 */
    int32_t chroma_width;  /* samples a row of each chroma plane (0 for 4:0:0) */
    int32_t chroma_height; /* rows of each chroma plane (0 for 4:0:0) */
    int32_t bytes_per_sample;
    int32_t time_base_num; /* pts and dts count ticks of time_base_num / time_base_den seconds */
    int32_t time_base_den;
    int64_t frame_duration; /* ticks a frame lasts */
} QvEncPictureFormat;

/* One picture: plane[0] luma, plane[1] Cb, plane[2] Cr (null for 4:0:0); stride in bytes. */
typedef struct QvEncPicture {
    const void* plane[3];
    int32_t stride[3];
    int64_t pts;
} QvEncPicture;

/* One coded access unit, Annex B (start codes), the parameter sets before each IDR picture. data stays
 * valid until the next call on the handle. With B-frames the first dts lie below the first pts (by the
 * reordering delay), below zero for a stream whose pts start at zero. */
typedef struct QvEncAccessUnit {
    const uint8_t* data;
    int32_t size;
    int32_t idr;       /* 1 for an IDR access unit */
    char picture_type; /* 'I', 'P' or 'B' */
    int64_t pts;
    int64_t dts;
} QvEncAccessUnit;

/* Checks the record with the library's own check (its findings printed as the check prints them) and
 * opens an encoder for it; refuses a record the check refuses and one with a field the encoder cannot
 * code, naming the field and what to choose instead. Coded another way that keeps the stream valid for
 * the same level and delivery format ("substitutions"), a field gives a warning naming it. On success
 * *encoder is the handle and *format (which may be null) what its pictures look like; on failure *encoder
 * is null. The handle keeps the callback's printers until close: the encoder's own messages go to them,
 * prefixed "x264: ". */
typedef int32_t (*H264OutVideoEncOpenFn)(QvResourceCallback callback, const AVCEncoderSettings* settings,
                                         int32_t options, QvEncoder** encoder, QvEncPictureFormat* format);
/* Sends one picture; a null picture flushes (no picture may follow). The pts increase from picture to
 * picture; with soft pulldown (video_pulldown_flag) the encoder times the pictures itself, in ticks of one
 * field, by the pattern's fields. */
typedef int32_t (*H264OutVideoEncSendFn)(QvEncoder* encoder, const QvEncPicture* picture);
/* Gives the next access unit (QV_ENC_OK), QV_ENC_AGAIN while the encoder wants more pictures, QV_ENC_END
 * once everything has been given after the flush. */
typedef int32_t (*H264OutVideoEncReceiveFn)(QvEncoder* encoder, QvEncAccessUnit* unit);
/* The stream's parameter sets (SPS and PPS, Annex B), for containers that carry them apart; data stays
 * valid until close. */
typedef int32_t (*H264OutVideoEncHeadersFn)(QvEncoder* encoder, const uint8_t** data, int32_t* size);
/* Frees the handle (null is allowed). */
typedef void (*H264OutVideoEncCloseFn)(QvEncoder* encoder);

/* How the encoder codes a field of the record, one entry of its table. */
#define QV_ENC_FIELD_MAPPED 0      /* coded as the record says */
#define QV_ENC_FIELD_SUBSTITUTED 1 /* coded another way that keeps the stream valid (a warning) */
#define QV_ENC_FIELD_REFUSED 2     /* cannot be coded: open refuses */
#define QV_ENC_FIELD_NO_EFFECT 3   /* does not change the stream */
typedef struct QvEncField {
    const char* key;  /* the record's config key */
    int32_t kind;     /* QV_ENC_FIELD_..., for this record's value of the field */
    const char* note; /* the encoder's parameter, or why; English, static */
} QvEncField;
/* Entry `index` of the table (0 up) as it applies to `settings`; QV_ENC_BAD_ARGUMENT past the end. */
typedef int32_t (*H264OutVideoEncFieldFn)(const AVCEncoderSettings* settings, int32_t index,
                                          QvEncField* field);

#define QV_ENCODER_ENC_OPEN_SYMBOL "h264OutVideoEncOpen"
#define QV_ENCODER_ENC_SEND_SYMBOL "h264OutVideoEncSend"
#define QV_ENCODER_ENC_RECEIVE_SYMBOL "h264OutVideoEncReceive"
#define QV_ENCODER_ENC_HEADERS_SYMBOL "h264OutVideoEncHeaders"
#define QV_ENCODER_ENC_CLOSE_SYMBOL "h264OutVideoEncClose"
#define QV_ENCODER_ENC_FIELD_SYMBOL "h264OutVideoEncField"

#ifdef __cplusplus
}
#endif
