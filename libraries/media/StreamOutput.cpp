// SPDX-License-Identifier: MIT
#include "StreamOutput.h"

#include "FileIoContext.h"
#include "ffmpeglog/FfmpegLog.h"

#include "platform/FileIo.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <string_view>

namespace qv::media {

namespace {

constexpr int kIoBufferSize = 256 * 1024;

struct Container {
    int32_t id;
    const char* muxer; // FFmpeg's name; null for the access units as they are
    const char* option;
    const char* value;
};

// m2ts is the transport stream with the 4-byte arrival time code before each packet.
constexpr Container kContainers[] = {
    {QV_MEDIA_CONTAINER_RAW, nullptr, nullptr, nullptr},
    {QV_MEDIA_CONTAINER_MP4, "mp4", nullptr, nullptr},
    {QV_MEDIA_CONTAINER_MKV, "matroska", nullptr, nullptr},
    {QV_MEDIA_CONTAINER_TS, "mpegts", "mpegts_m2ts_mode", "0"},
    {QV_MEDIA_CONTAINER_M2TS, "mpegts", "mpegts_m2ts_mode", "1"},
};

const Container* findContainer(int32_t id) {
    for (const Container& container : kContainers)
        if (container.id == id)
            return &container;
    return nullptr;
}

// Where FFmpeg's writes go: the temporary file, with the position a muxer seeks to.
struct FileSink {
    platform::AtomicFileWriter* file = nullptr;
    int64_t position = 0;
    int64_t size = 0;
    bool failed = false;
};

int writeToFile(void* opaque, uint8_t* buffer, int size) {
    auto* sink = static_cast<FileSink*>(opaque);
    if (!sink->file->write(std::string_view(reinterpret_cast<const char*>(buffer), std::size_t(size)))) {
        sink->failed = true;
        return AVERROR(EIO);
    }
    sink->position += size;
    sink->size = std::max(sink->size, sink->position);
    return size;
}

int64_t seekInFile(void* opaque, int64_t offset, int whence) {
    auto* sink = static_cast<FileSink*>(opaque);
    if ((whence & AVSEEK_SIZE) != 0)
        return sink->size;
    const int64_t target = seekTarget(offset, whence, sink->position, sink->size);
    if (target < 0 || !sink->file->seek(uint64_t(target))) {
        sink->failed = true;
        return AVERROR(EIO);
    }
    sink->position = target;
    return target;
}

} // namespace

struct StreamOutput::State {
    explicit State(const std::string& path) : file(path) {}
    ~State() {
        avformat_free_context(muxer);
        freeFileIoContext(io);
        av_packet_free(&packet);
    }

    platform::AtomicFileWriter file;
    FileSink sink;
    AVIOContext* io = nullptr;
    AVFormatContext* muxer = nullptr; // null for the access units as they are
    AVPacket* packet = nullptr;
    AVRational timeBase{1, 1};
    int64_t frameDuration = 1;
    bool finished = false;

