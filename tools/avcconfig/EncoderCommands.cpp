// check, new and presets: the encoder library's verdict and defaults, saved and loaded through the module.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "FileChecks.h"
#include "FileWarnings.h"
#include "Module.h"
#include "StreamSource.h"
#include "TakeStream.h"

#include "companions/PresetDescription.h"
#include "settings/VideoTypes.h"

#include <cstdio>

namespace avcconfig {

int runCheck(const CommandLine& line) {
    if (auto problem = line.expectPlain({"FILE"}))
        return usageError("check", *problem);
    if (!passes(line.plain()[0], problemReadingFile(line.plain()[0])))
        return kExitFailed;
    printFileWarnings(line.plain()[0]);
    Module module;
    EncoderLibrary encoder;
    if (!module.load() || !encoder.load())
        return kExitFailed;
    AVCEncoderSettings settings{};
    if (!module.loadSettings(line.plain()[0], settings))
        return kExitFailed;
    return printCheck(encoder, settings) ? kExitOk : kExitFailed;
}

int runNew(const CommandLine& line) {
    if (auto problem = line.expectPlain({"FILE"}))
        return usageError("new", *problem);
    const std::optional<std::string> presetName = line.value("--preset");
    if (!presetName)
        return usageError("new", "--preset NAME is missing");
    const std::optional<int> videoType = videoTypeOf(*presetName);
    if (!videoType)
        return usageError("new", "unknown preset \"" + *presetName + "\" (avcconfig presets lists them)");
    const std::string& path = line.plain()[0];
    if (!passes(path, problemMakingFile(path, line.has("--force"))))
        return kExitFailed;
    Module module;
    EncoderLibrary encoder;
    if (!module.load() || !encoder.load())
        return kExitFailed;
    bool pal = line.has("--pal");
    std::optional<qv::companions::StreamReading> stream;
    if (const auto streamPath = line.value("--from")) {
        stream = readStreamFile(*streamPath);
        if (!stream)
            return kExitFailed;
        pal = pal || hasPalRate(stream->info);
    }
    AVCEncoderSettings settings{};
    encoder.fillDefaults(settings, *videoType, pal);
    if (stream)
        takeStream(stream->info, &encoder, settings);
    if (module.saveFile()(&settings, path.c_str()) != QV_AVC_OK) {
        reportFailedSave(path);
        return kExitFailed;
    }
    if (stream)
        printCheck(encoder, settings);
    return kExitOk;
}

int runPresets(const CommandLine& line) {
    if (auto problem = line.expectPlain({}))
        return usageError("presets", *problem);
    EncoderLibrary encoder;
    const bool described = encoder.load(); // without the library the names and ids still help
    for (const auto& type : qv::settings::kVideoTypes) {
        const std::string description =
            described ? qv::companions::describePreset(type.id, qv::companions::untranslated) : "";
        std::printf("%-22.*s %2d%s%s\n", int(type.name.size()), type.name.data(), type.id,
                    description.empty() ? "" : "  ", description.c_str());
    }
    return kExitOk;
}

} // namespace avcconfig
