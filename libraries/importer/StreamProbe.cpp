#include "StreamProbe.h"

#include "FfmpegLog.h"
#include "StreamInfoText.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv::importer {

namespace {

// Bounds of one probe: whatever the file holds, no more data, stream time, packets or wall time.
constexpr int64_t kProbeBytes = 4 << 20;
// What one pass reads in all. The headers of a long MP4 take a few MB; a table that claims more (a
// sparse file can claim gigabytes while taking none) would otherwise be read, and held, in full.
constexpr int64_t kReadBytes = 32 << 20;
constexpr int64_t kAnalyzeMicroseconds = 3 * AV_TIME_BASE;
constexpr std::size_t kPulldownPackets = 24;
constexpr auto kTimeLimit = std::chrono::seconds(4);
constexpr int kIoBufferSize = 32 * 1024;
// The largest picture the decoders may set up: the largest any level of H.264 or HEVC allows (8192 × 4352).
// A few bytes can claim 16000 × 16000, whose decoding would take most of a gigabyte.
constexpr const char* kMaxPixels = "35651584";

// The containers and elementary streams of video files this library reads, and audio ones so that they
// can be told apart from damaged files. Demuxers of playlists, lists and image sequences, which open
// further files, are left out.
constexpr const char* kReadFormats =
    "mpeg,mpegts,mpegvideo,m4v,h264,hevc,vc1,mov,mxf,mp3,aac,ac3,eac3,dts,truehd,wav";
constexpr std::string_view kRefusedFormatLog = "Format not on whitelist";
constexpr const char* kTooLarge = "the file's headers are larger than this library reads";
constexpr const char* kTooLong = "reading the file took too long";

struct Deadline {
    std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + kTimeLimit;
    bool passed = false;
};

struct NestedOpens {
    bool refused = false;
};

int interruptWhenLate(void* opaque) {
    auto* deadline = static_cast<Deadline*>(opaque);
    if (std::chrono::steady_clock::now() > deadline->end)
        deadline->passed = true;
    return deadline->passed ? 1 : 0;
}

// Demuxers check the interrupt callback only between packets, not while they read a header, so the
// reader itself keeps to the deadline and to the pass's share of bytes.
struct FileReader {
    const platform::ReadOnlyFile* file;
    Deadline* deadline;
    int64_t position = 0;
    int64_t unread = kReadBytes;
    bool exhausted = false;
};

int readPacket(void* opaque, uint8_t* buffer, int size) {
    auto* reader = static_cast<FileReader*>(opaque);
    if (interruptWhenLate(reader->deadline) != 0)
        return AVERROR_EXIT;
    if (reader->unread <= 0) {
        reader->exhausted = true;
        return AVERROR(EFBIG);
    }
    const auto wanted = static_cast<std::size_t>(std::min<int64_t>(size, reader->unread));
    const int64_t got = reader->file->readAt(reader->position, buffer, wanted);
    if (got < 0)
        return AVERROR(EIO);
    if (got == 0)
        return AVERROR_EOF;
    reader->position += got;
    reader->unread -= got;
    return static_cast<int>(got);
}

int64_t seekTo(void* opaque, int64_t offset, int whence) {
    auto* reader = static_cast<FileReader*>(opaque);
    whence &= ~AVSEEK_FORCE;
    int64_t target = 0;
    switch (whence) {
    case AVSEEK_SIZE:
        return reader->file->size();
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = reader->position + offset;
        break;
    case SEEK_END:
        target = reader->file->size() + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (target < 0)
        return AVERROR(EINVAL);
    reader->position = target;
    return target;
}

// Demuxers that open further files (playlists, concatenation lists, external references) get nothing:
// only the file the user named is read.
int refuseNestedOpen(AVFormatContext* format, AVIOContext**, const char*, int, AVDictionary**) {
    if (auto* nested = static_cast<NestedOpens*>(format->opaque))
        nested->refused = true;
    return AVERROR(EPERM);
}

struct IoContextDeleter {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct FormatDeleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// What FFmpeg said about a failed call, or else the text of its error code.
std::string failureDetail(const FfmpegLogCapture& log, int status) {
    return log.lastError().empty() ? errorText(status) : log.lastError();
}

int32_t failure(MpegInStreamInfo& info, int32_t code, const std::string& reason, const std::string& detail) {
    setText(info.reason, detail.empty() ? reason : reason + " (" + detail + ")");
    return code;
}

AVStream* firstVideoStream(const AVFormatContext& format) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        AVStream* stream = format.streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0)
            return stream;
    }
    return nullptr;
}

