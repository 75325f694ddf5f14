// SPDX-License-Identifier: MIT
#include "ManPage.h"

#include "Commands.h"
#include "Version.h"

#include "settings/KeyFacts.h"

#include <string>
#include <string_view>

namespace avcconfig {

namespace {

// The sections that say what the tables do not: each a title and its roff text.
struct FixedSection {
    // Goes into the .SH line unescaped.
    const char* title;
    // Printed unescaped, so its backslashes and requests take effect. It must end in a newline,
    // because the next section's .SH has to start a line.
    const char* text;
};

// Already roff, so it must not pass through roff(), which would turn its font changes into visible
// backslashes. The closing newline lets the .SH COMMANDS that follows start its own line.
constexpr const char* kDescription =
    "avcconfig is a host of the AVC/H.264 encoder's configuration module for the command line: it reaches\n"
    "the module only through its exported entry, as any host does. It makes config files from the\n"
    "presets, shows and changes their keys, runs the encoder library's check on them, opens the module's\n"
    "dialog on them, and encodes and verifies H.264 streams.\n"
    ".PP\n"
    "Each command takes its own options; they may stand before, between or after its other arguments.\n"
    "\\fBavcconfig help\\fR \\fICOMMAND\\fR and \\fBavcconfig\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR print "
    "a\n"
    "command's usage, options and exit statuses.\n";

// .TP takes the next line as the tag and sets the text after it indented. .BR alternates bold and
// roman, so the variable names are bold and the quoted commas between them roman.
constexpr FixedSection kEnvironment = {
    "ENVIRONMENT",
    ".TP\n"
    ".BR LANGUAGE \", \" LC_ALL \", \" LC_MESSAGES \", \" LANG\n"
    "The user's language, in this order: the dialog of \\fBedit\\fR shows German or Japanese texts for\n"
    "those languages, English otherwise.\n"
    ".TP\n"
    ".BR DISPLAY \", \" WAYLAND_DISPLAY\n"
    "The display \\fBedit\\fR shows the dialog on; without one, \\fBedit \\-\\-screenshot\\fR renders it.\n"
    ".TP\n"
    ".B XDG_RUNTIME_DIR\n"
    "The toolkit's runtime folder; when it is unset, avcconfig makes a private one for its run.\n"};

constexpr FixedSection kFiles = {
    "FILES",
    ".TP\n"
    ".IR FILE .cfg \", \" FILE .ini\n"
    "Config files: the keys of the encoder settings in an \\fB[AVC Settings]\\fR section, one\n"
    "\\fIkey\\fR = \\fIvalue\\fR line each. The module loads and saves names in lower case only.\n"
    ".TP\n"
    ".I lib/qv_config_avc/\n"
    "Below the installation's prefix: the configuration module, the encoder, importer and localization\n"
    "libraries and the translations, which avcconfig loads.\n"};

constexpr FixedSection kExamples = {
    "EXAMPLES", "Make a Blu-ray config, lower its rate, and see whether it passes the check:\n"
                ".PP\n"
                ".RS\n"
                ".nf\n"
                "avcconfig new movie.cfg \\-\\-preset H264_BD\n"
                "avcconfig set movie.cfg bit_rate=20M\n"
                "avcconfig check movie.cfg\n"
                ".fi\n"
                ".RE\n"
                ".PP\n"
                "Take the picture settings of a clip, then encode two seconds of a test picture with them:\n"
                ".PP\n"
                ".RS\n"
                ".nf\n"
                "avcconfig set movie.cfg \\-\\-from clip.mp4\n"
                "avcconfig encode movie.cfg \\-o test.mp4 \\-\\-pattern 2\n"
                ".fi\n"
                ".RE\n"
                ".PP\n"
                "In a script, tell a saved file that fails the check from a failure:\n"
                ".PP\n"
                ".RS\n"
                ".nf\n"
                "avcconfig set movie.cfg level_id=41; test $? \\-eq 3 && echo \"saved, but check it\"\n"
                ".fi\n"
                ".RE\n"};

// Text from the tables as roff: backslashes and leading dots and quotes made literal, and the hyphens of
// options made minus signs, so that they can be copied from the page.
std::string roff(std::string_view text) {
    std::string out;
    // Starts true because a text may be placed at the start of an output line, as a summary is.
    bool lineStart = true;
    // Starts as a space so that a leading hyphen counts as an option's: "--pal" becomes "\-\-pal",
    // the second hyphen matching because it follows another. The hyphen in "read-only" follows a
    // letter and stays plain.
    char previous = ' ';
    for (const char c : text) {
        // A dot or quote at the start of a line would be read as a request and its line would
        // vanish from the page. The \& prints nothing but moves the character off the line start.
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        // \e prints a backslash, where a bare one would begin an escape.
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && (previous == ' ' || previous == '[' || previous == '(' || previous == '-' ||
                              previous == '\n' || previous == '|'))
            out += "\\-";
        else
            out += c;
        // Both trackers follow the input character, not the escape written for it, so an added \&
        // or \- does not affect the next test.
        lineStart = c == '\n';
        previous = c;
    }
    return out;
}

void printSection(std::FILE* out, const FixedSection& section) {
    std::fprintf(out, ".SH %s\n%s", section.title, section.text);
}

// The summary's full stop is added here, so the table's text should not end in one. The same holds
// for option descriptions below and for the exit statuses in printManPage.
void printCommand(std::FILE* out, const Command& command) {
    std::fprintf(out, ".SS %s\n\\fBavcconfig %s\\fR %s\n.PP\n%s.\n", command.name, command.name,
                 roff(command.synopsis).c_str(), roff(command.summary).c_str());
    // Tests for an empty string, so details must not be null. Nothing is added after the text, so
    // it has to end in a newline for the next request to start a line.
    if (*command.details)
        std::fprintf(out, ".PP\n%s", roff(command.details).c_str());
    for (const auto& option : command.options) {
        std::fprintf(out, ".TP\n\\fB%s\\fR", roff(option.name).c_str());
        // A null valueName marks an option that takes no value, and only its name is printed.
        if (option.valueName)
            std::fprintf(out, " \\fI%s\\fR", option.valueName);
        std::fprintf(out, "\n%s.\n", roff(option.description).c_str());
    }
}

// Every key of the record with the facts `avcconfig keys` prints for it, one line each.
void printKeys(std::FILE* out) {
    std::fputs(".SH KEYS\n"
               "The keys of the \\fB[AVC Settings]\\fR section, in the order of the record.\n"
               "\\fBavcconfig keys\\fR prints the same facts, with the dialog's controls in the user's\n"
               "language and a preset's defaults.\n",
               out);
    for (const auto& key : qv::settings::settingsKeys()) {
        std::fprintf(out, ".TP\n.B %s\n", roff(key.key).c_str());
        // Reset for each key: .br goes before every fact but the first. Without it roff would fill
        // the facts of a key into one running paragraph.
        const char* separator = "";
        for (const auto& fact : qv::settings::keyFacts(key)) {
            std::fprintf(out, "%s%.*s: %s\n", separator, int(fact.name.size()), fact.name.data(),
                         roff(fact.text).c_str());
            separator = ".br\n";
        }
    }
}

} // namespace

