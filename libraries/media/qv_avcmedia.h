/* SPDX-License-Identifier: MIT */
#pragma once
/* The media library: video files in, decoded and converted to the pictures an encoder takes, and coded
 * access units out, muxed into a container or written as they are. Plain C, loaded at run time only by
 * the hosts that read or write media. Nothing is thrown across these functions and nothing is printed:
 * each one that can fail says why in the caller's QvMediaError. */

#include "qv_config_avc/qv_enc_avc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QV_MEDIA_OK 0
#define QV_MEDIA_END 1 /* read: every picture has been given */
#define QV_MEDIA_FAILED 2
#define QV_MEDIA_BAD_ARGUMENT 3

/* Why the last call failed, in English, always terminated. */
typedef struct QvMediaError {
    char text[256];
} QvMediaError;

/* ---- Input ------------------------------------------------------------------------------------------- */

typedef struct QvMediaInput QvMediaInput; /* opaque */

/* What the input holds, and what the conversion to the encoder's pictures does to it. */
typedef struct QvMediaInputInfo {
    int32_t width; /* of the first video stream's pictures */
    int32_t height;
    char pixel_format[32]; /* FFmpeg's name of the stream's sample layout ("yuv420p") */
    char codec[32];
    int32_t frame_rate_num; /* 0 and 0 when the file does not say */
    int32_t frame_rate_den;
    int64_t duration_ms; /* -1 when unknown */
    int32_t scales;      /* 1 when the pictures are scaled to the encoder's size */
    int32_t converts;    /* 1 when their chroma format or bit depth is converted */
} QvMediaInputInfo;

/* Opens the local regular file at `path` (UTF-8) and the decoder of its first video stream, whose
 * pictures `read` gives in `format` (the one the encoder's open filled in). Files that would open further
 * files (playlists, lists, image sequences) are refused. On failure *input is null. */
typedef int32_t (*QvMediaInputOpenFn)(const char* path, const QvEncPictureFormat* format,
                                      QvMediaInput** input, QvMediaInputInfo* info, QvMediaError* error);
/* The next picture in presentation order (QV_MEDIA_OK), or QV_MEDIA_END after the last. Its pts counts
 * the format's ticks from the first picture, and *duration (when not null) the ticks it lasts, 0 when
 * the file does not say. Its planes stay valid until the next picture is given: the last one's also
 * after QV_MEDIA_END, so that it can be shown for as long as it lasts. */
typedef int32_t (*QvMediaInputReadFn)(QvMediaInput* input, QvEncPicture* picture, int64_t* duration,
                                      QvMediaError* error);
/* Frees the handle (null is allowed). */
typedef void (*QvMediaInputCloseFn)(QvMediaInput* input);

/* ---- Output ------------------------------------------------------------------------------------------ */

typedef struct QvMediaOutput QvMediaOutput; /* opaque */

/* Containers of an output. */
#define QV_MEDIA_CONTAINER_RAW 0 /* the access units as they are (Annex B) */
#define QV_MEDIA_CONTAINER_MP4 1
#define QV_MEDIA_CONTAINER_MKV 2
#define QV_MEDIA_CONTAINER_TS 3   /* MPEG transport stream, 188-byte packets */
#define QV_MEDIA_CONTAINER_M2TS 4 /* the same with a 4-byte time code before each packet (192 bytes) */

/* Starts a file at `path` (UTF-8) holding one H.264 stream of pictures in `format`, its timing from the
 * format's time base and frame duration; `headers` are the stream's parameter sets (Annex B) for the
 * containers that carry them apart. The file is written under a temporary name beside `path` and takes
 * its place only in finish, so an output that is never finished leaves nothing. On failure *output is
 * null. */
typedef int32_t (*QvMediaOutputOpenFn)(const char* path, int32_t container, const QvEncPictureFormat* format,
                                       const uint8_t* headers, int32_t headers_size, QvMediaOutput** output,
                                       QvMediaError* error);
/* Adds one access unit, its pts and dts in the format's ticks. */
typedef int32_t (*QvMediaOutputWriteFn)(QvMediaOutput* output, const QvEncAccessUnit* unit,
                                        QvMediaError* error);
/* Completes the container (its index and trailer), flushes the file to the disk and puts it in the place
 * of `path`. No write may follow. */
typedef int32_t (*QvMediaOutputFinishFn)(QvMediaOutput* output, QvMediaError* error);
/* Frees the handle (null is allowed); the file of an output not finished is removed. */
typedef void (*QvMediaOutputCloseFn)(QvMediaOutput* output);

/* ---- Demuxing --------------------------------------------------------------------------------------- */

typedef struct QvMediaDemux QvMediaDemux; /* opaque */

typedef struct QvMediaDemuxInfo {
    char container[32];  /* FFmpeg's name of the container ("mpegts") */
    int64_t duration_ms; /* -1 when unknown */
} QvMediaDemuxInfo;

/* Opens the local regular file at `path` (UTF-8) for the coded bytes of its first video stream, which
 * must be H.264; nothing is decoded. On failure *demux is null. */
typedef int32_t (*QvMediaDemuxOpenFn)(const char* path, QvMediaDemux** demux, QvMediaDemuxInfo* info,
                                      QvMediaError* error);
/* The next packet of the stream as Annex B bytes (start codes; the parameter sets before each key frame
 * when the container keeps them apart): QV_MEDIA_OK with *data and *size valid until the next call on the
 * handle, QV_MEDIA_END after the last. */
typedef int32_t (*QvMediaDemuxReadFn)(QvMediaDemux* demux, const uint8_t** data, int32_t* size,
                                      QvMediaError* error);
/* Frees the handle (null is allowed). */
typedef void (*QvMediaDemuxCloseFn)(QvMediaDemux* demux);

#define QV_MEDIA_INPUT_OPEN_SYMBOL "qvMediaInputOpen"
#define QV_MEDIA_INPUT_READ_SYMBOL "qvMediaInputRead"
#define QV_MEDIA_INPUT_CLOSE_SYMBOL "qvMediaInputClose"
#define QV_MEDIA_OUTPUT_OPEN_SYMBOL "qvMediaOutputOpen"
#define QV_MEDIA_OUTPUT_WRITE_SYMBOL "qvMediaOutputWrite"
#define QV_MEDIA_OUTPUT_FINISH_SYMBOL "qvMediaOutputFinish"
#define QV_MEDIA_OUTPUT_CLOSE_SYMBOL "qvMediaOutputClose"
#define QV_MEDIA_DEMUX_OPEN_SYMBOL "qvMediaDemuxOpen"
#define QV_MEDIA_DEMUX_READ_SYMBOL "qvMediaDemuxRead"
#define QV_MEDIA_DEMUX_CLOSE_SYMBOL "qvMediaDemuxClose"

/* The library's file name without its extension. */
#define QV_MEDIA_LIBRARY_NAME "qv_avcmedia"

#ifdef __cplusplus
}
#endif
