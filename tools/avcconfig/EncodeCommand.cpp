// SPDX-License-Identifier: MIT
// encode: a config file's settings coded into a stream by the encoder library, from a video file or the
// test pattern, and written by the media library.

#include "Commands.h"
#include "EncodeProgress.h"
#include "EncoderLibrary.h"
#include "FileChecks.h"
#include "FrameTiming.h"
#include "MediaLibrary.h"
#include "Module.h"
#include "PictureSources.h"

#include "companions/MessagePrinters.h"
#include "platform/StopRequest.h"
#include "platform/Terminal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace avcconfig {

namespace {

struct OutputKind {
    const char* suffix;
    int32_t container;
};

// The suffixes are in lower case because containerOf lowers the name before it compares. The order
// does not matter: a name ending in ".m2ts" does not end in ".ts", since the character before "ts"
// is a 2. A new suffix also belongs in kOutputSuffixes, the text of the usage error.
constexpr OutputKind kOutputKinds[] = {
    {".264", QV_MEDIA_CONTAINER_RAW}, {".h264", QV_MEDIA_CONTAINER_RAW}, {".mp4", QV_MEDIA_CONTAINER_MP4},
    {".mkv", QV_MEDIA_CONTAINER_MKV}, {".ts", QV_MEDIA_CONTAINER_TS},    {".m2ts", QV_MEDIA_CONTAINER_M2TS},
};
constexpr const char* kOutputSuffixes = ".264, .h264, .mp4, .mkv, .ts or .m2ts";

// The longest pattern: a day.
constexpr double kLongestPattern = 86400;

// Judges by the end of the name alone, whatever its case, so "Clip.MP4" gives the MP4 container.
// The file need not exist.
std::optional<int32_t> containerOf(const std::string& path) {
    std::string name = path;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const OutputKind& kind : kOutputKinds) {
        const std::string suffix = kind.suffix;
        // The name must be longer than the suffix: a bare ".mp4" is refused, "a.mp4" is taken.
        if (name.size() > suffix.size() && name.ends_with(suffix))
            return kind.container;
    }
    return std::nullopt;
}

std::optional<double> patternSeconds(const std::string& text) {
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // stod reads as far as it can, so the count of characters used is what refuses "5s". The
    // negated comparison also refuses NaN, which an ordinary "seconds <= 0" would let through, and
    // the upper limit refuses infinity.
    if (used != text.size() || !(seconds > 0) || seconds > kLongestPattern)
        return std::nullopt;
    return seconds;
}

// The format counts from 1 and the names from 0: a chroma format of 2 reads kNames[1], "4:2:0".
// Values outside 1 to 4 give "?" instead of reading past the table.
const char* chromaName(int32_t chromaFormat) {
    static constexpr const char* kNames[] = {"4:0:0", "4:2:0", "4:2:2", "4:4:4"};
    return chromaFormat >= 1 && chromaFormat <= 4 ? kNames[chromaFormat - 1] : "?";
}

// A frame lasts frame_duration ticks of time_base_num / time_base_den seconds, and the rate is the
// inverse. With a time base of 1001/60000 and a duration of 2 that is 60000 / 2002, about 29.97.
// The product is taken in double so that it cannot overflow an integer.
double frameRateOf(const QvEncPictureFormat& format) {
    return double(format.time_base_den) / (double(format.time_base_num) * double(format.frame_duration));
}

// The bit rate the record asks for, as the summary puts it.
std::string targetText(const AVCEncoderSettings& settings) {
    // Only modes 0 and 2 have a bit rate to aim at, and only mode 2 reads max_bit_rate. Every mode
    // other than 0, 1 and 2 is described as average quantizer.
    switch (settings.bit_rate_mode) {
    case 0:
        return "target " + bitRateText(settings.bit_rate) + " constant";
    case 2:
        return "target " + bitRateText(settings.bit_rate) + " average, " +
               bitRateText(settings.max_bit_rate) + " at most";
    case 1:
        return "no bit rate target (constant quantizer)";
    default:
        return "no bit rate target (average quantizer)";
    }
}

// Exactly one of input and a patternSeconds above 0 is set once readRequest has succeeded. Encode
// keeps a reference to the request, so it must outlive the encode.
struct EncodeRequest {
    std::string config;
    std::string out;
    int32_t container;
    std::optional<std::string> input;
    double patternSeconds = 0;
    bool quiet = false;
};

