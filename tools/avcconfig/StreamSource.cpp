// SPDX-License-Identifier: MIT
// probe, and the --from option: picture settings read from a video file by the importer library.

#include "StreamSource.h"

#include "JsonReports.h"
#include "RecordValues.h"

#include "companions/CompanionLibraries.h"
#include "platform/DynamicLibrary.h"
#include "settings/FieldMeanings.h"
#include "settings/StreamPicture.h"

#include <cstdio>
#include <cstring>

namespace avcconfig {

namespace {

// Bounded by the array's size, so a name that fills the array without a terminating zero is still
// read within it.
std::string textOf(const char* text, std::size_t capacity) {
    return std::string(text, strnlen(text, capacity));
}

// The cast makes this a floating-point division: 30000 / 1001 gives about 29.97, where integers
// would give 29.
std::string rateOf(const MpegInStreamInfo& info) {
    return qv::settings::frameRateText(static_cast<double>(info.frame_rate_num) / info.frame_rate_den);
}

// What the record takes from the stream that may not be what the stream holds throughout.
void warnOfWhatIsTaken(const std::string& path, const MpegInStreamInfo& info) {
    // Tests for exactly 1, as the two probe outputs do, so other values of the field raise no
    // warning.
    if (info.frame_rate_varies == 1)
        std::fprintf(
            stderr,
            "avcconfig: warning: %s: the frame rate varies; %s is taken, the rate most of its frames "
            "keep\n",
            path.c_str(), rateOf(info).c_str());
    if (qv::settings::hasUnusualFrameRate(info))
        std::fprintf(stderr,
                     "avcconfig: warning: %s: %s is no broadcast or film frame rate (23.976, 24, 25, 29.97, "
                     "30, 50, 59.94, 60)\n",
                     path.c_str(), rateOf(info).c_str());
    // Both dimensions must be positive for a later size to count; the probe outputs apply the same
    // condition.
    if (info.later_width > 0 && info.later_height > 0)
        std::fprintf(
            stderr,
            "avcconfig: warning: %s: the picture size changes further on, to %d x %d; the first size, "
            "%d x %d, is taken\n",
            path.c_str(), info.later_width, info.later_height, info.width, info.height);
}

// probe --json: the keys the stream gives, then what it is, each member only where the stream tells it.
void printProbeJson(const std::string& path, const MpegInStreamInfo& info, const AVCEncoderSettings& picture,
                    const std::vector<std::string_view>& written, const std::string& codec,
                    const std::string& container) {
    JsonWriter document;
    document.beginObject().key("file").value(path).key("keys").beginObject();
    // The lookup is dereferenced unchecked, so each name in `written` must be a key that findKey
    // knows. The same holds for the text output in runProbe.
    for (std::string_view key : written)
        writeShownKey(document.key(key), picture, *findKey(key));
    document.endObject();
    if (!codec.empty())
        document.key("codec").value(codec);
    if (!container.empty())
        document.key("container").value(container);
    // Zero is a valid duration and is written, while a negative one means unknown and leaves the
    // member out. Milliseconds become seconds: 12345 gives 12.345.
    if (info.duration_ms >= 0)
        document.key("duration_seconds").value(double(info.duration_ms) / 1000.0);
    if (info.bit_rate > 0)
        document.key("bit_rate").value(int64_t(info.bit_rate));
    // Rotation and the variable-rate flag are written for every stream, unlike the text output,
    // which mentions them when they are set.
    document.key("rotation_degrees").value(int64_t(info.rotation));
    document.key("variable_frame_rate").value(info.frame_rate_varies == 1);
    if (info.later_width > 0 && info.later_height > 0)
        document.key("later_size")
            .beginObject()
            .key("width")
            .value(int64_t(info.later_width))
            .key("height")
            .value(int64_t(info.later_height))
            .endObject();
    printJsonLine(document.endObject());
}

} // namespace

std::optional<qv::companions::StreamReading> readStreamFile(const std::string& path) {
    // Looks for an importer already in the process first, then loads the library and looks again.
    // The second lookup, not the load call, decides whether it worked.
    auto importer = qv::companions::StreamImporter::fromLoadedLibrary();
    if (!importer) {
        qv::companions::loadImporterLibrary();
        importer = qv::companions::StreamImporter::fromLoadedLibrary();
    }
    if (!importer) {
        std::fprintf(stderr, "avcconfig: cannot load the importer library (qv_mfimport.%s or qv_mpegin.%s)\n",
                     qv::platform::kLibraryExtension, qv::platform::kLibraryExtension);
        return std::nullopt;
    }
    auto reading = importer->read(path);
    if (!reading.ok()) {
        std::fprintf(stderr, "avcconfig: %s: %s\n", path.c_str(), reading.reason().c_str());
        return std::nullopt;
    }
    // The warnings go to stderr before the reading is returned, so they do not mix with what probe
    // prints on stdout, JSON included.
    warnOfWhatIsTaken(path, reading.info);
    return reading;
}

bool hasPalRate(const MpegInStreamInfo& info) {
    // Without this test a rate of 0/0 would pass the comparison below, as 0 equals 25 * 0.
    if (info.frame_rate_den <= 0)
        return false;
    // Multiplying instead of dividing keeps the test exact: 25000/1000 matches because 25000 = 25
    // * 1000, while 30000/1001 matches neither rate. The 64-bit type leaves room for the products.
    const int64_t num = info.frame_rate_num, den = info.frame_rate_den;
    return num == 25 * den || num == 50 * den;
}

int runProbe(const CommandLine& line) {
    if (auto problem = line.expectPlain({"STREAM"}))
        return usageError("probe", *problem);
    // A failed read has already been reported on stderr, so the command just returns its exit
    // code.
    const auto stream = readStreamFile(line.plain()[0]);
    if (!stream)
        return kExitFailed;
    const MpegInStreamInfo& info = stream->info;
    AVCEncoderSettings picture{};
    // The record starts zeroed and takes just what the stream gives. `written` names those keys,
    // and printing no others keeps untouched zeros from looking like stream values.
    const auto written = qv::settings::takePicture(info, 0, picture).written;
    const std::string codec = textOf(info.codec, sizeof info.codec);
    const std::string container = textOf(info.container, sizeof info.container);
    if (line.has("--json")) {
        printProbeJson(line.plain()[0], info, picture, written, codec, container);
        return kExitOk;
    }
    for (std::string_view key : written)
        std::printf("%s\n", shownLine(picture, *findKey(key), line.has("--raw")).c_str());
    if (!codec.empty())
        std::printf("codec: %s\n", codec.c_str());
    if (!container.empty())
        std::printf("container: %s\n", container.c_str());
    // Split into whole seconds and a three-digit remainder, so 12345 ms prints as 12.345 and 5 ms
    // as 0.005.
    if (info.duration_ms >= 0)
        std::printf("duration: %lld.%03lld s\n", static_cast<long long>(info.duration_ms / 1000),
                    static_cast<long long>(info.duration_ms % 1000));
    if (info.bit_rate > 0)
        std::printf("bit rate: %lld bit/s\n", static_cast<long long>(info.bit_rate));
    if (info.rotation != 0)
        std::printf("rotation: %d\n", info.rotation);
    if (info.frame_rate_varies == 1)
        std::printf("variable frame rate: yes\n");
    if (info.later_width > 0 && info.later_height > 0)
        std::printf("size change: %d x %d, then %d x %d\n", info.width, info.height, info.later_width,
                    info.later_height);
    return kExitOk;
}

} // namespace avcconfig
