// check, new and presets: the encoder library's verdict and defaults, saved and loaded through the module.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "Module.h"
#include "StreamSource.h"

#include "settings/StreamPicture.h"

#include "settings/VideoTypes.h"

#include <cstdio>

namespace avcconfig {

namespace {

bool loadBoth(Module& module, EncoderLibrary& encoder) {
    return module.load() && encoder.load();
}

void printEach(const char* label, const std::string& messages) {
    size_t start = 0;
    while (start < messages.size()) {
        size_t end = messages.find('\n', start);
        if (end == std::string::npos)
            end = messages.size();
        std::printf("%s%.*s\n", label, int(end - start), messages.data() + start);
        start = end + 1;
    }
}

// The check's errors, warnings and informations, one a line; true when the record passes.
bool printVerdict(const EncoderLibrary& encoder, AVCEncoderSettings& settings) {
    CheckMessages messages;
    const bool passed = encoder.check(settings, messages);
    printEach("error: ", messages.errors);
    printEach("warning: ", messages.warnings);
    printEach("info: ", messages.informations);
    return passed;
}

} // namespace

int runCheck(const Arguments& arguments) {
    if (arguments.size() != 1)
        return usage();
    Module module;
    EncoderLibrary encoder;
    if (!loadBoth(module, encoder))
        return kExitFailed;
    AVCEncoderSettings settings{};
    if (!module.loadSettings(arguments[0], settings))
        return kExitFailed;
    return printVerdict(encoder, settings) ? kExitOk : kExitFailed;
}

int runNew(const Arguments& given) {
    Arguments arguments = given;
    std::optional<std::string> streamPath;
    if (!takeFromOption(arguments, streamPath))
        return usage();
    std::string path;
    std::string presetName;
    bool pal = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--pal")
            pal = true;
        else if (arguments[i] == "--preset" && i + 1 < arguments.size())
            presetName = arguments[++i];
        else if (path.empty() && arguments[i].rfind("--", 0) != 0)
            path = arguments[i];
        else
            return usage();
    }
    if (path.empty() || presetName.empty())
        return usage();
    const std::optional<int> videoType = videoTypeOf(presetName);
    if (!videoType)
        return kExitUsage;
    Module module;
    EncoderLibrary encoder;
    if (!loadBoth(module, encoder))
        return kExitFailed;
    std::optional<qv::companions::StreamReading> stream;
    if (streamPath) {
        stream = readStreamFile(*streamPath);
        if (!stream)
            return kExitFailed;
        pal = pal || hasPalRate(stream->info);
    }
    AVCEncoderSettings settings{};
    encoder.fillDefaults(settings, *videoType, pal);
    if (stream)
        qv::settings::takePicture(stream->info, 0, settings);
    if (module.saveFile()(&settings, path.c_str()) != QV_AVC_OK) {
        std::fprintf(stderr, "avcconfig: %s: could not be saved (the name must end in .cfg or .ini)\n",
                     path.c_str());
        return kExitFailed;
    }
    if (stream)
        printVerdict(encoder, settings);
    return kExitOk;
}

int runPresets(const Arguments& arguments) {
    if (!arguments.empty())
        return usage();
    for (const auto& type : qv::settings::kVideoTypes)
        std::printf("%-22.*s %d\n", int(type.name.size()), type.name.data(), type.id);
    return kExitOk;
}

} // namespace avcconfig