void printInputNote(const EncodeRequest& request, const QvMediaInputInfo& info,
                    const QvEncPictureFormat& format) {
    // Silent when the input already has the size and format of the encode. With both changes the
    // line ends like "scaled to 1280x720, converted to 4:2:0 at 8 bits"; the comma appears only
    // when scaling was named first.
    if (request.quiet || (!info.scales && !info.converts))
        return;
    std::printf("note: %s is %dx%d %s:", request.input->c_str(), info.width, info.height, info.pixel_format);
    if (info.scales)
        std::printf(" scaled to %dx%d", format.width, format.height);
    if (info.converts)
        std::printf("%s converted to %s at %d bits", info.scales ? "," : "", chromaName(format.chroma_format),
                    format.bit_depth);
    std::printf("\n");
}

// One encode, from the opened encoder to the finished file.
class Encode {
public:
    Encode(const EncodingFunctions& encoder, const MediaFunctions& media, QvEncoder* handle,
           const QvEncPictureFormat& format, const EncodeRequest& request, const AVCEncoderSettings& settings)
        : encoder_(encoder), media_(media), handle_(handle), format_(format), request_(request),
          settings_(settings) {}
    // Encode owns the encoder handle from its construction, so this runs however far the encode
    // came; output_ is still null when openOutput was not reached. The source goes after both,
    // since members are destroyed once this body is done.
    ~Encode() {
        media_.outputClose(output_);
        encoder_.close(handle_);
    }

    // Must succeed before run, which reads from source_ without testing it.
    bool openSource() {
        if (!request_.input) {
            // Rounds to the nearest whole frame: 2 seconds at 29.97 fps are 59.94, so 60 frames.
            // The minimum of 1 keeps a very short pattern, such as 0.001 seconds at 25 fps, from
            // having no picture.
            const auto frames =
                std::max<int64_t>(1, std::llround(request_.patternSeconds * frameRateOf(format_)));
            source_ = std::make_unique<PatternSource>(format_, frames);
            expectedFrames_ = frames;
            return true;
        }
        QvMediaInput* input = nullptr;
        QvMediaInputInfo info{};
        QvMediaError error{};
        if (media_.inputOpen(request_.input->c_str(), &format_, &input, &info, &error) != QV_MEDIA_OK) {
            std::fprintf(stderr, "avcconfig: %s: %s\n", request_.input->c_str(), error.text);
            return false;
        }
        source_ = std::make_unique<FileSource>(media_, input, *request_.input);
        // An input that does not tell its duration leaves expectedFrames_ at 0, and the progress
        // line then shows neither a total nor the time left. Otherwise 10000 ms at 25 fps give
        // 250. This is an estimate for display and does not end the encode.
        if (info.duration_ms > 0)
            expectedFrames_ = std::llround(double(info.duration_ms) / 1000 * frameRateOf(format_));
        printInputNote(request_, info, format_);
        return true;
    }

    bool openOutput() {
        const uint8_t* headers = nullptr;
        int32_t headersSize = 0;
        // The parameter sets come first because outputOpen takes them as an argument.
        if (encoder_.headers(handle_, &headers, &headersSize) != QV_ENC_OK) {
            std::fprintf(stderr, "avcconfig: the encoder gives no parameter sets\n");
            return false;
        }
        QvMediaError error{};
        if (media_.outputOpen(request_.out.c_str(), request_.container, &format_, headers, headersSize,
                              &output_, &error) != QV_MEDIA_OK) {
            std::fprintf(stderr, "avcconfig: %s: %s\n", request_.out.c_str(), error.text);
            return false;
        }
        return true;
    }

    // Encodes every picture, or those before a stop request; true when the file is complete.
    bool run() {
        // When quiet, or when stderr goes to a file or pipe, no line is drawn, but the counting
        // goes on because the summary needs it.
        const bool showProgress = !request_.quiet && qv::platform::isTerminal(stderr);
        EncodeProgress progress(frameRateOf(format_), expectedFrames_, showProgress ? stderr : nullptr);
        // The pointer is to a local of this call, so encodeAll, send and drain may be used only
        // from within run.
        progress_ = &progress;
        // A stop request makes encodeAll return true, so the flush still follows and the pictures
        // held in the encoder reach the file. After a failure the flush is skipped.
        const bool encoded = encodeAll() && flush();
        progress.clearLine();
        // What the encoder said while it coded (the check's and the substitutions' were printed at open).
        const auto& said = qv::companions::messageTexts();
        printEach(stderr, "error: ", said.errors);
        printEach(stderr, "warning: ", said.warnings);
        if (!encoded) {
            // Only check fills failedStep_. It is empty when reading a picture or writing a unit
            // failed; for a failed write, drain has already printed the reason.
            if (!failedStep_.empty())
                std::fprintf(stderr, "avcconfig: the encoder failed %s\n", failedStep_.c_str());
            return false;
        }
        // A file without a picture would be of no use.
        if (stopped_ && progress.picturesSent() == 0) {
            std::fprintf(stderr, "avcconfig: stopped before the first picture: nothing written\n");
            return false;
        }
        QvMediaError error{};
        // Reached only when all units were written. On the earlier returns the output is closed by
        // the destructor without being finished.
        if (media_.outputFinish(output_, &error) != QV_MEDIA_OK) {
            std::fprintf(stderr, "avcconfig: %s: %s\n", request_.out.c_str(), error.text);
            return false;
        }
        if (!request_.quiet)
            printSummary(progress);
        return true;
    }

private:
    bool encodeAll() {
        FrameTiming timing(format_.frame_duration);
        QvEncPicture picture{};
        int64_t end = 0; // where the picture read last stops showing
        for (;;) {
            // Looked at once for each picture read, so a stop falls between pictures and never
            // splits the repeats of one.
            if (qv::platform::stopRequested()) {
                stopped_ = true;
                return true;
            }
            int64_t duration = 0;
            const int32_t read = source_->next(picture, duration);
            // The last picture shows for as long as it lasts (a slide of a second fills a second).
            if (read == QV_MEDIA_END)
                return end == 0 || send(picture, timing, timing.finish(end));
            if (read != QV_MEDIA_OK)
                return false;
            // A picture of unknown duration sets end to 0, and the end of the input then adds no
            // slots for it. Otherwise end is kept for timing.finish, which needs it only after
            // next has reported the end; picture must still hold the last one then.
            end = duration > 0 ? picture.pts + duration : 0;
            if (!send(picture, timing, timing.place(picture.pts)))
                return false;
            progress_->redraw();
        }
    }