void takeScan(const AVStream& stream, MpegInStreamInfo& info) {
    switch (stream.codecpar->field_order) {
    case AV_FIELD_PROGRESSIVE:
        info.scan = MPEGIN_SCAN_PROGRESSIVE;
        break;
    case AV_FIELD_TT:
    case AV_FIELD_TB:
        info.scan = MPEGIN_SCAN_INTERLACED;
        info.field_order = MPEGIN_FIELDS_TOP_FIRST;
        break;
    case AV_FIELD_BB:
    case AV_FIELD_BT:
        info.scan = MPEGIN_SCAN_INTERLACED;
        info.field_order = MPEGIN_FIELDS_BOTTOM_FIRST;
        break;
    default:
        // MPEG-1 knows only whole pictures.
        if (stream.codecpar->codec_id == AV_CODEC_ID_MPEG1VIDEO)
            info.scan = MPEGIN_SCAN_PROGRESSIVE;
        break;
    }
}

void takeSamples(const AVCodecParameters& parameters, MpegInStreamInfo& info) {
    const AVPixFmtDescriptor* pixels = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(parameters.format));
    if (pixels == nullptr || (pixels->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BAYER)) != 0)
        return;
    if ((pixels->flags & AV_PIX_FMT_FLAG_RGB) != 0) {
        // An RGB-coded stream (H.264's 4:4:4 with the identity matrix decodes to planar GBR) has full
        // chroma; packed formats of mixed depths say nothing an encoder could take.
        if (pixels->nb_components < 3 || pixels->comp[0].depth != pixels->comp[1].depth ||
            pixels->comp[1].depth != pixels->comp[2].depth)
            return;
        info.chroma_format = MPEGIN_CHROMA_444;
    } else if (pixels->nb_components < 3) {
        info.chroma_format = MPEGIN_CHROMA_400;
    } else if (pixels->log2_chroma_w == 1 && pixels->log2_chroma_h == 1) {
        info.chroma_format = MPEGIN_CHROMA_420;
    } else if (pixels->log2_chroma_w == 1 && pixels->log2_chroma_h == 0) {
        info.chroma_format = MPEGIN_CHROMA_422;
    } else if (pixels->log2_chroma_w == 0 && pixels->log2_chroma_h == 0) {
        info.chroma_format = MPEGIN_CHROMA_444;
    }
    info.bit_depth_luma = pixels->comp[0].depth;
    info.bit_depth_chroma = pixels->nb_components < 3 ? pixels->comp[0].depth : pixels->comp[1].depth;
}

void takeFrameRate(const AVStream& stream, MpegInStreamInfo& info) {
    AVRational rate = stream.avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream.r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return;
    av_reduce(&info.frame_rate_num, &info.frame_rate_den, rate.num, rate.den, INT32_MAX);
}