// Writes the page from top to bottom straight to the stream, so the order of calls is the order of
// the sections. Commands, keys and exit statuses come from the program's tables, and a new table
// entry appears here without a change; the remaining sections are the fixed texts above.
void printManPage(std::FILE* out) {
    // The third argument of .TH is the date. It is empty, so the page does not vary with the day
    // it is made.
    std::fprintf(out, ".TH AVCCONFIG 1 \"\" \"avcconfig %s\" \"User Commands\"\n", programVersion());
    std::fputs(".SH NAME\n"
               "avcconfig \\- make, show, change, check and edit AVC/H.264 encoder config files\n"
               ".SH SYNOPSIS\n"
               ".B avcconfig\n.I COMMAND\n.RI [ ARGUMENTS ]\n.br\n"
               ".B avcconfig help\n.RI [ COMMAND ]\n.br\n"
               ".B avcconfig \\-\\-version\n",
               out);
    std::fprintf(out, ".SH DESCRIPTION\n%s.SH COMMANDS\n", kDescription);
    for (const auto& command : commands())
        printCommand(out, command);
    printKeys(out);
    std::fputs(".SH EXIT STATUS\n", out);
    for (const auto& status : exitStatuses()) {
        std::fprintf(out, ".TP\n.B %d\n", status.status);
        // With null commands the meaning stands alone, without a prefix naming the commands it
        // applies to.
        if (status.commands)
            std::fprintf(out, "%s: ", status.commands);
        std::fprintf(out, "%s.\n", roff(status.meaning).c_str());
    }
    // The braced list copies the sections, which is cheap: each is two pointers to constant text.
    for (const auto& section : {kEnvironment, kFiles, kExamples})
        printSection(out, section);
}

} // namespace avcconfig
