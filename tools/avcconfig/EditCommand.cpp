// edit: the dialog over a config file, run by the module in its own application, as a host without Qt does.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "Module.h"
#include "Screenshot.h"

#include "host/PlatformProbe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace avcconfig {

namespace {

// Both tabs, the load and save buttons, errors and warnings in their colours.
constexpr uint32_t kDefaultFlags =
    QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_MESSAGE_COLOURS;
constexpr std::string_view kDefaultPreset = "H264_HIGH";

struct EditOptions {
    std::string path;
    uint32_t flags = kDefaultFlags;
    std::string preset{kDefaultPreset};
    std::optional<ScreenshotRequest> screenshot;
};

std::optional<uint32_t> parseHex(const std::string& text) {
    const std::string_view digits =
        text.starts_with("0x") || text.starts_with("0X") ? std::string_view(text).substr(2) : text;
    if (digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    return static_cast<uint32_t>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
}

std::optional<EditOptions> parseOptions(const Arguments& arguments) {
    EditOptions options;
    std::string skin = "default";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--flags" && hasValue) {
            const auto flags = parseHex(arguments[++i]);
            if (!flags) {
                std::fprintf(stderr, "avcconfig: --flags takes a hexadecimal number, not \"%s\"\n",
                             arguments[i].c_str());
                return std::nullopt;
            }
            options.flags = *flags;
        } else if (argument == "--preset" && hasValue) {
            options.preset = arguments[++i];
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = ScreenshotRequest{arguments[++i], {}, false, {}};
        } else if (argument == "--skin" && hasValue) {
            skin = arguments[++i];
        } else if (options.path.empty() && !argument.starts_with("--")) {
            options.path = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.path.empty())
        return std::nullopt;
    if (options.screenshot)
        options.screenshot->skin = skin;
    return options;
}

// A platform the module's application can come up on and that shows the dialog to a user: offscreen and
// minimal platforms show nothing a user could answer.
bool interactivePlatform() {
    const qv::host::PlatformChoice platform = qv::host::probePlatform();
    return platform.startable && platform.platform != "offscreen" && platform.platform != "minimal";
}

bool hasConfigExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".cfg" || extension == ".ini";
}

// The record to edit: FILE's settings, or the preset's defaults when FILE does not exist yet.
bool startingRecord(const Module& module, const EditOptions& options, AVCEncoderSettings& settings) {
    if (std::filesystem::exists(options.path)) {
        return module.loadSettings(options.path, settings);
    }
    const std::optional<int> videoType = videoTypeOf(options.preset);
    EncoderLibrary encoder;
    if (!videoType || !encoder.load())
        return false;
    encoder.fillDefaults(settings, *videoType, false);
    return true;
}

} // namespace

int runEdit(const Arguments& arguments) {
    std::optional<EditOptions> options = parseOptions(arguments);
    if (!options)
        return usage();
    if (!hasConfigExtension(options->path)) {
        std::fprintf(stderr, "avcconfig: %s: the name must end in .cfg or .ini\n", options->path.c_str());
        return kExitUsage;
    }
    if (options->screenshot) {
        if (!captureNextDialog(*options->screenshot)) {
            std::fprintf(stderr, "avcconfig: --screenshot: %s\n", options->screenshot->error.c_str());
            return kExitUsage;
        }
    } else if (!interactivePlatform()) {
        std::fputs(
            "avcconfig: no display to show the dialog on (none named for an installed platform plugin, "
            "or the platform renders offscreen); use --screenshot PNG to render it to a file\n",
            stderr);
        return kExitFailed;
    }

    Module module;
    if (!module.load())
        return kExitFailed;
    AVCEncoderSettings settings{};
    if (!startingRecord(module, *options, settings))
        return kExitFailed;

    const int32_t result = module.showDialog()(&settings, options->flags, nullptr);
    if (result == QV_AVC_DLG_NOT_STARTED) {
        std::fputs("avcconfig: the dialog could not be started (is the encoder library beside the module?)\n",
                   stderr);
        return kExitFailed;
    }
    if (options->screenshot) {
        if (!options->screenshot->written) {
            std::fprintf(stderr, "avcconfig: %s: %s\n", options->screenshot->path.c_str(),
                         options->screenshot->error.c_str());
            return kExitFailed;
        }
        return kExitOk;
    }
    if (result == QV_AVC_DLG_ACCEPTED && module.saveFile()(&settings, options->path.c_str()) != QV_AVC_OK) {
        std::fprintf(stderr, "avcconfig: %s: could not be saved\n", options->path.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace avcconfig