    // Sends the picture once for each slot.
    bool send(QvEncPicture picture, const FrameTiming& timing, FrameTiming::Slots slots) {
        // A count of 0 sends nothing, so the picture is left out. First 5 and count 2 send it
        // twice, with the times of slots 5 and 6. The picture is a copy, so changing its time
        // leaves the caller's as it was read.
        for (int64_t slot = slots.first; slot < slots.first + slots.count; ++slot) {
            picture.pts = timing.ptsOf(slot);
            if (!check(encoder_.send(handle_, &picture), "taking a picture"))
                return false;
            progress_->pictureSent();
            // Taking the output after each picture writes finished units as the encode goes,
            // instead of leaving them all to the flush.
            if (!drain())
                return false;
        }
        return true;
    }

    // A null picture tells the encoder that no more will come; the drain then collects what it
    // still held.
    bool flush() { return check(encoder_.send(handle_, nullptr), "flushing") && drain(); }

    // Writes every access unit the encoder has ready.
    bool drain() {
        for (;;) {
            QvEncAccessUnit unit{};
            const int32_t result = encoder_.receive(handle_, &unit);
            // Both results end the loop normally: the encoder wants another picture first, or it
            // has given its last unit.
            if (result == QV_ENC_AGAIN || result == QV_ENC_END)
                return true;
            if (!check(result, "coding"))
                return false;
            QvMediaError error{};
            if (media_.outputWrite(output_, &unit, &error) != QV_MEDIA_OK) {
                // Without this the message would start on the same terminal line as the progress
                // text.
                progress_->clearLine();
                std::fprintf(stderr, "avcconfig: %s: %s\n", request_.out.c_str(), error.text);
                return false;
            }
            // Counted only once written, so the summary's frames and bit rates describe what went
            // into the file.
            progress_->unitWritten(unit.size);
        }
    }

    // Notes the step that failed, for run to say once the encoder's own messages are out.
    bool check(int32_t result, const char* step) {
        if (result == QV_ENC_OK)
            return true;
        // The step is worded to complete run's sentence, as in "the encoder failed flushing
        // (result 5)".
        failedStep_ = std::string(step) + " (result " + std::to_string(result) + ")";
        return false;
    }

    // The frame count and the seconds of video come from the units written, the speed from the
    // pictures sent. Called after outputFinish has succeeded, so "written to" holds.
    void printSummary(const EncodeProgress& progress) const {
        const double taken = progress.secondsTaken();
        std::printf("%s %lld frames (%.2f s of video at %.3f fps) in %.1f s (%.1f fps)\n",
                    stopped_ ? "stopped after" : "encoded", static_cast<long long>(progress.unitsWritten()),
                    progress.secondsCoded(), frameRateOf(format_), taken,
                    taken > 0 ? double(progress.picturesSent()) / taken : 0.0);
        std::printf("bit rate: average %s, peak %s over one second; %s\n",
                    bitRateText(progress.averageBitRate()).c_str(),
                    bitRateText(progress.peakBitRate()).c_str(), targetText(settings_).c_str());
        std::printf("written to %s%s\n", request_.out.c_str(),
                    stopped_ ? " (stopped on request: it holds the pictures encoded until then)" : "");
    }

