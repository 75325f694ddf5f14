// SPDX-License-Identifier: MIT
#include "StreamProbe.h"

#include "StreamInfoText.h"
#include "ffmpeglog/FfmpegLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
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
// The packets whose durations tell a variable frame rate, and whose key pictures a change of size: ten
// seconds at 30 frames a second, or a few seconds of HD at broadcast rates, whichever ends first.
constexpr std::size_t kRatePackets = 300;
constexpr int64_t kRatePacketBytes = 8 << 20;
constexpr int64_t kLongestPictureSeconds = 60;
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
std::string failureDetail(const ffmpeglog::FfmpegLogCapture& log, int status) {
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

struct CodecDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// The first picture size other than the stream's own among its key pictures, where alone a stream can
// start anew with another size; the others are not decoded. Each picture's own size, as the decoder
// gives it, whatever the headers of the container said. The demuxer's parser reads every picture's
// sequence headers as it splits the stream, so a key picture is decoded only when the parser gives a
// size other than the stream's (or none), or the packet brings new parameters: decoding every key
// picture cost more than all the rest of a probe.
class SizeWatch {
public:
    explicit SizeWatch(const AVCodecParameters& parameters)
        : width_(parameters.width), height_(parameters.height) {
        const AVCodec* decoder = avcodec_find_decoder(parameters.codec_id);
        codec_.reset(decoder != nullptr ? avcodec_alloc_context3(decoder) : nullptr);
        frame_.reset(av_frame_alloc());
        if (codec_ == nullptr || frame_ == nullptr ||
            avcodec_parameters_to_context(codec_.get(), &parameters) < 0) {
            codec_.reset();
            return;
        }
        AVDictionary* options = nullptr;
        av_dict_set(&options, "threads", "1", 0);
        av_dict_set(&options, "max_pixels", kMaxPixels, 0);
        codec_->skip_frame = AVDISCARD_NONKEY;
        if (avcodec_open2(codec_.get(), decoder, &options) < 0)
            codec_.reset();
        av_dict_free(&options);
    }

    // `parser` is the stream's, as it stands once `packet` is read: it may have read further pictures
    // already, never fewer.
    void look(const AVPacket* packet, const AVCodecParserContext* parser) {
        if (codec_ == nullptr || laterWidth != 0 ||
            (packet != nullptr &&
             ((packet->flags & AV_PKT_FLAG_KEY) == 0 || !mayChangeSize(*packet, parser))))
            return;
        if (avcodec_send_packet(codec_.get(), packet) < 0)
            return;
        while (avcodec_receive_frame(codec_.get(), frame_.get()) >= 0) {
            if (laterWidth == 0 && frame_->width > 0 && frame_->height > 0 &&
                (frame_->width != width_ || frame_->height != height_)) {
                laterWidth = frame_->width;
                laterHeight = frame_->height;
            }
            av_frame_unref(frame_.get());
        }
    }

    int32_t laterWidth = 0;
    int32_t laterHeight = 0;

private:
    bool mayChangeSize(const AVPacket& packet, const AVCodecParserContext* parser) const {
        if (av_packet_get_side_data(&packet, AV_PKT_DATA_NEW_EXTRADATA, nullptr) != nullptr ||
            av_packet_get_side_data(&packet, AV_PKT_DATA_PARAM_CHANGE, nullptr) != nullptr)
            return true;
        return parser == nullptr || parser->width <= 0 || parser->height <= 0 || parser->width != width_ ||
               parser->height != height_;
    }

    int width_;
    int height_;
    std::unique_ptr<AVCodecContext, CodecDeleter> codec_;
    std::unique_ptr<AVFrame, FrameDeleter> frame_;
};

// What the packets after the stream's headers show: their durations in the stream's time base, in
// order, and a picture size other than the stream's own.
struct PacketFacts {
    std::vector<int64_t> durations;
    int32_t laterWidth = 0;
    int32_t laterHeight = 0;
};

PacketFacts readPackets(AVFormatContext& format, const AVStream& stream) {
    PacketFacts facts;
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    if (packet == nullptr)
        return facts;
    SizeWatch sizes(*stream.codecpar);
    // No picture lasts a minute: a longer duration is damage, and would overflow the sums made of them.
    const AVRational base = stream.time_base;
    const int64_t longest = base.num > 0 && base.den > 0 ? kLongestPictureSeconds * base.den / base.num : 0;
    int64_t bytes = 0;
    for (std::size_t read = 0;
         read < kRatePackets && bytes < kRatePacketBytes && av_read_frame(&format, packet.get()) >= 0;) {
        if (packet->stream_index == stream.index) {
            ++read;
            bytes += packet->size;
            if (packet->duration > 0 && packet->duration <= longest)
                facts.durations.push_back(packet->duration);
            sizes.look(packet.get(), av_stream_get_parser(&stream));
        }
        av_packet_unref(packet.get());
    }
    sizes.look(nullptr, nullptr); // the pictures the decoder still holds
    facts.laterWidth = sizes.laterWidth;
    facts.laterHeight = sizes.laterHeight;
    return facts;
}

// Film coded at 23.976 pictures a second with repeated fields (soft 3:2 pulldown) plays at 29.97: every
// other picture lasts three fields instead of two, which the parsers put into the packets' durations. A
// few packets tell; the film's rate is four fifths of the rate of the two-field pictures. True when some
// pictures repeat a field and all others last two fields: repeats, which are no variable rate.
bool takePulldown(const AVStream& stream, std::span<const int64_t> durations, MpegInStreamInfo& info) {
    info.pulldown = MPEGIN_PULLDOWN_NONE;
    if (durations.size() < 4)
        return false;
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
        return false;
    const auto pictures = static_cast<int64_t>(durations.size());
    const int64_t threeFields = std::count_if(durations.begin(), durations.end(), lastsThreeFields);
    if (std::llabs(2 * threeFields - pictures) > 2) {
        // Repeats in another cadence (24 fps film on 625 lines repeats a field every twelfth picture)
        // are no pulldown the record can name: the pictures play at the rate of the two-field ones.
        av_reduce(&info.frame_rate_num, &info.frame_rate_den, stream.time_base.den,
                  twoFields * stream.time_base.num, INT32_MAX);
        return true;
    }
    // 3:2: every other picture lasts three fields, so four film pictures take the time of five.
    info.pulldown = MPEGIN_PULLDOWN_3_2;
    av_reduce(&info.frame_rate_num, &info.frame_rate_den, int64_t{stream.time_base.den} * 4,
              twoFields * stream.time_base.num * 5, INT32_MAX);
    info.scan = MPEGIN_SCAN_PROGRESSIVE;
    info.field_order = MPEGIN_FIELDS_UNKNOWN;
    return true;
}

// Broadcast and film rates, which a rate near one of them is taken to be.
constexpr AVRational kNominalRates[] = {{24000, 1001}, {24, 1}, {25, 1},       {30000, 1001},
                                        {30, 1},       {50, 1}, {60000, 1001}, {60, 1}};
// How near, relatively: the rounding of a coarse time base, not the next rate (23.976 and 24 lie 0.1%
// apart).
constexpr double kNominalTolerance = 0.0002;

// Frames that last for differing times (a phone's clip that slows down in the dark, or pieces of
// different rates put together): the frame rate is the one most of the frames keep, not their average.
// Durations within a percent of each other count as one rate, and a few odd ones (the last frame's
// duration is often a guess) are no variable rate.
void takeVariableRate(const AVStream& stream, std::span<const int64_t> durations, MpegInStreamInfo& info) {
    if (durations.size() < 8)
        return;
    const auto near = [](int64_t a, int64_t b) { return std::llabs(a - b) <= std::max<int64_t>(1, b / 100); };
    std::size_t keptBy = 0;
    int64_t kept = 0;
    for (const int64_t candidate : durations) {
        const auto count = static_cast<std::size_t>(std::count_if(
            durations.begin(), durations.end(), [&](int64_t duration) { return near(duration, candidate); }));
        if (count > keptBy || (count == keptBy && candidate < kept)) {
            keptBy = count;
            kept = candidate;
        }
    }
    const std::size_t others = durations.size() - keptBy;
    if (others < 3 || others * 20 < durations.size())
        return;
    info.frame_rate_varies = 1;
    int64_t total = 0;
    for (const int64_t duration : durations)
        if (near(duration, kept))
            total += duration;
    const double rate =
        double(stream.time_base.den) * double(keptBy) / (double(total) * stream.time_base.num);
    for (const AVRational nominal : kNominalRates) {
        if (std::fabs(rate / av_q2d(nominal) - 1) <= kNominalTolerance) {
            info.frame_rate_num = nominal.num;
            info.frame_rate_den = nominal.den;
            return;
        }
    }
    av_reduce(&info.frame_rate_num, &info.frame_rate_den, int64_t{stream.time_base.den} * int64_t(keptBy),
              total * stream.time_base.num, 1001000);
}

// The turn a display matrix gives the picture, in whole degrees clockwise; a quarter turn swaps the
// displayed picture's sides and the shape of its samples.
void takeRotation(const AVStream& stream, MpegInStreamInfo& info) {
    std::size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix == nullptr || size < 9 * sizeof(int32_t))
        return;
    // The matrix's angle is counterclockwise.
    const double counterclockwise = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (!std::isfinite(counterclockwise))
        return;
    const long turn = ((-std::lround(counterclockwise)) % 360 + 360) % 360;
    info.rotation = static_cast<int32_t>(turn);
    if (turn == 90 || turn == 270) {
        std::swap(info.width, info.height);
        std::swap(info.sar_width, info.sar_height);
        std::swap(info.later_width, info.later_height);
    }
}

// One pass over the start of the file. With `keyPicturesOnly` the decoder skips every other picture.
int32_t probeOnce(const platform::ReadOnlyFile& file, bool keyPicturesOnly, Deadline& deadline,
                  const ffmpeglog::FfmpegLogCapture& log, MpegInStreamInfo& info) {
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
    const PacketFacts packets = readPackets(*format, *stream);
    const std::span<const int64_t> durations(packets.durations);
    if (!takePulldown(*stream, durations.first(std::min(durations.size(), kPulldownPackets)), info))
        takeVariableRate(*stream, durations, info);
    info.later_width = packets.laterWidth;
    info.later_height = packets.laterHeight;
    takeRotation(*stream, info);
    if (deadline.passed)
        return failure(info, MPEGIN_ERROR_INTERRUPTED, kTooLong, "");
    return MPEGIN_OK;
}

} // namespace

int32_t probeStream(const platform::ReadOnlyFile& file, MpegInStreamInfo& info) {
    ffmpeglog::FfmpegLogCapture log;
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
