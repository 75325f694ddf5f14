// SPDX-License-Identifier: MIT
// info, show and set: the module's information and config files, through the module's entry points.

#include "Commands.h"
#include "FileChecks.h"
#include "FileJobs.h"
#include "FileWarnings.h"
#include "JsonReports.h"
#include "Module.h"
#include "ModuleInfo.h"
#include "NameLookup.h"
#include "RecordValues.h"
#include "SavedCheck.h"
#include "StreamSource.h"
#include "TakeStream.h"

#include "platform/FileLock.h"
#include "settings/FrameTiming.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace avcconfig {

int runInfo(const CommandLine& line) {
    if (auto problem = line.expectPlain({}))
        return usageError("info", *problem);
    Module module;
    if (!module.load())
        return kExitFailed;
    const bool json = line.has("--json");
    JsonWriter document;
    document.beginObject().key("items").beginArray();
    for (const auto& info : infoItems()) {
        const auto value = readInfoItem(module, info);
        if (!value)
            return kExitFailed;
        if (json) {
            document.beginObject().key("item").value(uint64_t(info.item)).key("label").value(info.label);
            if (info.isText)
                document.key("value").value(value->text);
            else
                document.key("value").value(uint64_t(value->number));
            document.endObject();
            continue;
        }
        const std::string label = std::string(info.label) + " (item " + std::to_string(info.item) + ")";
        std::printf("%-21s %s\n", label.c_str(), value->text.c_str());
    }
    if (json)
        printJsonLine(document.endArray().endObject());
    return kExitOk;
}

int runShow(const CommandLine& line) {
    unsigned jobs = 1;
    if (auto problem = line.expectPlain({"FILE"}, true))
        return usageError("show", *problem);
    if (auto problem = parseJobs(line, jobs))
        return usageError("show", *problem);
    Module module;
    if (!module.load())
        return kExitFailed;
    const bool raw = line.has("--raw");
    const bool json = line.has("--json");
    return runForEachFile(line.plain(), jobs, !json, [&](const std::string& path) {
        FileReport report;
        const auto settings = loadForReport(module, path, json, report);
        if (!settings)
            return report;
        if (json) {
            JsonWriter document;
            document.beginObject().key("file").value(path).key("keys").beginObject();
            for (const auto& key : qv::settings::settingsKeys())
                writeShownKey(document.key(key.key), *settings, key);
            report.out = document.endObject().endObject().text() + "\n";
            return report;
        }
        for (const auto& key : qv::settings::settingsKeys())
            report.out += shownLine(*settings, key, raw) + "\n";
        return report;
    });
}

int runSet(const CommandLine& line) {
    const bool fromStream = line.has("--from");
    if (auto problem =
            fromStream ? line.expectPlain({"FILE"}, true) : line.expectPlain({"FILE", "key=value"}, true))
        return usageError("set", *problem);
    const std::string& path = line.plain()[0];
    // set changes files that exist; new makes them.
    if (!passes(path, problemReadingFile(path)))
        return kExitFailed;
    printFileWarnings(path);
    Module module;
    if (!module.load())
        return kExitFailed;
    // Held from the load to the save (which takes it again), so that no other program's save in between
    // is undone.
    const qv::platform::FileLock lock(path);
    if (lock.result() == qv::platform::FileLockResult::Busy) {
        std::fprintf(stderr, "avcconfig: %s: another program holds the file; try again when it is done\n",
                     path.c_str());
        return kExitFailed;
    }
    if (!lock.held()) {
        std::fprintf(stderr, "avcconfig: %s: could not be locked for saving\n", path.c_str());
        return kExitFailed;
    }
    AVCEncoderSettings settings{};
    if (!module.loadSettings(path, settings))
        return kExitFailed;
    EncoderLibrary encoder;
    const bool encoderLoaded = encoder.load();
    if (const auto streamPath = line.value("--from")) {
        const auto stream = readStreamFile(*streamPath);
        if (!stream)
            return kExitFailed;
        takeStream(stream->info, encoderLoaded ? &encoder : nullptr, settings);
    }
    // Every change is checked before anything is saved, so a bad one leaves the file as it was.
    const AVCEncoderSettings beforeChanges = settings;
    std::vector<std::string_view> changedKeys;
    for (size_t i = 1; i < line.plain().size(); ++i) {
        const std::string_view assignment = line.plain()[i];
        const size_t equals = assignment.find('=');
        if (equals == std::string_view::npos)
            return usageError("set", "\"" + line.plain()[i] + "\" is not of the form key=value");
        const std::string key(assignment.substr(0, equals));
        const auto* row = findKey(key);
        if (!row) {
            std::fprintf(stderr, "avcconfig: %s\n", keyProblem(key).c_str());
            return kExitUsage;
        }
        if (auto problem = parseValue(settings, *row, assignment.substr(equals + 1))) {
            std::fprintf(stderr, "avcconfig: %s\n", problem->c_str());
            return kExitUsage;
        }
        changedKeys.push_back(row->key);
    }
    // A new frame rate or pulldown takes its timing, as the presets write it, unless the same change sets
    // that too.
    qv::settings::followFrameRate(settings, beforeChanges, changedKeys);
    if (module.saveFile()(&settings, path.c_str()) != QV_AVC_OK) {
        reportFailedSave(path);
        return kExitFailed;
    }
    std::printf("saved to %s\n", path.c_str());
    // The file is saved either way, as the dialog saves settings that fail the check; without an encoder
    // library (which its load has said) there is no verdict.
    return encoderLoaded ? checkSavedSettings(encoder, settings) : kExitFailed;
}

} // namespace avcconfig
