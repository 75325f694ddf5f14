/* SPDX-License-Identifier: MIT */
/* The importer library: what a video file says about its first video stream.
 *
 * A library of this contract exports two C functions, mpegInInfoInit and mpegInGetInfo. The caller owns
 * the information struct. It sets `size` to sizeof(MpegInStreamInfo) as it was compiled, so that a newer
 * library writes only the part the caller knows and an older library only the part it knows itself.
 * The fields after `reason` came later: an older library leaves them as the caller had them, so a caller
 * zeroes the struct first, and 0 there means that nothing of the kind was seen.
 * Plain C; every text is UTF-8 and ends in a zero inside its array. */
#ifndef QV_MPEGIN_H
#define QV_MPEGIN_H

#include <stdint.h>

#if defined(_WIN32)
#define QV_MPEGIN_CALL __cdecl
#else
#define QV_MPEGIN_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Results of mpegInGetInfo; every failure also leaves a readable reason in `reason`. */
#define MPEGIN_OK 0
#define MPEGIN_ERROR_ARGUMENT 1    /* a null pointer, or a size smaller than MPEGIN_INFO_FIRST_SIZE */
#define MPEGIN_ERROR_NOT_A_FILE 2  /* missing, unreadable, or not a local regular file */
#define MPEGIN_ERROR_UNREADABLE 3  /* no container or stream format recognised, or damaged beyond reading */
#define MPEGIN_ERROR_NO_VIDEO 4    /* a media file without a video stream */
#define MPEGIN_ERROR_INTERRUPTED 5 /* reading took longer than the library allows */

/* Values of `scan`. */
#define MPEGIN_SCAN_UNKNOWN (-1)
#define MPEGIN_SCAN_PROGRESSIVE 0
#define MPEGIN_SCAN_INTERLACED 1

/* Values of `field_order`. */
#define MPEGIN_FIELDS_UNKNOWN (-1)
#define MPEGIN_FIELDS_TOP_FIRST 0
#define MPEGIN_FIELDS_BOTTOM_FIRST 1

/* Values of `pulldown`. */
#define MPEGIN_PULLDOWN_UNKNOWN (-1)
#define MPEGIN_PULLDOWN_NONE 0
#define MPEGIN_PULLDOWN_3_2 1 /* film coded at its own rate with repeated fields (soft 3:2 pulldown) */

/* Values of `chroma_format`. */
#define MPEGIN_CHROMA_UNKNOWN 0
#define MPEGIN_CHROMA_400 1
#define MPEGIN_CHROMA_420 2
#define MPEGIN_CHROMA_422 3
#define MPEGIN_CHROMA_444 4

#define MPEGIN_TEXT_SIZE 64
#define MPEGIN_REASON_SIZE 256

typedef struct MpegInStreamInfo {
    uint32_t size; /* set by the caller: sizeof(MpegInStreamInfo) */

    /* The picture; 0 (or the UNKNOWN value of the field) where the stream does not say. */
    int32_t width; /* displayed size, cropping applied */
    int32_t height;
    int32_t frame_rate_num; /* frames (not fields) per second as an exact fraction; for soft pulldown */
    int32_t frame_rate_den; /* the film's rate (24000/1001 rather than 30000/1001) */
    int32_t sar_width;      /* sample aspect ratio, reduced; 1:1 when the stream says nothing */
    int32_t sar_height;
    int32_t scan;           /* MPEGIN_SCAN_* */
    int32_t field_order;    /* MPEGIN_FIELDS_*, for interlaced material */
    int32_t pulldown;       /* MPEGIN_PULLDOWN_* */
    int32_t chroma_format;  /* MPEGIN_CHROMA_* */
    int32_t bit_depth_luma; /* bits per sample */
    int32_t bit_depth_chroma;

    /* For information only; -1 or an empty text where unknown. */
    int64_t duration_ms;
    int64_t bit_rate;                 /* bits per second, the whole file's */
    char codec[MPEGIN_TEXT_SIZE];     /* short name, for example "h264" or "mpeg2video" */
    char container[MPEGIN_TEXT_SIZE]; /* short name, for example "mpegts" or "dvd-ifo" */

    char reason[MPEGIN_REASON_SIZE]; /* why mpegInGetInfo failed; empty after success */

    /* Added later; 0 where the stream does not say or the library cannot tell (see above). */
    int32_t rotation;          /* degrees (0 to 359) the picture is turned clockwise for display; at 90
                                  and 270, width, height and the sample aspect ratio are the turned ones */
    int32_t frame_rate_varies; /* 1 when the frames read last for differing times: the frame rate is then
                                  the rate most of them keep */
    int32_t later_width;       /* a picture size other than the first, seen further on in the stream */
    int32_t later_height;
} MpegInStreamInfo;

/* The size of the struct's first version, the least a caller may set (everything up to `reason`). */
#define MPEGIN_INFO_FIRST_SIZE 456u

/* Fills every field that `info->size` covers with its unknown value. 0, or MPEGIN_ERROR_ARGUMENT. */
typedef int32_t(QV_MPEGIN_CALL* MpegInInfoInitFn)(MpegInStreamInfo* info);

/* Reads the first video stream of the file at `path` (UTF-8) into `info`, which mpegInInfoInit prepared.
 * MPEGIN_OK, or one of the MPEGIN_ERROR_* codes with the reason in `info->reason`. */
typedef int32_t(QV_MPEGIN_CALL* MpegInGetInfoFn)(const char* path, MpegInStreamInfo* info);

/* The functions themselves, for a library that implements them. */
int32_t QV_MPEGIN_CALL mpegInInfoInit(MpegInStreamInfo* info);
int32_t QV_MPEGIN_CALL mpegInGetInfo(const char* path, MpegInStreamInfo* info);

#define MPEGIN_INFO_INIT_SYMBOL "mpegInInfoInit"
#define MPEGIN_GET_INFO_SYMBOL "mpegInGetInfo"

#ifdef __cplusplus
}
#endif

#endif /* QV_MPEGIN_H */