// Film coded at 23.976 pictures a second with repeated fields (soft 3:2 pulldown) plays at 29.97: every
// other picture lasts three fields instead of two, which the parsers put into the packets' durations. A
// few packets tell; the film's rate is four fifths of the rate of the two-field pictures.
void takePulldown(AVFormatContext& format, const AVStream& stream, MpegInStreamInfo& info) {
    info.pulldown = MPEGIN_PULLDOWN_NONE;
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    if (packet == nullptr)
        return;
    std::vector<int64_t> durations;
    while (durations.size() < kPulldownPackets && av_read_frame(&format, packet.get()) >= 0) {
        if (packet->stream_index == stream.index && packet->duration > 0)
            durations.push_back(packet->duration);
        av_packet_unref(packet.get());
    }
    if (durations.size() < 4)
        return;
    // A time base too coarse for half a picture cannot show three fields.
    const int64_t twoFields = *std::min_element(durations.begin(), durations.end());
    const auto lastsThreeFields = [&](int64_t duration) {
        return std::llabs(2 * duration - 3 * twoFields) <= 1; // the half field may be rounded
    };
    const bool threeFieldPictures =
        twoFields >= 4 && std::any_of(durations.begin(), durations.end(), lastsThreeFields);
    const bool onlyThoseTwo = std::all_of(durations.begin(), durations.end(), [&](int64_t duration) {
        return duration == twoFields || lastsThreeFields(duration);
    });
    if (!threeFieldPictures || !onlyThoseTwo)
        return;
    const auto pictures = static_cast<int64_t>(durations.size());
    const int64_t threeFields = std::count_if(durations.begin(), durations.end(), lastsThreeFields);
    if (std::llabs(2 * threeFields - pictures) > 2) {
        // Repeats in another cadence (24 fps film on 625 lines repeats a field every twelfth picture)
        // are no pulldown the record can name: the pictures play at the rate of the two-field ones.
        av_reduce(&info.frame_rate_num, &info.frame_rate_den, stream.time_base.den,
                  twoFields * stream.time_base.num, INT32_MAX);
        return;
    }
    // 3:2: every other picture lasts three fields, so four film pictures take the time of five.
    info.pulldown = MPEGIN_PULLDOWN_3_2;
    av_reduce(&info.frame_rate_num, &info.frame_rate_den, int64_t{stream.time_base.den} * 4,
              twoFields * stream.time_base.num * 5, INT32_MAX);
    info.scan = MPEGIN_SCAN_PROGRESSIVE;
    info.field_order = MPEGIN_FIELDS_UNKNOWN;
}

