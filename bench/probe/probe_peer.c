// SPDX-License-Identifier: MIT
// The probe benchmark's peer: a plain program that reads with libavformat the facts avcconfig probe prints
// and prints them. It opens the file, finds the stream information with the library's defaults and takes
// the first video stream; then, as the probe needs them for its frame rate, its pulldown flag and its
// variable frame rate, it reads the durations of the stream's first 300 packets (at most 8 MB of them).
// With --streams-only it stops after the stream information.

#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>

#include <stdio.h>
#include <string.h>

enum { kRatePackets = 300 };
static const int64_t kRatePacketBytes = 8 << 20;

static AVStream* first_video_stream(const AVFormatContext* format) {
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream* stream = format->streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return stream;
    }
    return NULL;
}

// The duration most packets keep, whether others differ, and whether some last half as long again
// (a repeated field).
static void print_durations(AVFormatContext* format, const AVStream* stream) {
    int64_t durations[kRatePackets];
    int count = 0;
    int64_t bytes = 0;
    AVPacket* packet = av_packet_alloc();
    while (packet != NULL && count < kRatePackets && bytes < kRatePacketBytes &&
           av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream->index) {
            bytes += packet->size;
            if (packet->duration > 0)
                durations[count++] = packet->duration;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    int64_t kept = 0, shortest = 0;
    int kept_by = 0, repeats = 0;
    for (int i = 0; i < count; ++i) {
        int same = 0;
        for (int j = 0; j < count; ++j)
            same += durations[j] == durations[i];
        if (same > kept_by) {
            kept_by = same;
            kept = durations[i];
        }
        if (shortest == 0 || durations[i] < shortest)
            shortest = durations[i];
    }
    for (int i = 0; i < count; ++i)
        repeats += 2 * durations[i] == 3 * shortest;
    if (kept > 0)
        printf("frame rate kept: %d/%lld\n", stream->time_base.den,
               (long long)(kept * stream->time_base.num));
    printf("pulldown: %s\n", repeats > 0 ? "yes" : "no");
    printf("variable frame rate: %s\n", count - kept_by - repeats >= 3 ? "yes" : "no");
}

int main(int argc, char** argv) {
    const int streams_only = argc == 3 && strcmp(argv[1], "--streams-only") == 0;
    if (argc != 2 + streams_only) {
        fprintf(stderr, "usage: probe_peer [--streams-only] FILE\n");
        return 2;
    }
    AVFormatContext* format = NULL;
    if (avformat_open_input(&format, argv[argc - 1], NULL, NULL) < 0 ||
        avformat_find_stream_info(format, NULL) < 0)
        return 1;
    AVStream* stream = first_video_stream(format);
    if (stream == NULL)
        return 1;
    const AVCodecParameters* parameters = stream->codecpar;
    const AVRational sar = av_guess_sample_aspect_ratio(format, stream, NULL);
    const AVPixFmtDescriptor* samples = av_pix_fmt_desc_get(parameters->format);
    printf("size: %d x %d\n", parameters->width, parameters->height);
    printf("frame rate: %d/%d\n", stream->avg_frame_rate.num, stream->avg_frame_rate.den);
    printf("sample aspect: %d:%d\n", sar.num, sar.den);
    printf("field order: %d\n", parameters->field_order);
    if (samples != NULL)
        printf("samples: %d:%d subsampling, %d bits\n", samples->log2_chroma_w, samples->log2_chroma_h,
               samples->comp[0].depth);
    printf("codec: %s\ncontainer: %s\n", avcodec_get_name(parameters->codec_id), format->iformat->name);
    if (format->duration > 0)
        printf("duration: %lld ms\n", (long long)(format->duration / 1000));
    if (format->bit_rate > 0)
        printf("bit rate: %lld bit/s\n", (long long)format->bit_rate);
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix != NULL && size >= 9 * sizeof(int32_t))
        printf("rotation: %.0f\n", -av_display_rotation_get((const int32_t*)matrix));
    if (!streams_only)
        print_durations(format, stream);
    avformat_close_input(&format);
    return 0;
}
