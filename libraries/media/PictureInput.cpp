// SPDX-License-Identifier: MIT
#include "PictureInput.h"

#include "ContainerFile.h"
#include "PictureLayouts.h"
#include "ffmpeglog/FfmpegLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace qv::media {

namespace {

// The largest picture the decoders may set up (8192 × 4352, the largest any H.264 or HEVC level allows):
// a few bytes of a damaged file can claim far more.
constexpr const char* kMaxPixels = "35651584";

// `pts` in ticks of `from` as the nearest tick of `to`, a time half way between two ticks counting for
// the earlier one: of pictures at twice the frame rate, with a tick a frame, those on the ticks are the
// ones that take the frames.
int64_t nearestTick(int64_t pts, AVRational from, AVRational to) {
    // With ticks of 1/50 s going to 1/25 s, scale / unit is 25 / 50. A pts of 1 is 0.5 ticks:
    // nearest is 1, halves is exactly 1 and odd, so the result is 0. A pts of 2 gives 1, and 3
    // (1.5 ticks) gives 1 as well.
    const int64_t scale = int64_t(from.num) * to.den, unit = int64_t(from.den) * to.num;
    const int64_t nearest = av_rescale_rnd(pts, scale, unit, AV_ROUND_NEAR_INF); // ties away from 0
    // Twice the time, rounded down and up: when both agree the value is a whole number of half
    // ticks, and an odd one is a tie. Negative ties need no correction, since rounding away from
    // zero already picks the earlier tick.
    const int64_t halves = av_rescale_rnd(2 * pts, scale, unit, AV_ROUND_DOWN);
    const bool halfWay =
        pts > 0 && halves % 2 != 0 && halves == av_rescale_rnd(2 * pts, scale, unit, AV_ROUND_UP);
    return halfWay ? nearest - 1 : nearest;
}

// A null text, as av_get_pix_fmt_name returns for an unknown layout, becomes an empty string; a
// long one is cut to the capacity.
void copyText(char* target, std::size_t capacity, const char* text) {
    std::snprintf(target, capacity, "%s", text ? text : "");
}

} // namespace

// What one open input owns and remembers between reads. Pictures go from the container through
// packet and incoming into decoded, and through scaler into converted when they do not fit the
// target. The FFmpeg objects are raw pointers freed by the destructor, so open() can give up at
// any step and just drop the State.
struct PictureInput::State {
    ContainerFile container;
    AVCodecContext* decoder = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* decoded = av_frame_alloc(); // the picture given last
    // Receives from the decoder, so that decoded is replaced only when a new picture has really
    // arrived.
    AVFrame* incoming = av_frame_alloc();
    // Its buffer is allocated at the first conversion and reused, as the target size and layout
    // stay fixed.
    AVFrame* converted = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    int stream = -1;
    QvEncPictureFormat target{};
    AVPixelFormat targetLayout = AV_PIX_FMT_NONE;
    AVRational targetTimeBase{1, 1};
    // Both times are in the stream's own ticks, not the target's; AV_NOPTS_VALUE means no picture
    // has been given yet.
    int64_t firstPts = AV_NOPTS_VALUE;
    int64_t lastPts = AV_NOPTS_VALUE;
    bool drained = false; // the decoder has had the end of the stream

    // The free functions accept null, so a half-built State is fine. The container is a member and
    // goes after this body, once the decoder is gone.
    ~State() {
        av_packet_free(&packet);
        av_frame_free(&converted);
        av_frame_free(&incoming);
        av_frame_free(&decoded);
        sws_freeContext(scaler);
        avcodec_free_context(&decoder);
    }

    const AVStream* video() const { return container.format()->streams[stream]; }