// One pass over the start of the file. With `keyPicturesOnly` the decoder skips every other picture.
int32_t probeOnce(const platform::ReadOnlyFile& file, bool keyPicturesOnly, Deadline& deadline,
                  const FfmpegLogCapture& log, MpegInStreamInfo& info) {
    FileReader reader{&file, &deadline};
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (buffer == nullptr)
        return failure(info, MPEGIN_ERROR_UNREADABLE, "out of memory", "");
    std::unique_ptr<AVIOContext, IoContextDeleter> io(
        avio_alloc_context(buffer, kIoBufferSize, 0, &reader, readPacket, nullptr, seekTo));
    if (io == nullptr) {
        av_free(buffer);
        return failure(info, MPEGIN_ERROR_UNREADABLE, "out of memory", "");
    }

    NestedOpens nestedOpens;
    AVFormatContext* opening = avformat_alloc_context();
    if (opening == nullptr)
        return failure(info, MPEGIN_ERROR_UNREADABLE, "out of memory", "");
    opening->pb = io.get();
    opening->flags |= AVFMT_FLAG_CUSTOM_IO;
    opening->interrupt_callback = {interruptWhenLate, &deadline};
    opening->io_open = refuseNestedOpen;
    opening->opaque = &nestedOpens;
    opening->probesize = kProbeBytes;
    opening->format_whitelist = av_strdup(kReadFormats);
    opening->max_analyze_duration = kAnalyzeMicroseconds;

    // On failure the context is freed, the custom reader is not.
    int status = avformat_open_input(&opening, "", nullptr, nullptr);
    if (status < 0) {
        if (deadline.passed)
            return failure(info, MPEGIN_ERROR_INTERRUPTED, kTooLong, "");
        if (reader.exhausted)
            return failure(info, MPEGIN_ERROR_UNREADABLE, kTooLarge, "");
        if (log.lastError().rfind(kRefusedFormatLog, 0) == 0)
            return failure(info, MPEGIN_ERROR_UNREADABLE, "not a video file of a kind this library reads",
                           "");
        if (nestedOpens.refused)
            return failure(info, MPEGIN_ERROR_UNREADABLE,
                           "the file refers to other files, which are not read", "");
        return failure(info, MPEGIN_ERROR_UNREADABLE, "not a media file that can be read",
                       failureDetail(log, status));
    }
    std::unique_ptr<AVFormatContext, FormatDeleter> format(opening);

    // One decoding thread each: the probe stays small in memory and time.
    std::vector<AVDictionary*> options(format->nb_streams, nullptr);
    for (AVDictionary*& streamOptions : options) {
        av_dict_set(&streamOptions, "threads", "1", 0);
        av_dict_set(&streamOptions, "max_pixels", kMaxPixels, 0);
        if (keyPicturesOnly)
            av_dict_set(&streamOptions, "skip_frame", "nokey", 0);
    }
    status = avformat_find_stream_info(format.get(), options.data());
    for (AVDictionary*& streamOptions : options)
        av_dict_free(&streamOptions);
    if (deadline.passed)
        return failure(info, MPEGIN_ERROR_INTERRUPTED, kTooLong, "");
    if (status < 0 && reader.exhausted)
        return failure(info, MPEGIN_ERROR_UNREADABLE, kTooLarge, "");
    if (status < 0)
        return failure(info, MPEGIN_ERROR_UNREADABLE, "the file's streams cannot be read",
                       failureDetail(log, status));

    setText(info.container, format->iformat->name);
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        info.duration_ms = format->duration / 1000;
    if (format->bit_rate > 0)
        info.bit_rate = format->bit_rate;

    AVStream* stream = firstVideoStream(*format);
    if (stream == nullptr)
        return failure(info, MPEGIN_ERROR_NO_VIDEO, "no video stream", "");
    const AVCodecParameters& parameters = *stream->codecpar;
    setText(info.codec, avcodec_get_name(parameters.codec_id));
    if (parameters.width <= 0 || parameters.height <= 0)
        return failure(info, MPEGIN_ERROR_UNREADABLE, "the video stream's picture size cannot be read",
                       log.lastError());

    info.width = parameters.width;
    info.height = parameters.height;
    AVRational sar = av_guess_sample_aspect_ratio(format.get(), stream, nullptr);
    if (sar.num <= 0 || sar.den <= 0)
        sar = {1, 1};
    av_reduce(&info.sar_width, &info.sar_height, sar.num, sar.den, INT32_MAX);
    takeFrameRate(*stream, info);
    takeScan(*stream, info);
    takeSamples(parameters, info);
    takePulldown(*format, *stream, info);
    if (deadline.passed)
        return failure(info, MPEGIN_ERROR_INTERRUPTED, kTooLong, "");
    return MPEGIN_OK;
}

} // namespace

int32_t probeStream(const platform::ReadOnlyFile& file, MpegInStreamInfo& info) {
    FfmpegLogCapture log;
    Deadline deadline;
    // The samples' format is known once one picture is decoded, so key pictures are enough for nearly
    // every stream, and several times faster on HD H.264. A stream whose first key picture lies beyond
    // the probe's bounds (or that marks none) is read once more, decoding every picture.
    MpegInStreamInfo fromKeyPictures = info;
    const int32_t result = probeOnce(file, true, deadline, log, fromKeyPictures);
    const bool complete = result == MPEGIN_OK && fromKeyPictures.chroma_format != MPEGIN_CHROMA_UNKNOWN;
    if (complete || (result != MPEGIN_OK && result != MPEGIN_ERROR_UNREADABLE)) {
        info = fromKeyPictures;
        return result;
    }
    return probeOnce(file, false, deadline, log, info);
}

} // namespace qv::importer
