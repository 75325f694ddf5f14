// SPDX-License-Identifier: MIT
#include "StreamDemux.h"

#include "ContainerFile.h"
#include "ffmpeglog/FfmpegLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavutil/error.h>
}

#include <cstdio>

namespace qv::media {

struct StreamDemux::State {
    ContainerFile container;
    AVBSFContext* toAnnexB = nullptr;
    AVPacket* packet = av_packet_alloc();
    int stream = -1;
    bool drained = false; // the filter has had the end of the stream

    ~State() {
        av_packet_free(&packet);
        av_bsf_free(&toAnnexB);
    }

    bool openFilter(std::string& reason) {
        ffmpeglog::FfmpegLogCapture log;
        const AVBitStreamFilter* filter = av_bsf_get_by_name("h264_mp4toannexb");
        if (filter == nullptr || av_bsf_alloc(filter, &toAnnexB) < 0 ||
            avcodec_parameters_copy(toAnnexB->par_in, container.format()->streams[stream]->codecpar) < 0) {
            reason = "FFmpeg lacks the filter that gives H.264 with start codes";
            return false;
        }
        toAnnexB->time_base_in = container.format()->streams[stream]->time_base;
        const int result = av_bsf_init(toAnnexB);
        if (result < 0) {
            reason = "the stream's parameter sets cannot be read: " + log.reasonFor(result);
            return false;
        }
        return true;
    }

    // The filter's next packet: 0, AVERROR_EOF after the last, or another error.
    int next() {
        for (;;) {
            av_packet_unref(packet);
            const int received = av_bsf_receive_packet(toAnnexB, packet);
            if (received != AVERROR(EAGAIN))
                return received;
            if (drained)
                return AVERROR_EOF;
            const int readResult = av_read_frame(container.format(), packet);
            if (readResult == AVERROR_EOF) {
                drained = true;
                av_bsf_send_packet(toAnnexB, nullptr);
                continue;
            }
            if (readResult < 0)
                return readResult;
            if (packet->stream_index != stream)
                continue;
            const int sent = av_bsf_send_packet(toAnnexB, packet);
            if (sent < 0)
                return sent;
        }
    }
};

StreamDemux::StreamDemux(std::unique_ptr<State> state) : state_(std::move(state)) {}

StreamDemux::~StreamDemux() = default;

std::unique_ptr<StreamDemux> StreamDemux::open(const std::string& path, QvMediaDemuxInfo& info,
                                               std::string& reason) {
    auto state = std::make_unique<State>();
    if (!state->packet) {
        reason = "out of memory";
        return nullptr;
    }
    if (!state->container.open(path, reason))
        return nullptr;
    state->stream = state->container.firstVideoStream(reason);
    if (state->stream < 0)
        return nullptr;
    const AVFormatContext* format = state->container.format();
    const AVCodecID codec = format->streams[state->stream]->codecpar->codec_id;
    if (codec != AV_CODEC_ID_H264) {
        reason = std::string("its video is ") + avcodec_get_name(codec) + ", not H.264";
        return nullptr;
    }
    if (!state->openFilter(reason))
        return nullptr;
    info = QvMediaDemuxInfo{};
    std::snprintf(info.container, sizeof info.container, "%s", format->iformat->name);
    info.duration_ms = state->container.durationMs();
    return std::unique_ptr<StreamDemux>(new StreamDemux(std::move(state)));
}

int32_t StreamDemux::read(const uint8_t*& data, int32_t& size, std::string& reason) {
    ffmpeglog::FfmpegLogCapture log;
    const int result = state_->next();
    if (result == AVERROR_EOF)
        return QV_MEDIA_END;
    if (result < 0) {
        reason = "reading the video failed: " + log.reasonFor(result);
        return QV_MEDIA_FAILED;
    }
    data = state_->packet->data;
    size = state_->packet->size;
    return QV_MEDIA_OK;
}

} // namespace qv::media
