// probe, and the --from option: picture settings read from a video file by the importer library.

#include "StreamSource.h"

#include "RecordValues.h"

#include "companions/CompanionLibraries.h"
#include "platform/DynamicLibrary.h"
#include "settings/StreamPicture.h"

#include <cstdio>
#include <cstring>

namespace avcconfig {

namespace {

// strnlen stops at the array's end, so a text that fills the whole array without a terminating
// zero is still read within bounds.
std::string textOf(const char* text, std::size_t capacity) {
    return std::string(text, strnlen(text, capacity));
}

} // namespace

// Asks for an importer that is already loaded first, and loads the library only when there is
// none. The second request after loading is what tells success from failure, as the load call's
// own result is not used.
std::optional<qv::companions::StreamReading> readStreamFile(const std::string& path) {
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
    return reading;
}

// Compares by cross-multiplying, which avoids rounding: 50/2 matches because 50 equals 25 * 2,
// while 30000/1001 equals neither 25025 nor 50050. The values are widened to 64 bits so the
// products cannot overflow. Without the test of the denominator, 0/0 would count as a match.
bool hasPalRate(const MpegInStreamInfo& info) {
    if (info.frame_rate_den <= 0)
        return false;
    const int64_t num = info.frame_rate_num, den = info.frame_rate_den;
    return num == 25 * den || num == 50 * den;
}

int runProbe(const CommandLine& line) {
    if (auto problem = line.expectPlain({"STREAM"}))
        return usageError("probe", *problem);
    const auto stream = readStreamFile(line.plain()[0]);
    if (!stream)
        return kExitFailed;
    const MpegInStreamInfo& info = stream->info;
    AVCEncoderSettings picture{};
    // Only the keys that takePicture reports as written are shown, since the rest of the record is
    // just zeros. Each must be a row of the key table for findKey to return it.
    for (std::string_view key : qv::settings::takePicture(info, 0, picture).written)
        std::printf("%s\n", shownLine(picture, *findKey(key), line.has("--raw")).c_str());
    const std::string codec = textOf(info.codec, sizeof info.codec);
    const std::string container = textOf(info.container, sizeof info.container);
    if (!codec.empty())
        std::printf("codec: %s\n", codec.c_str());
    if (!container.empty())
        std::printf("container: %s\n", container.c_str());
    // A negative duration is left out, but zero is printed. The remainder is padded to three
    // digits, so 61005 ms reads 61.005 s.
    if (info.duration_ms >= 0)
        std::printf("duration: %lld.%03lld s\n", static_cast<long long>(info.duration_ms / 1000),
                    static_cast<long long>(info.duration_ms % 1000));
    if (info.bit_rate > 0)
        std::printf("bit rate: %lld bit/s\n", static_cast<long long>(info.bit_rate));
    return kExitOk;
}

} // namespace avcconfig
