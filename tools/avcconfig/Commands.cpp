#include "Commands.h"

#include <cstdio>

namespace avcconfig {

namespace {

constexpr Command kCommands[] = {
    {"info", "", "print the module's information items", runInfo},
    {"show", "FILE", "load FILE into a zeroed record and print every key with its value", runShow},
    {"set", "FILE [--from STREAM] key=value...",
     "load FILE, take the picture settings of STREAM, change the named keys and save it back", runSet},
    {"check", "FILE", "load FILE and print the encoder library's verdict on it", runCheck},
    {"new", "FILE --preset NAME [--pal] [--from STREAM]",
     "write the defaults of a preset to FILE; with STREAM, its picture settings (a 25 or 50 Hz stream takes "
     "the PAL variant) and the check's verdict",
     runNew},
    {"presets", "", "list the presets with their video type ids", runPresets},
    {"edit", "FILE [--flags HEX] [--preset NAME] [--screenshot PNG [--skin NAME]]",
     "edit FILE in the dialog, save it on OK; a new FILE starts from the preset (H264_HIGH); --screenshot "
     "renders the dialog (skin default or metal) to PNG and leaves FILE alone",
     runEdit},
    {"probe", "STREAM", "print the picture settings the importer library reads from a video file", runProbe},
};

} // namespace

std::span<const Command> commands() {
    return kCommands;
}

int usage() {
    std::fputs("usage: avcconfig COMMAND [ARGUMENTS]\n\ncommands:\n", stderr);
    for (const auto& command : kCommands) {
        const std::string line =
            std::string(command.name) + (*command.arguments ? " " : "") + command.arguments;
        if (line.size() <= 34)
            std::fprintf(stderr, "  %-34s %s\n", line.c_str(), command.summary);
        else
            std::fprintf(stderr, "  %s\n  %-34s %s\n", line.c_str(), "", command.summary);
    }
    return kExitUsage;
}

} // namespace avcconfig
