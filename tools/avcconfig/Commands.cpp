// SPDX-License-Identifier: MIT
#include "Commands.h"

namespace avcconfig {

namespace {

// Describes every avcconfig command in one constant table and prints the program's help from it.
// The option arrays come first, since the entries of kCommands refer to them through spans.
// findCommand looks an entry up by name, and printOverview, printHelp and usageError build their
// text from the entries, so a new command or option shows up in the help once it is in the table.
// The exit statuses come from exitStatuses(), which both help printers walk, printHelp keeping
// only the rows of its own command.
constexpr Option kRawOption = {"--raw", nullptr, "print the bare values, without their meanings and units"};
constexpr Option kJsonOption = {"--json", nullptr, "print one JSON document per file, on a line of its own"};
// Has the same name as kJsonOption but another help text, for commands that print a single
// document however many items it holds.
constexpr Option kOneJsonOption = {"--json", nullptr, "print one JSON document"};
// The value name "N" does two jobs: it makes CommandLine::parse demand a value, and the help
// prints it after the option's name. A null there declares a switch, for which parse refuses
// "--raw=1".
constexpr Option kJobsOption = {"--jobs", "N",
                                "work on N files at a time (0: one per processor), printed in their order"};

// The order within each of these arrays is the order in which printHelp lists the options. An
// option has to stand in the array of each command that takes it, as parse reports any name it
// does not find as unknown.
constexpr Option kShowOptions[] = {kRawOption, kJsonOption, kJobsOption};
constexpr Option kProbeOptions[] = {kRawOption, kOneJsonOption};
constexpr Option kManyFileOptions[] = {kJsonOption, kJobsOption};
constexpr Option kJsonOnly[] = {kOneJsonOption};

// --from and --preset are declared anew for each command rather than shared, because their help
// texts differ: here --from replaces settings of a preset, in kSetOptions it comes before the
// key=value changes.
constexpr Option kNewOptions[] = {
    {"--preset", "NAME",
     "the preset whose defaults are written (any case, its id or a unique prefix; avcconfig presets lists "
     "them)"},
    {"--pal", nullptr, "the preset's PAL variant (25 Hz rates) instead of NTSC (29.97 Hz)"},
    {"--from", "STREAM",
     "take the picture settings of the video file STREAM; a 25 or 50 Hz stream takes the PAL variant"},
    {"--force", nullptr, "replace FILE when it exists"},
};

constexpr Option kSetOptions[] = {
    {"--from", "STREAM", "take the picture settings of the video file STREAM before the key=value changes"},
};

// An entry gives only an option's name, value name and help. parse stores the value as text
// without looking into it, so whether HEX is a number or NAME a preset is left to the command's
// handler.
constexpr Option kEditOptions[] = {
    {"--flags", "HEX",
     "the dialog's option flags, hexadecimal (default 0x53: both tabs, load and save, "
     "coloured messages; not 10000000, which hands over an application object)"},
    {"--preset", "NAME",
     "the preset a FILE that does not exist yet starts from (default H264_HIGH; refused for an existing "
     "FILE)"},
    {"--skin", "NAME", "the dialog's skin: default or metal"},
    {"--screenshot", "PICTURE",
     "render the dialog offscreen to PICTURE (.png, .jpg or .jpeg) and close it, "
     "leaving FILE alone"},
};

// "-o" is a short option, so its value has to be the next argument ("-o OUT"); parse splits at an
// "=" only for names that begin with "--".
constexpr Option kEncodeOptions[] = {
    {"-o", "OUT", "the stream to write: .264 or .h264 (raw), .mp4, .mkv, .ts or .m2ts"},
    {"--from", "INPUT", "encode the pictures of the video file INPUT"},
    {"--pattern", "SECONDS", "encode SECONDS of a moving test picture instead (no input needed)"},
    {"--quiet", nullptr, "print no progress and no summary"},
};

constexpr Option kVerifyOptions[] = {
    {"--format", "NAME", "hold the stream to the delivery format of the preset NAME (as new --preset takes)"},
    kOneJsonOption,
};

constexpr Option kKeysOptions[] = {
    {"--preset", "NAME", "also print each key's default in the preset NAME (as new --preset takes)"},
    {"--pal", nullptr, "the defaults of the preset's PAL variant"},
    kOneJsonOption,
};

// The fields follow the order of Command: name, synopsis, summary, details, options, handler. A
// summary carries no full stop, as printHelp adds one, while non-empty details end with their own
// newline, as printHelp adds none after them. Synopsis and details may be empty but not null,
// because their first character is read to see whether there is text. The overview lists the
// commands in this order.
constexpr Command kCommands[] = {
    {"info", "[--json]", "print the module's information items", "", kJsonOnly, runInfo},
    {"show", "FILE... [--raw] [--json] [--jobs N]",
     "print every key of FILE with its value, its meaning and its unit",
     "FILE is loaded into a zeroed record, so keys it lacks show 0. With several files, each listing is\n"
     "headed \"==> FILE <==\"; the exit status is the worst of them.\n",
     kShowOptions, runShow},
    {"get",
     "FILE KEY...",
     "print the bare value of each KEY in FILE, one line each",
     "A key FILE does not set gives an empty line and exit status 1 (the load would leave its field as\n"
     "it was); a KEY that is no key gives exit status 2 and prints nothing.\n",
     {},
     runGet},
    {"set", "FILE [--from STREAM] key=value...",
     "change the named keys of FILE, save it, and check the result",
     "FILE must exist (new makes files). Every value is checked before anything is saved; a bad one\n"
     "leaves FILE as it was. Integers are decimal or 0x hexadecimal; bit_rate and max_bit_rate also take\n"
     "k and M (8M, 8000k); an array takes a comma-separated list, with or without braces. Coded keys also\n"
     "take the names show prints, in any case (profile_id=High, chroma_format=4:2:2), and frame_rate a\n"
     "fraction (30000/1001). After saving, the encoder library's verdict is printed; FILE is saved either\n"
     "way (exit status 3 when it does not pass). A new frame_rate takes the VUI timing the presets write\n"
     "for it (num_units_in_tick, time_scale, drop_frame_timecode), but for the timing keys the same call\n"
     "sets.\n"
     "With --from, the picture settings (size, frame rate, pixel aspect, scan, field order, pulldown,\n"
     "chroma format, bit depths) come from the video file first; one that cannot be read changes nothing.\n"
     "A stream whose rate is of the other family (25/50 against 29.97/59.94) brings the GOP of the preset's\n"
     "variant of that rate, as stderr says.\n",
     kSetOptions, runSet},
    {"check", "FILE... [--json] [--jobs N]", "print the encoder library's verdict on FILE",
     "Prints the errors, warnings and information messages; exit status 0 when the settings pass, 1 when "
     "not.\n"
     "With several files, each verdict is headed \"==> FILE <==\"; the exit status is the worst of them.\n",
     kManyFileOptions, runCheck},
    {"lint", "FILE... [--json] [--jobs N]",
     "print what the module's load reads of FILE where FILE may not say what it means",
     "Prints, with line numbers, keys that are no setting (with the nearest one), values read only in part\n"
     "or cut to their setting, keys given twice, sections the load does not take for its own, a file\n"
     "without the section, and a file in UTF-16 or with a byte-order mark: the warnings show, check and\n"
     "set print before their output. Exit status 0 when no file gives any, 1 when one does or cannot be\n"
     "read.\n",
     kManyFileOptions, runLint},
    {"new", "FILE --preset NAME [--pal] [--from STREAM] [--force]", "write the defaults of a preset to FILE",
     "FILE must not exist yet (unless --force is given) and its name must end in .cfg or .ini.\n"
     "With --from, the video file's picture settings replace the preset's. The encoder library's\n"
     "verdict on the saved file is printed.\n",
     kNewOptions, runNew},
    {"probe", "STREAM [--raw] [--json]",
     "print the picture settings the importer library reads from a video file",
     "Prints them as key = value lines, as show does, then the codec, container, duration and bit rate,\n"
     "and a turn for display, a variable frame rate or a change of size where the stream has one.\n"
     "Exit status 1, with the reason, when STREAM cannot be read as a video stream.\n",
     kProbeOptions, runProbe},
    {"encode", "CONFIG -o OUT [--from INPUT | --pattern SECONDS] [--quiet]",
     "encode a video file or a test picture into an H.264 stream as CONFIG says",
     "INPUT's pictures are scaled and converted to CONFIG's size, chroma format and bit depth (the\n"
     "command says so when it does) and repeated or dropped to CONFIG's frame rate. On a terminal a\n"
     "progress line shows the frames, the speed, the bit rate and the time left; a summary follows.\n"
     "Ctrl-C stops the encode and keeps a playable file of what was encoded until then (exit status 0,\n"
     "and the summary says it was stopped). On a failure no file is left at OUT; an existing OUT is\n"
     "replaced only by a finished encode. Encoding needs the media library, built on Linux only.\n",
     kEncodeOptions, runEncode},
    {"verify", "STREAM [CONFIG] [--format NAME] [--json]",
     "print what an H.264 stream is in the record's keys, check it, and compare it with CONFIG",
     "STREAM is a raw H.264 stream (.264, .h264, or any file that starts with a start code), read by\n"
     "this program, or a muxed one (.mp4, .mkv, .ts, .m2ts ...) demuxed by the media library. Its keys\n"
     "are printed as show prints them; keys the stream cannot tell are taken from CONFIG, else from the\n"
     "preset of --format, else from the generic preset of its profile, and the encoder library's check\n"
     "runs on the result (--format, or CONFIG's video type, adds the delivery format's rules). With\n"
     "CONFIG, every key the stream tells and CONFIG holds otherwise is listed; a difference that is\n"
     "one of the encoder library's substitutions is listed apart and does not count.\n"
     "Exit status 0 when the stream passes the check (and matches CONFIG), 1 when not or when a NAL unit\n"
     "of it cannot be read (the first such problem is printed).\n",
     kVerifyOptions, runVerify},
    {"keys", "[KEY...] [--preset NAME [--pal]] [--json]", "explain the keys of a config file",
     "Prints each KEY (every key when none is given) with its type, unit, range, the names of its codes,\n"
     "the dialog control that shows it, what it is for and, with --preset, its default in that preset.\n",
     kKeysOptions, runKeys},
    {"presets", "[--json]", "list the presets with their video type ids and what they are", "", kJsonOnly,
     runPresets},
    {"edit", "FILE [--flags HEX] [--preset NAME] [--skin NAME] [--screenshot PICTURE]",
     "edit FILE in the dialog and save it on OK",
     "FILE's name must end in .cfg or .ini, in lower case (the names the module loads). OK saves FILE\n"
     "and prints the encoder library's verdict on it; Cancel leaves FILE as it was. The dialog needs a\n"
     "display; --screenshot renders it without one.\n",
     kEditOptions, runEdit},
    {"help",
     "[COMMAND]",
     "print the overview, or a command's usage, options and exit statuses",
     "",
     {},
     runHelp},
};

// Gives "usage: avcconfig info [--json]" for info. The blank before the synopsis depends on there
// being one, so that an empty synopsis leaves no trailing blank.
std::string usageLine(const Command& command) {
    return std::string("usage: avcconfig ") + command.name + (*command.synopsis ? " " : "") +
           command.synopsis;
}

} // namespace

// The span and the pointers findCommand gives refer to the constant table itself, so they stay
// valid for the whole run and nobody has to free them.
std::span<const Command> commands() {
    return kCommands;
}

// The whole name has to match, in the same case: "sho" and "Show" both give null. Callers have to
// test for null before they use the result.
const Command* findCommand(std::string_view name) {
    for (const auto& command : kCommands)
        if (name == command.name)
            return &command;
    return nullptr;
}

void printOverview(std::FILE* out) {
    std::fputs("usage: avcconfig COMMAND [ARGUMENTS]\n"
               "       avcconfig help [COMMAND]\n"
               "       avcconfig --version\n\ncommands:\n",
               out);
    // Names are padded to nine columns so that the summaries line up. The longest, "presets", has
    // seven letters; a name of more than nine would push its own summary to the right.
    for (const auto& command : kCommands)
        std::fprintf(out, "  %-9s %s\n", command.name, command.summary);
    std::fputs("\nexit status:\n", out);
    // A status row may have null for its commands. Both tests keep that null away from %s, and
    // such a row prints its meaning without a "commands: " prefix.
    for (const auto& status : exitStatuses())
        std::fprintf(out, "  %d  %s%s%s\n", status.status, status.commands ? status.commands : "",
                     status.commands ? ": " : "", status.meaning);
}

// Prints the usage line, the summary as a sentence, the options, the details and the exit
// statuses, with a blank line between the parts. The options and details parts are left out when
// the command has none, as for help, which has neither.
void printHelp(std::FILE* out, const Command& command) {
    std::fprintf(out, "%s\n\n%s.\n", usageLine(command).c_str(), command.summary);
    if (!command.options.empty()) {
        std::fputs("\noptions:\n", out);
        for (const auto& option : command.options) {
            // Joins name and value name first so that the padding covers both: "--screenshot
            // PICTURE" fills the 20 columns exactly, and a switch, whose valueName is null, stands
            // alone.
            const std::string name =
                std::string(option.name) + (option.valueName ? std::string(" ") + option.valueName : "");
            std::fprintf(out, "  %-20s %s\n", name.c_str(), option.description);
        }
    }
    if (*command.details)
        std::fprintf(out, "\n%s", command.details);
    std::fputs("\nexit status:\n", out);
    // Keeps the rows that givesStatus accepts for this command's name, so the help shows no status
    // that belongs only to other commands.
    for (const auto& status : exitStatuses())
        if (givesStatus(status, command.name))
            std::fprintf(out, "  %d  %s\n", status.status, status.meaning);
}

// Writes to stderr only, which keeps the message out of output that is piped on. The name is
// printed with an explicit length because a string_view need not end in a null character, and the
// cast is there because "%.*s" takes that length as an int.
int usageError(std::string_view name, const std::string& problem) {
    std::fprintf(stderr, "avcconfig %.*s: %s\n", int(name.size()), name.data(), problem.c_str());
    // A name that is not in the table has no usage line to show, so only the problem is printed.
    // The status returned is the same in both cases, which lets a caller return this function's
    // result directly.
    if (const Command* command = findCommand(name))
        std::fprintf(stderr, "%s\n(avcconfig help %s says more)\n", usageLine(*command).c_str(),
                     command->name);
    return kExitUsage;
}

} // namespace avcconfig
