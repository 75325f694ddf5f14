// SPDX-License-Identifier: MIT
// edit: the dialog over a config file, run by the module in its own application, as a host without Qt does.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "FileChecks.h"
#include "Module.h"
#include "NameLookup.h"
#include "SavedCheck.h"
#include "Screenshot.h"

#include "platform/RuntimeFolder.h"
#include "settings/FileNames.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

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
    ScreenshotRequest dialog; // the skin, and the picture when one is asked for
};

std::optional<uint32_t> parseHex(const std::string& text) {
    const std::string_view digits =
        text.starts_with("0x") || text.starts_with("0X") ? std::string_view(text).substr(2) : text;
    if (digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    return static_cast<uint32_t>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
}

// The options of the command line, or the usage problem with them.
std::variant<EditOptions, std::string> parseOptions(const CommandLine& line) {
    if (auto problem = line.expectPlain({"FILE"}))
        return *problem;
    EditOptions options;
    options.path = line.plain()[0];
    if (const auto flags = line.value("--flags")) {
        const auto parsed = parseHex(*flags);
        if (!parsed)
            return "--flags takes a hexadecimal number, not \"" + *flags + "\"";
        options.flags = *parsed;
    }
    // This program calls the dialog as a host without a toolkit application, so it has none to hand over.
    if ((options.flags & QV_AVC_DLG_HOST_APPLICATION) != 0)
        return "--flags " + *line.value("--flags") +
               " sets 10000000, the bit that says the host hands over its application object; avcconfig "
               "has none to hand over, so the dialog could not start (leave that bit out)";
    if (const auto preset = line.value("--preset")) {
        if (!videoTypeOf(*preset))
            return presetProblem(*preset);
        options.preset = *preset;
    }
    options.dialog.skin = line.value("--skin").value_or("default");
    options.dialog.path = line.value("--screenshot").value_or("");
    if (line.has("--screenshot") && options.dialog.path.empty())
        return "--screenshot needs the name of a picture";
    return options;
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

int runEdit(const CommandLine& line) {
    // Before anything starts the toolkit, which warns on stderr when the session has no runtime folder.
    const qv::platform::PrivateRuntimeFolder runtimeFolder;
    auto parsed = parseOptions(line);
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return usageError("edit", *problem);
    EditOptions* const options = &std::get<EditOptions>(parsed);
    // The names the module loads: OK must not save a file that it then cannot load back.
    if (!qv::settings::isLoadableName(options->path))
        return usageError("edit", options->path + ": the name must end in .cfg or .ini, in lower case");
    // The preset gives the settings of a new file only; an existing file is edited as it is, and its
    // settings are never replaced unasked (the dialog's own preset list replaces them when the user picks
    // one).
    const bool exists = std::filesystem::exists(options->path);
    if (exists && line.has("--preset"))
        return usageError("edit",
                          options->path +
                              ": the file exists, and --preset only sets up a new one (choose the preset "
                              "in the dialog, or make the file anew with avcconfig new --force)");
    // Checked before the dialog opens, so that OK does not fail on them and lose the edits.
    if (!passes(options->path,
                exists ? problemReadingFile(options->path) : problemMakingFile(options->path, false)))
        return kExitFailed;
    const bool screenshot = !options->dialog.path.empty();
    switch (captureNextDialog(options->dialog)) {
    case DialogProblem::None:
        break;
    case DialogProblem::Usage:
        return usageError("edit", options->dialog.error);
    case DialogProblem::Unavailable:
        // Not the user's input: nothing on the command line would make this build show a dialog.
        std::fprintf(stderr, "avcconfig edit: %s\n", options->dialog.error.c_str());
        return kExitFailed;
    case DialogProblem::NoDisplay:
        std::fputs("avcconfig: no display to show the dialog on (none named for an installed platform "
                   "plugin, or the platform renders offscreen); use --screenshot PNG to render it to a "
                   "file\n",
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
    if (screenshot) {
        if (!pictureWritten(options->dialog)) {
            std::fprintf(stderr, "avcconfig: %s: %s\n", options->dialog.path.c_str(),
                         options->dialog.error.c_str());
            return kExitFailed;
        }
        std::printf("picture written to %s; %s unchanged\n", options->dialog.path.c_str(),
                    options->path.c_str());
        return kExitOk;
    }
    if (result != QV_AVC_DLG_ACCEPTED) {
        std::printf("cancelled: %s unchanged\n", options->path.c_str());
        return kExitCancelled;
    }
    if (module.saveFile()(&settings, options->path.c_str()) != QV_AVC_OK) {
        reportFailedSave(options->path);
        return kExitFailed;
    }
    std::printf("saved to %s\n", options->path.c_str());
    return checkSavedSettings(settings);
}

} // namespace avcconfig
