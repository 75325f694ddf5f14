// info, show and set: the module's information and config files, through the module's entry points.

#include "Commands.h"
#include "Module.h"
#include "RecordValues.h"
#include "StreamSource.h"

#include "settings/StreamPicture.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace avcconfig {

namespace {

struct InfoItem {
    uint32_t item;
    const char* label;
    bool isText;
};

constexpr InfoItem kInfoItems[] = {
    {QV_AVC_INFO_NAME, "name", true},         {QV_AVC_INFO_VALUE_2, "item 2", false},
    {QV_AVC_INFO_VALUE_3, "item 3", false},   {QV_AVC_INFO_VERSION, "version", true},
    {QV_AVC_INFO_PLATFORM, "platform", true},
};

} // namespace

int runInfo(const Arguments& arguments) {
    if (!arguments.empty())
        return usage();
    Module module;
    if (!module.load())
        return kExitFailed;
    for (const auto& info : kInfoItems) {
        char buffer[256] = {}; // the module writes texts without a terminating zero
        if (module.moduleInfo()(info.item, buffer) != QV_AVC_OK) {
            std::fprintf(stderr, "avcconfig: the module gives no information item %u\n", info.item);
            return kExitFailed;
        }
        if (info.isText) {
            std::printf("%-9s %s\n", info.label, buffer);
        } else {
            uint32_t value = 0;
            std::memcpy(&value, buffer, sizeof value);
            std::printf("%-9s %u\n", info.label, value);
        }
    }
    return kExitOk;
}

int runShow(const Arguments& arguments) {
    if (arguments.size() != 1)
        return usage();
    Module module;
    if (!module.load())
        return kExitFailed;
    AVCEncoderSettings settings{};
    if (!module.loadSettings(arguments[0], settings))
        return kExitFailed;
    for (const auto& key : qv::settings::settingsKeys())
        std::printf("%-31s = %s\n", std::string(key.key).c_str(), formatValue(settings, key).c_str());
    return kExitOk;
}

int runSet(const Arguments& given) {
    Arguments arguments = given;
    std::optional<std::string> streamPath;
    if (!takeFromOption(arguments, streamPath) || arguments.empty() || (arguments.size() < 2 && !streamPath))
        return usage();
    const std::string& path = arguments[0];
    Module module;
    if (!module.load())
        return kExitFailed;
    AVCEncoderSettings settings{};
    if (!module.loadSettings(path, settings))
        return kExitFailed;
    if (streamPath) {
        const auto stream = readStreamFile(*streamPath);
        if (!stream)
            return kExitFailed;
        qv::settings::takePicture(stream->info, 0, settings);
    }
    // Every change is checked before anything is saved, so a bad one leaves the file as it was.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view assignment = arguments[i];
        const size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) {
            std::fprintf(stderr, "avcconfig: \"%s\" is not of the form key=value\n", arguments[i].c_str());
            return kExitUsage;
        }
        const std::string key(assignment.substr(0, equals));
        const auto* row = findKey(key);
        if (!row) {
            std::fprintf(stderr, "avcconfig: unknown key \"%s\" (avcconfig show FILE lists the keys)\n",
                         key.c_str());
            return kExitUsage;
        }
        if (auto problem = parseValue(settings, *row, assignment.substr(equals + 1))) {
            std::fprintf(stderr, "avcconfig: %s\n", problem->c_str());
            return kExitUsage;
        }
    }
    if (module.saveFile()(&settings, path.c_str()) != QV_AVC_OK) {
        std::fprintf(stderr, "avcconfig: %s: could not be saved\n", path.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace avcconfig
