// SPDX-License-Identifier: MIT
// The host program's commands, run as a user runs them.

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using CommandResult = qv::testing::ProgramResult;

// A file's text with the system's line breaks as LF.
std::string readFile(const fs::path& path) {
    // Reading in binary and then folding the line breaks lets the expected texts here use plain LF
    // on both systems. A file that cannot be opened reads as an empty text, so a lost file shows
    // up as a failed comparison and not as an exception.
    return qv::testing::readSavedText(path.string());
}

// GoogleTest builds a new fixture object for each test, so tests share no files and can run in any
// order. Within one test the folder persists from one run of the program to the next, and several
// tests rely on that: one command writes a file and later ones read it.
class AvcConfig : public ::testing::Test {
protected:
    // Waits for the program to end and returns copies of its output, so an earlier result stays
    // valid after a later run overwrites program.out and program.err in the same folder. Arguments
    // are quoted on the way, so {5,6} or a name with spaces arrives as one argument. A program
    // that dies from a signal on a POSIX system gives status -1, which none of the expected
    // statuses matches.
    CommandResult run(const std::vector<std::string>& arguments) {
        return qv::testing::runProgram(kProgram, arguments, temporary);
    }

    // Binary mode keeps the bytes as given, which the byte-order mark, CRLF and NUL cases need.
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. An existing file is truncated, which lets loops reset the same
    // name.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // QV_BIN_DIR comes from the build as a string literal; it is made a std::string first because
    // two char pointers cannot be joined with +.
    static inline const std::string kProgram =
        std::string(QV_BIN_DIR) + "/" + qv::testing::programFile("avcconfig");
    // Must stay declared before folder, whose initializer reads its path. Its destructor removes
    // the directory with whatever the test left in it.
    qv::testing::TempFolder temporary;
    fs::path folder = temporary.path();
};