    bool openMuxer(const Container& container, const QvEncPictureFormat& format, const uint8_t* headers,
                   int32_t headersSize, std::string& reason) {
        ffmpeglog::FfmpegLogCapture log;
        io = newFileIoContext(kIoBufferSize, &sink, nullptr, writeToFile, seekInFile);
        packet = av_packet_alloc();
        if (io == nullptr || packet == nullptr ||
            avformat_alloc_output_context2(&muxer, nullptr, container.muxer, nullptr) < 0) {
            reason = "out of memory";
            return false;
        }
        muxer->pb = io;
        muxer->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVStream* stream = avformat_new_stream(muxer, nullptr);
        if (stream == nullptr) {
            reason = "out of memory";
            return false;
        }
        AVCodecParameters* parameters = stream->codecpar;
        parameters->codec_type = AVMEDIA_TYPE_VIDEO;
        parameters->codec_id = AV_CODEC_ID_H264;
        parameters->width = format.width;
        parameters->height = format.height;
        if (headers != nullptr && headersSize > 0) {
            parameters->extradata =
                static_cast<uint8_t*>(av_mallocz(std::size_t(headersSize) + AV_INPUT_BUFFER_PADDING_SIZE));
            if (parameters->extradata == nullptr) {
                reason = "out of memory";
                return false;
            }
            std::copy_n(headers, headersSize, parameters->extradata);
            parameters->extradata_size = headersSize;
        }
        stream->time_base = timeBase;
        stream->avg_frame_rate = av_inv_q(av_mul_q(timeBase, AVRational{int(frameDuration), 1}));
        stream->r_frame_rate = stream->avg_frame_rate;
        AVDictionary* options = nullptr;
        if (container.option != nullptr)
            av_dict_set(&options, container.option, container.value, 0);
        const int result = avformat_write_header(muxer, &options);
        const bool allTaken = av_dict_count(options) == 0;
        av_dict_free(&options);
        if (result < 0 || !allTaken) {
            reason = "the container refuses the stream: " +
                     (result < 0 ? log.reasonFor(result) : std::string("an option is not known"));
            return false;
        }
        return true;
    }
};

StreamOutput::StreamOutput(std::unique_ptr<State> state) : state_(std::move(state)) {}

StreamOutput::~StreamOutput() = default;

std::unique_ptr<StreamOutput> StreamOutput::open(const std::string& path, int32_t containerId,
                                                 const QvEncPictureFormat& format, const uint8_t* headers,
                                                 int32_t headersSize, std::string& reason) {
    const Container* container = findContainer(containerId);
    if (container == nullptr || format.width <= 0 || format.height <= 0 || format.time_base_num <= 0 ||
        format.time_base_den <= 0 || format.frame_duration <= 0 || format.frame_duration > INT32_MAX ||
        headersSize < 0) {
        reason = "no such container or picture format";
        return nullptr;
    }
    auto state = std::make_unique<State>(path);
    if (!state->file.isOpen()) {
        reason = "cannot be written (the folder is missing or not writable, or the name is taken by "
                 "something other than a file)";
        return nullptr;
    }
    state->sink.file = &state->file;
    state->timeBase = AVRational{format.time_base_num, format.time_base_den};
    state->frameDuration = format.frame_duration;
    if (container->muxer != nullptr && !state->openMuxer(*container, format, headers, headersSize, reason))
        return nullptr;
    return std::unique_ptr<StreamOutput>(new StreamOutput(std::move(state)));
}

bool StreamOutput::write(const QvEncAccessUnit& unit, std::string& reason) {
    State& state = *state_;
    if (state.finished || unit.data == nullptr || unit.size <= 0) {
        reason = "no access unit to write";
        return false;
    }
    if (state.muxer == nullptr) {
        if (state.file.write(
                std::string_view(reinterpret_cast<const char*>(unit.data), std::size_t(unit.size))))
            return true;
        reason = "writing the file failed (the disk may be full)";
        return false;
    }
    ffmpeglog::FfmpegLogCapture log;
    AVPacket* packet = state.packet;
    if (av_new_packet(packet, unit.size) < 0) {
        reason = "out of memory";
        return false;
    }
    std::copy_n(unit.data, unit.size, packet->data);
    const AVRational streamBase = state.muxer->streams[0]->time_base;
    packet->pts = av_rescale_q(unit.pts, state.timeBase, streamBase);
    packet->dts = av_rescale_q(unit.dts, state.timeBase, streamBase);
    packet->duration = av_rescale_q(state.frameDuration, state.timeBase, streamBase);
    packet->flags = unit.idr ? AV_PKT_FLAG_KEY : 0;
    packet->stream_index = 0;
    const int result = av_write_frame(state.muxer, packet);
    av_packet_unref(packet);
    if (result < 0 || state.sink.failed) {
        reason = state.sink.failed ? "writing the file failed (the disk may be full)"
                                   : "the container refuses an access unit: " + log.reasonFor(result);
        return false;
    }
    return true;
}

bool StreamOutput::finish(std::string& reason) {
    State& state = *state_;
    if (state.finished) {
        reason = "the file is finished already";
        return false;
    }
    state.finished = true;
    if (state.muxer != nullptr) {
        ffmpeglog::FfmpegLogCapture log;
        const int result = av_write_trailer(state.muxer);
        avio_flush(state.io);
        if (result < 0 || state.sink.failed || state.io->error < 0) {
            reason = state.sink.failed || state.io->error < 0
                         ? "writing the file failed (the disk may be full)"
                         : "completing the container failed: " + log.reasonFor(result);
            return false;
        }
    }
    if (!state.file.commit()) {
        reason = "the file could not be put in its place";
        return false;
    }
    return true;
}

} // namespace qv::media