    bool openDecoder(std::string& reason) {
        ffmpeglog::FfmpegLogCapture log;
        stream = container.firstVideoStream(reason);
        if (stream < 0)
            return false;
        const AVCodecParameters* parameters = video()->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (codec == nullptr) {
            reason = std::string("no decoder for its video (") + avcodec_get_name(parameters->codec_id) + ")";
            return false;
        }
        decoder = avcodec_alloc_context3(codec);
        if (decoder == nullptr || avcodec_parameters_to_context(decoder, parameters) < 0) {
            reason = "out of memory";
            return false;
        }
        decoder->thread_count = 0; // as many as the machine has
        // Tells the decoder which ticks the packets' times are in. Like thread_count, it has to be
        // set before avcodec_open2.
        decoder->pkt_timebase = video()->time_base;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "max_pixels", kMaxPixels, 0);
        const int result = avcodec_open2(decoder, codec, &options);
        // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed
        // whether or not opening worked.
        av_dict_free(&options);
        if (result < 0) {
            reason = "its video cannot be decoded: " + log.reasonFor(result);
            return false;
        }
        return true;
    }

    void describe(QvMediaInputInfo& info) const {
        const AVStream* shown = video();
        const AVCodecParameters* parameters = shown->codecpar;
        // Zeroed first, so a frame rate that the stream does not tell stays 0/0.
        std::memset(&info, 0, sizeof info);
        info.width = parameters->width;
        info.height = parameters->height;
        const auto layout = static_cast<AVPixelFormat>(parameters->format);
        copyText(info.pixel_format, sizeof info.pixel_format, av_get_pix_fmt_name(layout));
        copyText(info.codec, sizeof info.codec, avcodec_get_name(parameters->codec_id));
        // The average rate is preferred; r_frame_rate, FFmpeg's guess at the base rate, serves
        // when there is no average.
        const AVRational rate = shown->avg_frame_rate.num > 0 ? shown->avg_frame_rate : shown->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) {
            info.frame_rate_num = rate.num;
            info.frame_rate_den = rate.den;
        }
        info.duration_ms = container.durationMs();
        // These two come from the stream's parameters, as a forecast for the caller. read()
        // decides anew from each decoded picture, whose size or layout may differ.
        info.scales = parameters->width != target.width || parameters->height != target.height;
        info.converts = layout != targetLayout;
    }

    // The decoder's next picture into `decoded`: 0, AVERROR_EOF after the last, or another error. The
    // picture before stays until there is a new one.
    int decodeNext() {
        // The decoder is asked for a picture before it is fed, because one packet may yield
        // several pictures or none. EAGAIN is the only answer that leads to reading another
        // packet.
        for (;;) {
            const int received = avcodec_receive_frame(decoder, incoming);
            if (received == 0) {
                // av_frame_move_ref expects an empty target, so the old picture is let go first.
                av_frame_unref(decoded);
                av_frame_move_ref(decoded, incoming);
            }
            if (received != AVERROR(EAGAIN))
                return received;
            if (drained)
                return AVERROR_EOF;
            const int readResult = av_read_frame(container.format(), packet);
            if (readResult == AVERROR_EOF) {
                drained = true;
                // A null packet puts the decoder into draining: the pictures it still holds back
                // come out in the next rounds, followed by AVERROR_EOF.
                avcodec_send_packet(decoder, nullptr);
                continue;
            }
            if (readResult < 0)
                return readResult;
            if (packet->stream_index == stream) {
                const int sent = avcodec_send_packet(decoder, packet);
                // A damaged packet costs its picture, as in any player; the stream goes on.
                if (sent < 0 && sent != AVERROR_INVALIDDATA && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    return sent;
                }
            }
            // Reached for packets of other streams too, which are dropped here; without this, each
            // packet's data would leak at the next av_read_frame.
            av_packet_unref(packet);
        }
    }

    // The decoded picture's time in the target's ticks from the first picture (a picture without one
    // follows the one before), and how long it lasts: as its packet says, else as long as the one before.
    int64_t presentationTime(int64_t& duration) {
        int64_t pts = decoded->best_effort_timestamp;
        const AVRational source = video()->time_base;
        // One target frame is added in stream ticks: with a frame_duration of 1 at 1/25 s and a
        // stream at 1/90000 s, that is 3600. If the very first picture has no time, it counts as
        // 0.
        if (pts == AV_NOPTS_VALUE) {
            pts = lastPts == AV_NOPTS_VALUE
                      ? 0
                      : lastPts + av_rescale_q(target.frame_duration, targetTimeBase, source);
        }
        if (firstPts == AV_NOPTS_VALUE)
            firstPts = pts;
        const int64_t lasted = decoded->pkt_duration > 0                    ? decoded->pkt_duration
                               : lastPts != AV_NOPTS_VALUE && pts > lastPts ? pts - lastPts
                                                                            : 0;
        // Set only now, as the gap above is measured from the previous picture.
        lastPts = pts;
        // Both ends rounded alike, so that the durations add up to the times.
        const int64_t start = nearestTick(pts - firstPts, source, targetTimeBase);
        // Pictures of 33 ms at 1/25 s start at 0, 33, 66 and 99 ms, which is 0, 1, 2 and 2 ticks,
        // so the first three last 1, 1 and 0. Rounding each 33 ms alone would give 1 every time,
        // adding up to 3 instead of 2.
        duration = lasted > 0 ? nearestTick(pts - firstPts + lasted, source, targetTimeBase) - start : 0;
        return start;
    }

    bool convert(std::string& reason) {
        // Keeps the scaler while the picture's size and layout stay the same and replaces it when
        // they change in mid-stream. The old one is freed inside the call, so the result must go
        // back into scaler even when it is null.
        scaler = sws_getCachedContext(scaler, decoded->width, decoded->height,
                                      static_cast<AVPixelFormat>(decoded->format), target.width,
                                      target.height, targetLayout, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (scaler == nullptr) {
            const char* layout = av_get_pix_fmt_name(static_cast<AVPixelFormat>(decoded->format));
            reason = std::string("its pictures (") + (layout ? layout : "unknown") + ") cannot be converted";
            return false;
        }
        if (converted->data[0] == nullptr) {
            converted->format = targetLayout;
            converted->width = target.width;
            converted->height = target.height;
            if (av_frame_get_buffer(converted, 0) < 0) {
                reason = "out of memory";
                return false;
            }
        }
        sws_scale(scaler, decoded->data, decoded->linesize, 0, decoded->height, converted->data,
                  converted->linesize);
        return true;
    }
};

