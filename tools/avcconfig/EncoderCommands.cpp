// SPDX-License-Identifier: MIT
// check, new and presets: the encoder library's verdict and defaults, saved and loaded through the module.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "FileChecks.h"
#include "FileJobs.h"
#include "FileWarnings.h"
#include "JsonReports.h"
#include "Module.h"
#include "NameLookup.h"
#include "SavedCheck.h"
#include "StreamSource.h"
#include "TakeStream.h"

#include "companions/PresetDescription.h"
#include "settings/VideoTypes.h"

#include <cstdio>

namespace avcconfig {

// Carries out three commands over the encoder library, each turning bad arguments into a usage
// error before a library is loaded. The check loads each named file into a record of its own
// through the module and renders the verdict as text or JSON. The creating command goes the other
// way: it fills a record from a preset and an optional stream, saves it, and only then checks it.
// The listing needs no module and carries on even when the encoder library does not load.
int runCheck(const CommandLine& line) {
    unsigned jobs = 1;
    if (auto problem = line.expectPlain({"FILE"}, true))
        return usageError("check", *problem);
    if (auto problem = parseJobs(line, jobs))
        return usageError("check", *problem);
    Module module;
    EncoderLibrary encoder;
    if (!module.load() || !encoder.load())
        return kExitFailed;
    const bool json = line.has("--json");
    // The callback may run on several threads at once: `module` and `encoder` are loaded
    // beforehand and shared by reference, while the record, messages and report belong to one
    // call. JSON output takes no headings, since each document names its file.
    return runForEachFile(line.plain(), jobs, !json, [&](const std::string& path) {
        FileReport report;
        auto settings = loadForReport(module, path, json, report);
        if (!settings)
            return report;
        CheckMessages messages;
        const bool passed = encoder.check(*settings, messages);
        report.status = passed ? kExitOk : kExitFailed;
        if (!json) {
            report.out = checkText(messages, passed);
            return report;
        }
        JsonWriter document;
        document.beginObject().key("file").value(path);
        writeCheckMembers(document, messages, passed);
        report.out = document.endObject().text() + "\n";
        return report;
    });
}

int runNew(const CommandLine& line) {
    if (auto problem = line.expectPlain({"FILE"}))
        return usageError("new", *problem);
    const std::optional<std::string> presetName = line.value("--preset");
    if (!presetName)
        return usageError("new", "--preset NAME is missing");
    const std::optional<int> videoType = videoTypeOf(*presetName);
    if (!videoType)
        return usageError("new", presetProblem(*presetName));
    const std::string& path = line.plain()[0];
    // Tested before the libraries load and long before the save, so a refused path ends the
    // command with nothing written.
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
        // Either --pal or the stream's rate selects the PAL variant, so the stream has to be read
        // before the defaults are filled.
        pal = pal || hasPalRate(stream->info);
    }
    AVCEncoderSettings settings{};
    encoder.fillDefaults(settings, *videoType, pal);
    // The stream's values go on top of the defaults; in the other order fillDefaults would replace
    // the record and lose them.
    if (stream)
        takeStream(stream->info, &encoder, settings);
    if (module.saveFile()(&settings, path.c_str()) != QV_AVC_OK) {
        reportFailedSave(path);
        return kExitFailed;
    }
    return checkSavedSettings(encoder, settings);
}

int runPresets(const CommandLine& line) {
    if (auto problem = line.expectPlain({}))
        return usageError("presets", *problem);
    EncoderLibrary encoder;
    const bool described = encoder.load(); // without the library the names and ids still help
    const bool json = line.has("--json");
    JsonWriter document;
    document.beginObject().key("presets").beginArray();
    for (const auto& type : qv::settings::kVideoTypes) {
        const std::string description =
            described ? qv::companions::describePreset(type.id, qv::companions::untranslated) : "";
        if (json) {
            document.beginObject().key("name").value(type.name).key("video_type").value(type.id);
            // Without the library the member is left out, so a reader of the JSON can tell a
            // missing description from an empty one.
            if (described)
                document.key("description").value(description);
            document.endObject();
            continue;
        }
        // The name is printed by its length as the precision, so it needs no terminating null, and
        // is padded to 22 columns.
        std::printf("%-22.*s %2d%s%s\n", int(type.name.size()), type.name.data(), type.id,
                    description.empty() ? "" : "  ", description.c_str());
    }
    if (json)
        printJsonLine(document.endArray().endObject());
    return kExitOk;
}

} // namespace avcconfig