    // The function tables, request and settings are references and must outlive this object; the
    // picture format is a copy.
    const EncodingFunctions& encoder_;
    const MediaFunctions& media_;
    QvEncoder* handle_;
    QvEncPictureFormat format_;
    const EncodeRequest& request_;
    const AVCEncoderSettings& settings_;
    std::unique_ptr<PictureSource> source_;
    QvMediaOutput* output_ = nullptr;
    EncodeProgress* progress_ = nullptr;
    int64_t expectedFrames_ = 0;
    bool stopped_ = false;
    std::string failedStep_;
};

// Reads the command's arguments; a usage error has been printed when it gives nothing.
std::optional<EncodeRequest> readRequest(const CommandLine& line) {
    if (auto problem = line.expectPlain({"CONFIG"})) {
        usageError("encode", *problem);
        return std::nullopt;
    }
    EncodeRequest request;
    request.config = line.plain()[0];
    request.quiet = line.has("--quiet");
    const auto out = line.value("-o");
    if (!out) {
        usageError("encode", "-o OUT is missing");
        return std::nullopt;
    }
    request.out = *out;
    const auto container = containerOf(request.out);
    if (!container) {
        usageError("encode", "\"" + request.out + "\": OUT must end in " + kOutputSuffixes);
        return std::nullopt;
    }
    request.container = *container;
    request.input = line.value("--from");
    const auto pattern = line.value("--pattern");
    // Equal means both given or neither, and each is a usage error. The message tells them apart
    // by whether there is an input.
    if (request.input.has_value() == pattern.has_value()) {
        usageError("encode", request.input ? "--from and --pattern exclude each other"
                                           : "--from INPUT or --pattern SECONDS is missing");
        return std::nullopt;
    }
    if (pattern) {
        const auto seconds = patternSeconds(*pattern);
        if (!seconds) {
            usageError("encode", "--pattern takes a number of seconds above 0 and up to 86400, not \"" +
                                     *pattern + "\"");
            return std::nullopt;
        }
        request.patternSeconds = *seconds;
    }
    // Compared before the output is opened, while the input is still whole. A pattern has no file
    // to lose.
    if (request.input && sameFile(*request.input, request.out)) {
        usageError("encode", "OUT is INPUT: the input would be replaced");
        return std::nullopt;
    }
    return request;
}

} // namespace

int runEncode(const CommandLine& line) {
    const std::optional<EncodeRequest> request = readRequest(line);
    if (!request)
        return kExitUsage;
    // The checks stop at the first that fails, and they come before any library is loaded, so a
    // bad path costs no loading time.
    if (!passes(request->config, problemReadingFile(request->config)) ||
        (request->input && !passes(*request->input, problemReadingFile(*request->input))) ||
        !passes(request->out, problemWritingFile(request->out)))
        return kExitFailed;
    Module module;
    EncoderLibrary encoder;
    MediaLibrary media;
    if (!module.load() || !encoder.load())
        return kExitFailed;
    const EncodingFunctions* encoding = encoder.encoding();
    if (encoding == nullptr || !media.load())
        return kExitFailed;
    AVCEncoderSettings settings{};
    if (!module.loadSettings(request->config, settings))
        return kExitFailed;

    // From here a Ctrl-C stops the encode and keeps what it has written.
    qv::platform::catchStopRequests();
    QvEncoder* handle = nullptr;
    QvEncPictureFormat format{};
    CheckMessages messages;
    // The messages are printed before the result is looked at, so the reasons for a refusal stand
    // above the line that reports it, and warnings show even when the encoder opens.
    const int32_t opened = encoder.openEncoder(settings, 0, handle, format, messages);
    printEach(stderr, "error: ", messages.errors);
    printEach(stderr, "warning: ", messages.warnings);
    if (!request->quiet)
        printEach(stdout, "info: ", messages.informations);
    // Forgets the texts gathered so far. Otherwise run, which prints everything gathered, would
    // repeat those from the opening.
    qv::companions::clearMessageTexts();
    // No Encode exists yet to close the handle, so it is closed here. A null handle counts as a
    // failure even with an OK result.
    if (opened != QV_ENC_OK || handle == nullptr) {
        encoding->close(handle);
        std::fprintf(stderr, "avcconfig: %s: %s\n", request->config.c_str(),
                     opened == QV_ENC_UNAVAILABLE ? "this build of the encoder library cannot encode"
                     : opened == QV_ENC_REFUSED   ? "the encoder refuses these settings"
                                                  : "the encoder could not be opened");
        return kExitFailed;
    }
    // Declared after the module and the libraries, so it is destroyed before them and its
    // destructor can still call their functions.
    Encode encode(*encoding, media.functions(), handle, format, *request, settings);
    // The source is opened first, so an input that cannot be read fails before the output is
    // opened.
    if (!encode.openSource() || !encode.openOutput() || !encode.run())
        return kExitFailed;
    return kExitOk;
}

} // namespace avcconfig