PictureInput::PictureInput(std::unique_ptr<State> state) : state_(std::move(state)) {}

PictureInput::~PictureInput() = default;

std::unique_ptr<PictureInput> PictureInput::open(const std::string& path, const QvEncPictureFormat& format,
                                                 QvMediaInputInfo& info, std::string& reason) {
    auto state = std::make_unique<State>();
    state->target = format;
    state->targetLayout = layoutOf(format);
    // Checked before the file is touched. The time base and frame duration must be positive
    // because presentationTime scales and divides by them.
    if (state->targetLayout == AV_PIX_FMT_NONE || format.width <= 0 || format.height <= 0 ||
        format.time_base_num <= 0 || format.time_base_den <= 0 || format.frame_duration <= 0) {
        reason = "the encoder's picture format is not one this library converts to";
        return nullptr;
    }
    state->targetTimeBase = AVRational{format.time_base_num, format.time_base_den};
    if (!state->decoded || !state->incoming || !state->converted || !state->packet) {
        reason = "out of memory";
        return nullptr;
    }
    if (!state->container.open(path, reason))
        return nullptr;
    if (!state->openDecoder(reason))
        return nullptr;
    // Comes last, so info is filled only when opening has succeeded.
    state->describe(info);
    return std::unique_ptr<PictureInput>(new PictureInput(std::move(state)));
}

int32_t PictureInput::read(QvEncPicture& picture, int64_t& duration, std::string& reason) {
    State& state = *state_;
    ffmpeglog::FfmpegLogCapture log;
    const int result = state.decodeNext();
    // The end is a result of its own and sets no reason.
    if (result == AVERROR_EOF)
        return QV_MEDIA_END;
    if (result < 0) {
        reason = "reading the video failed: " + log.reasonFor(result);
        return QV_MEDIA_FAILED;
    }
    // Cleared so that planes the target does not have stay null with a stride of 0.
    picture = QvEncPicture{};
    // Has to run once for each decoded picture and before any conversion can fail, since it moves
    // lastPts on for the next one.
    picture.pts = state.presentationTime(duration);
    // A picture that already matches is given without a copy; otherwise it is scaled and converted
    // into the shared buffer.
    const bool asItIs = state.decoded->format == state.targetLayout &&
                        state.decoded->width == state.target.width &&
                        state.decoded->height == state.target.height;
    if (!asItIs && !state.convert(reason))
        return QV_MEDIA_FAILED;
    const AVFrame* source = asItIs ? state.decoded : state.converted;
    for (int plane = 0; plane < state.target.planes && plane < 3; ++plane) {
        // The caller gets pointers into frames this object owns, not a copy. They hold until the
        // next picture is read or the input is closed, and strides may be wider than the picture.
        picture.plane[plane] = source->data[plane];
        picture.stride[plane] = source->linesize[plane];
    }
    return QV_MEDIA_OK;
}

} // namespace qv::media