TEST_F(AvcConfig, InfoPrintsTheFiveItems) {
    // The output is compared whole, so the padding, the order of the items and the absence of
    // further lines are part of what is fixed here.
    const CommandResult r = run({"info"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "name (item 1)         Quorvane AVC/H.264 Encoder Configuration Module\n"
                     "undocumented (item 2) 0\n"
                     "undocumented (item 3) 1\n"
                     "version (item 4)      8.5.0.14265\n"
                     "platform (item 5)     QVPLATFORM_X64\n");
}

TEST_F(AvcConfig, VersionNamesThisProgramsAndTheModules) {
    for (const char* option : {"--version", "-V"}) {
        const CommandResult r = run({option});
        EXPECT_EQ(r.status, 0) << option << r.err;
        EXPECT_EQ(r.out, "avcconfig version 8.5.0.14265\nmodule version 8.5.0.14265\n") << option;
    }
}

TEST_F(AvcConfig, ShowRawPrintsEveryKeyInTableOrder) {
    // The rate goes in as 29.97 and comes out as 29.970029970029973, which is 30000/1001: the
    // program takes the rounded figure for the exact NTSC rate. Two of the four max_frame_size
    // values are given, and the rest read as 0. Keys the file does not set, such as level_id, are
    // printed as 0.
    const auto file = write("a.cfg", "[AVC Settings]\nprofile_id = 100\nframe_rate = 29.97\n"
                                     "max_frame_size = {1,2}\n");
    const CommandResult r = run({"show", file.string(), "--raw"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    // Has to be an ASSERT: the checks below index up to lines[132], the last of the 133, and would
    // run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 133u);
    EXPECT_EQ(lines[0], "profile_id                      = 100");
    EXPECT_EQ(lines[1], "level_id                        = 0");
    EXPECT_EQ(lines[8], "frame_rate                      = 29.970029970029973");
    EXPECT_EQ(lines[36], "max_frame_size                  = {1,2,0,0}");
    // rfind with a start position of 0 can match only at the beginning, so it tests for a prefix
    // without searching the rest of the line. The same idiom is used below for the first line of
    // an output.
    EXPECT_EQ(lines[132].rfind("inter_y_8x8_scaling_list[16]", 0), 0u);
}

TEST_F(AvcConfig, ShowGivesTheMeaningAndUnitOfCodedValuesAndQuantities) {
    // The expected lines end in a line break, so a missing or additional note after a value fails
    // the search. For quant_pI this is what shows that nothing follows the number.
    const CommandResult r = run({"show", std::string(QV_SOURCE_DIR) + "/examples/hd1080-high.cfg"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {
             "profile_id                      = 3  (High)\n", "level_id                        = 41  (4.1)\n",
             "interlace_mode                  = 0  (Progressive)\n",
             "frame_rate                      = 29.9700299700  (30000/1001)\n",
             "bit_rate_mode                   = 2  (Variable Bitrate)\n",
             "bit_rate_buffer_size            = 30000000  (bits)\n",
             "bit_rate                        = 20000000  (20 Mbit/s)\n",
             "video_type                      = 5  (H264_HIGH)\n",
             "chroma_format                   = 2  (4:2:0)\n",
             "search_range                    = 128  (pixels)\n",
             "quant_pI                        = 20\n", // a plain number has nothing beside it
         })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

TEST_F(AvcConfig, SetChangesTheNamedKeysAndKeepsTheRest) {
    // The file holds a comment line, a comment behind a value and a second section, three things a
    // save could lose when it writes the settings back.
    const auto file = write("b.cfg", "# mine\n[AVC Settings]\nprofile_id = 77 # keep\n[Other]\nx = 1\n");
    const CommandResult r =
        run({"set", file.string(), "profile_id=66", "max_frame_size={5,6}", "frame_rate=25"});
    ASSERT_EQ(r.status, 3) << r.err; // saved; a file of three keys does not pass the check
    const std::string text = readFile(file);
    EXPECT_NE(text.find("# mine\n"), std::string::npos) << text;
    // The new value replaces 77 while the comment behind it stays. The name is padded to 32
    // columns on saving, and this happens in the foreign section as well: "x = 1" below comes back
    // with its key padded and its value unchanged.
    EXPECT_NE(text.find("profile_id                      = 66 # keep\n"), std::string::npos) << text;
    EXPECT_NE(text.find("max_frame_size                  = {5,6,0,0}\n"), std::string::npos) << text;
    // A saved rate has ten decimals, while show --raw prints the same kind of value without
    // padding it, as 25.
    EXPECT_NE(text.find("frame_rate                      = 25.0000000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nx                               = 1\n"), std::string::npos) << text;
}

// A new frame rate takes the timing the presets write for it, unless the same change sets the timing.
TEST_F(AvcConfig, SetOfTheFrameRateMovesTheTimingAlong) {
    // Kept as a string because it is passed as an argument several times; readFile converts it
    // back to a path.
    const auto file = (folder / "rate.cfg").string();
    // Without --pal the preset is written in its 29.97 Hz form, so the change to 25 below really
    // has a timing to move.
    ASSERT_EQ(run({"new", file, "--preset", "H264_BD"}).status, 0);
    // Saved (3: Blu-ray's 25 Hz pictures want a shorter GOP than the NTSC variant's).
    ASSERT_EQ(run({"set", file, "frame_rate=25"}).status, 3);
    // The timing counts two ticks per frame: rate = time_scale / (2 * num_units_in_tick), here 50
    // / (2 * 1) = 25. Drop-frame timecode goes off together with the NTSC rate.
    std::string text = readFile(file);
    EXPECT_NE(text.find("num_units_in_tick               = 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("time_scale                      = 50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("drop_frame_timecode             = 0\n"), std::string::npos) << text;

    // Here the change sets time_scale itself, so that value is kept and only num_units_in_tick
    // follows the rate. The result is 120000 / (2 * 1001) = 59.9401 fps against a rate of 29.97,
    // the disagreement the warning reports. A warning does not affect the status, which is 0.
    const CommandResult r = run({"set", file, "frame_rate=29.97", "time_scale=120000"});
    ASSERT_EQ(r.status, 0) << r.err;
    text = readFile(file);
    EXPECT_NE(text.find("num_units_in_tick               = 1001\n"), std::string::npos) << text;
    EXPECT_NE(text.find("time_scale                      = 120000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("drop_frame_timecode             = 1\n"), std::string::npos) << text;
    // Timing and rate that disagree are a warning naming both.
    EXPECT_NE(r.out.find("warning: Timing information gives 59.9401 fps, not the frame rate 29.9700 fps"),
              std::string::npos)
        << r.out;
}

// One refused assignment and a part of the message expected on standard error; the rest of the
// message is left open.
struct BadSet {
    const char* assignment;
    const char* message;
};

TEST_F(AvcConfig, BadChangesAreRefusedAndLeaveTheFileAsItWas) {
    const std::string original = "[AVC Settings]\nprofile_id = 77\n";
    // The rows cover an unknown key, text for a number, integers out of range, a scaling list
    // entry out of range, five values for a setting of four, and an argument without an equals
    // sign. The messages quote the key as typed, index included.
    const BadSet cases[] = {
        {"no_such_key=1", "unknown key \"no_such_key\""},
        {"profile_id=abc", "\"abc\" is not a value for profile_id"},
        {"profile_id=99999999999", "is not a value for profile_id"},
        {"frame_rate=fast", "is not a value for frame_rate"},
        {"intra_y_4x4_scaling_list[16]=300", "is not a value for intra_y_4x4_scaling_list[16]"},
        {"max_frame_size=1,2,3,4,5", "is not a value for max_frame_size"},
        {"profile_id", "is not of the form key=value"},
    };
    for (const auto& c : cases) {
        // Written anew in each round, so a case that did change the file could not affect the ones
        // after it.
        const auto file = write("c.cfg", original);
        // The valid level_id=40 comes before the bad assignment on purpose. If changes were saved
        // as they are read, the level would reach the file; the comparison below shows that one
        // bad change holds back the whole command.
        const CommandResult r = run({"set", file.string(), "level_id=40", c.assignment});
        EXPECT_EQ(r.status, 2) << c.assignment;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(readFile(file), original) << c.assignment;
    }
}

TEST_F(AvcConfig, BitRatesTakeKiloAndMegaSuffixes) {
    const auto file = write("r.cfg", "[AVC Settings]\n");
    // The suffixes are decimal: 8M is 8 * 1000000 and 12500k is 12500 * 1000. Status 3 is expected
    // because a file with nothing but two rates is saved yet fails the check.
    ASSERT_EQ(run({"set", file.string(), "bit_rate=8M", "max_bit_rate=12500k"}).status, 3);
    const CommandResult shown = run({"show", file.string(), "--raw"});
    // Searching for bit_rate cannot hit the max_bit_rate line by accident: padded to 32 columns,
    // bit_rate is followed by 24 spaces and max_bit_rate by 20.
    EXPECT_NE(shown.out.find("bit_rate                        = 8000000\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("max_bit_rate                    = 12500000\n"), std::string::npos) << shown.out;
    ASSERT_EQ(run({"set", file.string(), "bit_rate=1.5M"}).status, 3);
    EXPECT_NE(run({"show", file.string()}).out.find("= 1500000  (1.5 Mbit/s)"), std::string::npos);

    // Only the rate keys take suffixes, and a rate must stay a whole 32-bit number of bits.
    for (const char* refused :
         {"profile_id=3k", "bit_rate=3000M", "bit_rate=1.0000005M", "bit_rate=8G", "bit_rate=M"}) {
        // 3000M is 3000000000, above the signed 32-bit limit of 2147483647. 1.0000005M is
        // 1000000.5, not a whole number of bits. G is no known suffix, M alone has no number, and
        // profile_id is not a rate.
        const CommandResult r = run({"set", file.string(), refused});
        EXPECT_EQ(r.status, 2) << refused;
        EXPECT_NE(r.err.find("is not a value for"), std::string::npos) << refused << r.err;
    }
}

TEST_F(AvcConfig, SetSavesAndPrintsTheVerdict) {
    const auto file = folder / "v.cfg";
    // The preset name is given in lower case here and in capitals elsewhere; both are accepted.
    ASSERT_EQ(run({"new", file.string(), "--preset", "h264_bd"}).status, 0);
    // 60 Mbit/s lies above the preset's peak of 40 Mbit/s, which is what turns a valid file into
    // one with exactly one error.
    const CommandResult r = run({"set", file.string(), "bit_rate=60M"});
    EXPECT_EQ(r.status, 3) << r.err; // saved, as the dialog saves settings that fail the check
    EXPECT_EQ(r.out.rfind("saved to " + file.string() + "\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("error: Target bit rate of 60000 kbit/s is above"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("verdict: the settings do not pass the check (1 error"), std::string::npos) << r.out;
    // Read back by a second process, so the value is known to be in the file and not merely in the
    // first program's output.
    EXPECT_NE(run({"show", file.string(), "--raw"}).out.find("bit_rate                        = 60000000\n"),
              std::string::npos);

    // Starts from the file that failed: the earlier save did not lock the settings out, and a rate
    // below the peak brings the status back to 0.
    const CommandResult fixed = run({"set", file.string(), "bit_rate=20M"});
    EXPECT_EQ(fixed.status, 0) << fixed.out;
    EXPECT_NE(fixed.out.find("verdict: the settings pass the check"), std::string::npos) << fixed.out;
}

// The lint's findings on a file, as show, check, set and lint print them.
const std::string kHandEdited = "[AVC Settings]\nprofle_id = 3\nbit_rate = 8,000,000\nlevel_id = 41\n";
std::string handEditedWarnings(const std::string& path) {
    return "warning: " + path +
           ":2: profle_id is not a setting; did you mean profile_id?\n"
           "warning: " +
           path + ":3: bit_rate = 8,000,000 is read as 8\n";
}

TEST_F(AvcConfig, LintPrintsOnlyTheWarningsAndFailsWhenThereAreAny) {
    const std::string edited = write("edited.cfg", kHandEdited).string();
    const std::string clean = write("clean.cfg", "[AVC Settings]\nprofile_id = 3\n").string();
    const std::string bare = write("bare.cfg", "profile_id = 3\n").string();
    const std::string missing = (folder / "missing.cfg").string();
    // The same faulty text under a name that is no config file's: the name is refused before the
    // contents are looked at, so none of the findings appear for it.
    const std::string text = write("notes.txt", kHandEdited).string();
    const std::string marked =
        write("notepad.cfg", "\xEF\xBB\xBF[AVC Settings]\r\nprofile_id = 3\r\n").string();
    // Standard error is given in full, so an additional finding fails a case as surely as a
    // missing one. With several files, clean ones add nothing to the output, and a missing file
    // makes the status 1 even when the next file is clean.
    const struct {
        std::vector<std::string> files;
        int status;
        std::string err;
    } cases[] = {
        {{clean}, 0, ""},
        {{edited}, 1, handEditedWarnings(edited)},
        {{clean, edited, clean}, 1, handEditedWarnings(edited)},
        {{bare},
         1,
         "warning: " + bare +
             ": there is no section [AVC Settings]: no setting is read\n"
             "warning: " +
             bare + ":1: profile_id stands before the section [AVC Settings] and is not read\n"},
        {{marked},
         1,
         "warning: " + marked +
             ": the file is UTF-8 with a byte-order mark: the load reads it as text, and a save writes it "
             "back so\n"},
        {{missing, clean}, 1, "avcconfig: " + missing + ": no such file\n"},
        {{text}, 1, "avcconfig: " + text + ": not a config file (the name must end in .cfg or .ini)\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"lint"};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        const CommandResult r = run(arguments);
        EXPECT_EQ(r.status, c.status) << c.files[0];
        EXPECT_EQ(r.err, c.err) << c.files[0];
        EXPECT_EQ(r.out, "") << c.files[0];
    }
    // No file at all is a usage error with status 2, apart from the 1 that stands for findings or
    // a file that cannot be read.
    EXPECT_EQ(run({"lint"}).status, 2);
    EXPECT_NE(run({"help", "lint"}).out.find("usage: avcconfig lint FILE... [--json] [--jobs N]\n"),
              std::string::npos);
}

TEST_F(AvcConfig, ShowCheckAndSetWarnBeforeTheirOutputWithTheirOwnStatus) {
    const std::string edited = write("edited.cfg", kHandEdited).string();
    // Findings do not change the status of show, unlike that of lint. The profile prints as 0
    // because the misspelled key was not taken for it, which is the loss the warning points out.
    const CommandResult shown = run({"show", edited, "--raw"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, handEditedWarnings(edited));
    EXPECT_EQ(shown.out.rfind("profile_id                      = 0\n", 0), 0u) << shown.out;

    const CommandResult checked = run({"check", edited});
    EXPECT_EQ(checked.status, 1); // the settings fail the check, as without the warnings
    EXPECT_EQ(checked.err, handEditedWarnings(edited));
    EXPECT_NE(checked.out.find("verdict: the settings do not pass the check"), std::string::npos)
        << checked.out;

    // The findings come from the load that precedes the change. They match the earlier ones
    // exactly because show and check left the file alone, so this command must come last.
    const CommandResult set = run({"set", edited, "level_id=40"});
    EXPECT_EQ(set.status, 3); // saved, still failing the check
    EXPECT_EQ(set.err, handEditedWarnings(edited));
    EXPECT_EQ(set.out.rfind("saved to " + edited + "\n", 0), 0u) << set.out;
}

// One command line and what it must give. In the cases below one of the two texts is empty, so
// each case also checks that help does not leak to standard error, nor an error to standard
// output.
struct HelpCase {
    std::vector<std::string> arguments;
    int status;
    const char* out; // expected on stdout, or "" for nothing at all
    const char* err; // expected on stderr, or "" for nothing at all
};

// get, as a script reads one key: the bare values in the order asked, a line for each key.
TEST_F(AvcConfig, GetPrintsBareValuesAndFailsForAKeyTheFileLacks) {
    const auto file = write("a.cfg", "[AVC Settings]\nprofile_id = 3\nlevel_id = 0\nframe_rate = 29.97\n"
                                     "max_frame_size = {1,2}\n");
    // The order asked differs from the order in the file, so the output shows which one counts.
    // level_id is set to 0 in the file and prints as 0, in contrast to the key below that is not
    // set.
    CommandResult r = run({"get", file.string(), "frame_rate", "profile_id", "max_frame_size", "level_id"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "29.970029970029973\n3\n{1,2,0,0}\n0\n");
    // A key the file does not set is not 0: the line is empty and the status 1, as git config --get.
    r = run({"get", file.string(), "bit_rate", "profile_id"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\n3\n");
    EXPECT_EQ(r.err, "");
    // The valid key comes first, yet nothing is printed: the names are checked before any value
    // goes out, so a script does not receive half an answer.
    r = run({"get", file.string(), "profile_id", "no_such_key"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("unknown key \"no_such_key\""), std::string::npos) << r.err;
    EXPECT_EQ(run({"get", (folder / "missing.cfg").string(), "profile_id"}).status, 1);
}

// Several files, with or without --jobs: each result under its name, in the order named, the worst status.
TEST_F(AvcConfig, ShowAndCheckTakeSeveralFilesInOrderWithTheWorstStatus) {
    const std::string good = std::string(QV_SOURCE_DIR) + "/examples/hd1080-high.cfg";
    const std::string bad = write("bad.cfg", "[AVC Settings]\nprofile_id = 3\n").string();
    const std::string missing = (folder / "missing.cfg").string();
    // Outputs of single runs serve as the reference for the combined run, so this test does not
    // depend on the wording of the check. A single file is printed without a heading.
    const CommandResult one = run({"check", good});
    ASSERT_EQ(one.status, 0) << one.err;
    const CommandResult alone = run({"check", bad});
    for (const char* jobs : {"1", "4"}) {
        // The good file is named twice and must be reported twice. The missing one stands between
        // others to show that it does not stop the run.
        const CommandResult r = run({"check", "--jobs", jobs, good, bad, missing, good});
        EXPECT_EQ(r.status, 1) << jobs;
        // Results are parted by an empty line, and the missing file keeps its heading with nothing
        // under it. The text is the same for one job and for four, so the order in which jobs
        // finish must not show.
        EXPECT_EQ(r.out, "==> " + good + " <==\n" + one.out + "\n==> " + bad + " <==\n" + alone.out +
                             "\n==> " + missing + " <==\n\n==> " + good + " <==\n" + one.out)
            << jobs;
        EXPECT_EQ(r.err, "avcconfig: " + missing + ": no such file\n") << jobs;
    }
    // Status 0 although the first file fails the check, because show does not judge the settings.
    // The options stand before the files here.
    const CommandResult shown = run({"show", "--raw", "--jobs", "2", bad, good});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, "==> " + bad + " <==\n" + run({"show", "--raw", bad}).out + "\n==> " + good +
                             " <==\n" + run({"show", "--raw", good}).out);
}

TEST_F(AvcConfig, HelpGoesToStandardOutputAndUsageErrorsSayWhatIsWrong) {
    const HelpCase cases[] = {
        {{"--help"}, 0, "usage: avcconfig COMMAND", ""},
        {{"-h"}, 0, "  presets   list the presets", ""},
        {{"help"}, 0, "avcconfig help [COMMAND]", ""},
        {{"help", "check"}, 0, "usage: avcconfig check FILE... [--json] [--jobs N]\n", ""},
        {{"check", "--help"}, 0, "usage: avcconfig check FILE...", ""},
        {{"new", "x.cfg", "-h"}, 0, "  --preset NAME", ""},
        {{"edit", "--help"}, 0, "  --screenshot PICTURE", ""},
        {{"help", "help"}, 0, "usage: avcconfig help [COMMAND]\n", ""},
        // The exit statuses: all in the overview, and in a command's help those it gives.
        {{"help"}, 0, "  3  set, new, edit: the file was saved, but the check finds errors in it\n", ""},
        {{"help", "edit"}, 0, "  4  the dialog was cancelled; the file is unchanged\n", ""},
        {{"help", "nope"}, 2, "", "avcconfig help: no command \"nope\""},
        {{"help", "show", "set"}, 2, "", "avcconfig help: takes one command name"},
        {{}, 2, "", "avcconfig: a command is missing\nusage: avcconfig COMMAND"},
        {{"nonsense"}, 2, "", "avcconfig: unknown command \"nonsense\""},
        {{"show"}, 2, "", "avcconfig show: FILE is missing\nusage: avcconfig show FILE... [--raw]"},
        {{"show", "a.cfg", "--jobs", "x"}, 2, "", "avcconfig show: --jobs N: \"x\" is not a number of jobs"},
        {{"get", "a.cfg"}, 2, "", "avcconfig get: KEY is missing"},
        {{"show", "--bogus", "a.cfg"}, 2, "", "avcconfig show: unknown option --bogus"},
        {{"set", "x.cfg"},
         2,
         "",
         "avcconfig set: key=value is missing\nusage: avcconfig set FILE [--from STREAM] key=value..."},
        {{"new", "x.cfg"}, 2, "", "avcconfig new: --preset NAME is missing\nusage: avcconfig new FILE"},
        {{"new", "x.cfg", "--preset"}, 2, "", "avcconfig new: --preset NAME: the NAME is missing"},
        {{"new", "x.cfg", "--pal", "--pal", "--preset", "H264_BD"}, 2, "", "--pal is given twice"},
        {{"presets", "extra"}, 2, "", "avcconfig presets: unexpected argument \"extra\""},
        {{"edit", "x.txt"}, 2, "", "avcconfig edit: x.txt: the name must end in .cfg or .ini"},
        // The module loads lower-case names only: OK would save a file it cannot load back.
        {{"edit", "X.CFG"}, 2, "", "avcconfig edit: X.CFG: the name must end in .cfg or .ini, in lower case"},
    };
    for (const auto& c : cases) {
        const CommandResult r = run(c.arguments);
        // front() of an empty vector is undefined, and one case has no arguments, hence the
        // separate label.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front() + " ...";
        EXPECT_EQ(r.status, c.status) << shown;
        // Looks at the first character: it is the terminating zero for "", which asks for an empty
        // stream instead of a search. Searching for "" would succeed on whatever was printed.
        if (*c.out)
            EXPECT_NE(r.out.find(c.out), std::string::npos) << shown << "\n" << r.out;
        else
            EXPECT_EQ(r.out, "") << shown;
        if (*c.err)
            EXPECT_NE(r.err.find(c.err), std::string::npos) << shown << "\n" << r.err;
        else
            EXPECT_EQ(r.err, "") << shown;
    }
    // The overview lists the statuses of all commands; a command's own help must leave out those
    // it cannot give, and 3 belongs to set, new and edit.
    const std::string showHelp = run({"help", "show"}).out;
    EXPECT_NE(showHelp.find("  2  usage"), std::string::npos) << showHelp;
    EXPECT_EQ(showHelp.find("  3  "), std::string::npos) << showHelp;
}

#if !QV_TEST_WITH_GUI
// What a build without the toolkit (the Windows build) lacks is a failed operation, not a usage error, and
// is named as this system names it.
TEST_F(AvcConfig, WhatTheBuildLacksIsAFailureNamedForThisSystem) {
    // The name is a valid one, so the refusal can come only from the lacking dialog. It is status
    // 1 and not the 2 of a usage error, and no file may be created on the way.
    const CommandResult edit = run({"edit", (folder / "x.cfg").string()});
    EXPECT_EQ(edit.status, 1);
    EXPECT_EQ(edit.err, "avcconfig edit: this build has no dialog\n");
    EXPECT_FALSE(fs::exists(folder / "x.cfg"));
#ifdef _WIN32
    // The file exists with an accepted form of command, so what fails is loading the importer, and
    // the message names the libraries with this system's extension.
    const CommandResult probe = run({"probe", write("clip.mpg", "").string()});
    EXPECT_EQ(probe.status, 1);
    EXPECT_EQ(probe.err, "avcconfig: cannot load the importer library (qv_mfimport.dll or qv_mpegin.dll)\n");
#endif
}
#endif

#ifndef _WIN32
// Only edit starts the toolkit: every other command maps no Qt library and not the module's GUI library,
// whatever it does with the file (as the dynamic loader reports what it maps).
TEST_F(AvcConfig, OnlyEditMapsTheToolkit) {
    // Started through env, so LD_DEBUG is set for that child alone and not for the test process.
    // The loader writes its report to standard error, which is why that stream is returned. The
    // arguments are taken by value because two more are put in front of them.
    const auto mapped = [this](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"LD_DEBUG=files", kProgram});
        return qv::testing::runProgram("env", arguments, temporary).err;
    };
    const std::string config = (folder / "c.cfg").string();
    const std::string stream = write("clip.ts", "no stream").string();
    // The order matters: new creates the config that the commands after it read. The exit statuses
    // are not looked at, as the libraries a command maps are the same question whether it succeeds
    // or not; probe gets a file that holds no stream.
    const std::vector<std::vector<std::string>> displayFree{
        {"new", config, "--preset", "H264_HIGH"},
        {"show", config},
        {"show", config, config, "--jobs", "2", "--json"},
        {"get", config, "bit_rate"},
        {"set", config, "bit_rate=8M"},
        {"check", config},
        {"lint", config},
        {"probe", stream},
        {"keys", "bit_rate", "--preset", "H264_BD"},
        {"info"},
        {"presets"},
        {"help"},
        {"help", "check"},
        {"--version"},
        {"--man-page"},
        {"--complete", "set", config, "bit_"},
    };
    for (const auto& arguments : displayFree) {
        const std::string loaded = mapped(arguments);
        // Guards the two checks below, which look for absent names and would pass on an empty
        // report, for example if the loader ignored the variable.
        EXPECT_NE(loaded.find("avcconfig"), std::string::npos) << arguments[0] << ": LD_DEBUG shows nothing";
        EXPECT_EQ(loaded.find("libQt6"), std::string::npos) << arguments[0] << " " << arguments.back();
        EXPECT_EQ(loaded.find("qv_config_avc_gui"), std::string::npos) << arguments[0];
    }
#if QV_TEST_WITH_GUI
    // The counterpart to the list above: the toolkit does appear in the report when it is used, so
    // its absence there means something.
    const std::string loaded = mapped({"edit", config, "--screenshot", (folder / "d.png").string()});
    EXPECT_NE(loaded.find("libQt6Widgets"), std::string::npos);
#endif
}
#endif

TEST_F(AvcConfig, SaveFailureIsAnError) {
#ifdef _WIN32
    // A read-only file is not replaced.
    const auto target = write("notes.cfg", "not a config\n");
    // The rights are taken away only around the one command and given back at once, so the file
    // does not stay read-only when the folder is removed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const CommandResult r = run({"set", target.string(), "profile_id=1"});
    fs::permissions(target, fs::perms::owner_all);
#else
    const auto file = write("d.cfg", "[AVC Settings]\n");
    // The link has a config file's name but leads to a text file, so a look at the given name
    // alone would let the save through. The link's target is relative and is resolved from the
    // link's own folder.
    const auto target = folder / "to-a-text.cfg";
    write("notes.txt", "not a config\n");
    fs::create_symlink("notes.txt", target);
    const CommandResult r = run({"set", target.string(), "profile_id=1"});
#endif
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
    // Reading through the link gives the text of the file behind it, so this shows that neither
    // the link was replaced nor its target written.
    EXPECT_EQ(readFile(target), "not a config\n");
}

// A file with NUL bytes that is not UTF-16 is no config file: set and new --force leave it as it was.
TEST_F(AvcConfig, SavingOverAFileThatIsNotTextSaysSo) {
    // The length is spelled out because a constructor given only the literal would stop at the
    // first NUL. It adds up as 15 bytes for the section line, 15 for the profile line and 5 for
    // the last one.
    const std::string binary("[AVC Settings]\nprofile_id = 1\n\0\x7f\0\x01\n", 35);
    const auto target = write("binary.cfg", binary);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set", target.string(), "profile_id=3"},
          std::vector<std::string>{"new", target.string(), "--preset", "H264_HIGH", "--force"}}) {
        // Two ways to the same refusal: set loads the file first and so warns about its contents,
        // while new goes straight to the save. --force permits replacing an existing config file
        // but not a file that is not text.
        const CommandResult r = run(command);
        EXPECT_EQ(r.status, 1) << command.front();
        // set first warns of what its load read, as of every file.
        const std::string warnings = command.front() == "set"
                                         ? "warning: " + target.string() +
                                               ": the file holds NUL bytes and is not UTF-16: it is not a "
                                               "text file, and a save refuses "
                                               "to replace it\n"
                                               "warning: " +
                                               target.string() + ":3: \\x00\\x7F\\x00\\x01 is not a setting\n"
                                         : "";
        EXPECT_EQ(r.err, warnings + "avcconfig: " + target.string() + ": not a text file\n")
            << command.front();
        EXPECT_EQ(readFile(target), binary) << command.front();
    }
}

// A command with a placeholder, since the full path is known only once the test has its folder.
struct BadFile {
    std::vector<std::string> command; // FILE stands for the path
    std::string path;                 // relative to the test's folder
    const char* message;
};

// Every command says what is wrong with a file that is not a readable regular file, exit status 1, and
// leaves everything as it was.
TEST_F(AvcConfig, CommandsSayWhatIsWrongWithTheFileAndChangeNothing) {
    const auto existing = write("ok.cfg", "[AVC Settings]\nframe_rate = 25\n");
    fs::create_directory(folder / "dir.cfg");
#ifndef _WIN32
    // Opening a FIFO for reading waits for a writer, and /dev/zero has no end, so a command that
    // opened them as ordinary files would hang or read without limit instead of failing the case.
    ASSERT_EQ(mkfifo((folder / "fifo.cfg").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.cfg");
    // 304 bytes with the extension, above the 255 that common Linux file systems allow for one
    // name.
    const std::string tooLong = std::string(300, 'n') + ".cfg";
#endif
    const BadFile cases[] = {
        {{"show", "FILE"}, "missing.cfg", "missing.cfg: no such file"},
        {{"show", "FILE"}, "dir.cfg", "dir.cfg: not a regular file"},
#ifndef _WIN32
        {{"show", "FILE"}, "fifo.cfg", "fifo.cfg: not a regular file"},
        {{"show", "FILE"}, "zero.cfg", "zero.cfg: not a regular file"},
        {{"show", "FILE"}, tooLong, "longer than the system allows"},
#endif
        {{"check", "FILE"}, "missing.cfg", "missing.cfg: no such file"},
        {{"set", "FILE", "bit_rate=1"}, "missing.cfg", "missing.cfg: no such file"},
        {{"set", "FILE", "bit_rate=1"}, "dir.cfg", "dir.cfg: not a regular file"},
        {{"new", "FILE", "--preset", "H264_BD"}, "dir.cfg", "dir.cfg: not a regular file"},
        {{"new", "FILE", "--preset", "H264_BD"}, "no/such/dir/x.cfg", "x.cfg: the folder does not exist"},
        {{"new", "FILE", "--preset", "H264_BD"},
         "UPPER.CFG",
         "UPPER.CFG: the name must end in .cfg or .ini, in"},
        {{"new", "FILE", "--preset", "H264_BD"}, "ok.cfg", "ok.cfg: the file exists (--force replaces it)"},
    };
    for (const BadFile& c : cases) {
        std::vector<std::string> arguments = c.command;
        // Replaces the arguments that are exactly FILE and leaves the others, so bit_rate=1 or a
        // preset name passes through unchanged.
        std::replace(arguments.begin(), arguments.end(), std::string("FILE"), (folder / c.path).string());
        const CommandResult r = run(arguments);
        EXPECT_EQ(r.status, 1) << c.command[0] << " " << c.path;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command[0] << " " << c.path << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.command[0] << " " << c.path;
    }
    // Checked after the whole table, as the last case asks new to write over this file without
    // --force. The entries that did not exist must still be absent, and the directory must still
    // be one.
    EXPECT_EQ(readFile(existing), "[AVC Settings]\nframe_rate = 25\n");
    EXPECT_FALSE(fs::exists(folder / "missing.cfg"));
    EXPECT_FALSE(fs::exists(folder / "UPPER.CFG"));
    EXPECT_TRUE(fs::is_directory(folder / "dir.cfg"));

#ifndef _WIN32
    // Without the right to read, as any user but the superuser finds.
    if (geteuid() != 0) {
        const auto locked = write("locked.cfg", "[AVC Settings]\n");
        // Taking away the file's rights does not hinder the cleanup: on POSIX systems, removing a
        // file needs rights to its folder, not to the file.
        fs::permissions(locked, fs::perms::none);
        const CommandResult r = run({"show", locked.string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("locked.cfg: permission denied"), std::string::npos) << r.err;
    }
#endif
    // The same command as the refused case plus --force. It replaces ok.cfg, so it has to stay
    // below the comparison with the original text.
    EXPECT_EQ(run({"new", existing.string(), "--preset", "H264_BD", "--force"}).status, 0);
}

TEST_F(AvcConfig, SetRefusesNumbersThatAreNotFinite) {
    const std::string original = "[AVC Settings]\nframe_rate = 25\n";
    // nan and inf are words a number parser may accept, and 1e400 is a well-formed number beyond
    // the largest double, about 1.8e308, which would become infinite if the overflow went
    // unnoticed.
    for (const char* assignment :
         {"frame_rate=nan", "frame_rate=inf", "frame_rate=-inf", "frame_rate=1e400"}) {
        const auto file = write("f.cfg", original);
        const CommandResult r = run({"set", file.string(), assignment});
        EXPECT_EQ(r.status, 2) << assignment;
        EXPECT_NE(r.err.find("is not a value for frame_rate"), std::string::npos) << r.err;
        EXPECT_EQ(readFile(file), original) << assignment;
    }
}

TEST_F(AvcConfig, PresetsListsTheTwentySevenNamesWithTheirIds) {
    const CommandResult r = run({"presets"});
    ASSERT_EQ(r.status, 0) << r.err;
    // One line for each preset and no heading, so counting line breaks counts presets.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 27);
    EXPECT_EQ(r.out.rfind("H264_BASELINE           0  352 x 240 / 352 x 288 progressive, 29.97 or 25 fps, "
                          "Baseline profile at level 2.0, Constant Bitrate: 1 Mbit/s\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(
        r.out.find("H264_BD                 8  1920 x 1080 interlaced, 29.97 or 25 fps, High profile at "
                   "level 4.1, Variable Bitrate: 25 Mbit/s, peak 40 Mbit/s\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("H264_HD_DVD_BD_MV      64  "), std::string::npos) << r.out;
}

TEST_F(AvcConfig, NewWritesAPresetThatPassesTheCheck) {
    const auto file = folder / "bd.cfg";
    // --pal selects the 25 Hz form of the preset; the rate of 25 below would be 29.97 without it.
    ASSERT_EQ(run({"new", file.string(), "--preset", "H264_BD", "--pal"}).status, 0);
    const CommandResult shown = run({"show", file.string(), "--raw"});
    EXPECT_NE(shown.out.find("video_type                      = 8\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("frame_rate                      = 25\n"), std::string::npos) << shown.out;

    const CommandResult checked = run({"check", file.string()});
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_EQ(checked.out.find("error: "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("verdict: the settings pass the check"), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("info: "), std::string::npos) << checked.out;
    // Searched as one block, so the three lines must also follow one another in this order. The
    // rates are the preset's 25 and 40 Mbit/s in kbit/s.
    EXPECT_NE(checked.out.find("info: Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.\n"
                               "info: Picture structure: interlaced.\n"
                               "info: Rate control: variable bit rate at 25000 kbit/s, peak 40000 kbit/s.\n"),
              std::string::npos)
        << checked.out;
}

TEST_F(AvcConfig, CheckFailsWithTheEncoderLibrarysErrors) {
    const auto file = folder / "bad.cfg";
    ASSERT_EQ(run({"new", file.string(), "--preset", "H264_BD"}).status, 0);
    // The same failing settings give 3 from set, where the file was saved, and 1 from check below,
    // where the verdict is the whole result.
    ASSERT_EQ(run({"set", file.string(), "bit_rate=60000000"}).status, 3);
    const CommandResult r = run({"check", file.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.out.find("error: Target bit rate of 60000 kbit/s is above the maximum bit rate of 40000 kbit/s."),
        std::string::npos)
        << r.out;
}

TEST_F(AvcConfig, NewRefusesAnUnknownPresetAndWritesNothing) {
    const auto file = folder / "none.cfg";
    const CommandResult r = run({"new", file.string(), "--preset", "H264_NOPE"});
    // An unknown preset counts as a usage error, hence 2 and the usage text; the file must not be
    // left behind empty either.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: avcconfig new"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("unknown preset \"H264_NOPE\""), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(AvcConfig, FileNamesBeyondAsciiReachTheModuleIntact) {
    // The literal is split because a hex escape takes in as many hex digits as follow: written
    // together, the letter e would become part of \x9F.
    const std::string name = "Gr\xC3\xBC\xC3\x9F"
                             "e-\xE8\xA8\xAD\xE5\xAE\x9A.cfg"; // Grüße-設定.cfg in UTF-8
    // Built by temporary.file, which joins the bytes as they are. Appending the plain string to a
    // path would read it in the ANSI code page on Windows.
    const std::string file = temporary.file(name);
    ASSERT_EQ(run({"new", file, "--preset", "H264_HIGH"}).status, 0);
    const CommandResult set = run({"set", file, "bit_rate=7M"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out.rfind("saved to " + file + "\n", 0), 0u) << set.out;
    EXPECT_NE(run({"show", file, "--raw"}).out.find("bit_rate                        = 7000000\n"),
              std::string::npos);
    // Looks for the file under its real name, given as char8_t so that it is read as UTF-8. This
    // catches a name garbled the same way on writing and on reading, which the commands above
    // would not notice.
    EXPECT_TRUE(fs::exists(folder / fs::path(std::u8string(name.begin(), name.end()))));
}

} // namespace
