// SPDX-License-Identifier: MIT
// avcconfig edit, run as a user runs it: the module's own application mode, rendered offscreen or refused
// without a display.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test starts the built avcconfig program with "edit" through a shell and judges the run from
// outside: by its exit status, by what it wrote to stderr and by which files are in the test's own
// folder afterwards. The fixture's edit() puts the command together, runs it and returns status
// and stderr as an Outcome; readFile() and pngSize() turn the files left behind into values to
// compare. In these tests status 2 answers arguments that are refused as such, and status 1 a run
// that fails on its surroundings. The parameterised fixture at the end sends a table of refused
// inputs through the same edit().
const fs::path kExample = fs::path(QV_SOURCE_DIR) / "examples" / "hd1080-high.cfg";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error, so a
// comparison of two files means something only once the run that wrote them is known to have
// succeeded.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The width and height in a PNG's header chunk, or 0 x 0 when the file is no PNG.
struct PngSize {
    unsigned width = 0;
    unsigned height = 0;
};

PngSize pngSize(const fs::path& path) {
    const std::string bytes = readFile(path);
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type and 4 each of width
    // and height. Checking the size first keeps every index below within the string, the last
    // being 20 + 3 = 23.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return {};
    // The cast to unsigned char matters where char is signed: a byte such as 0x90 would otherwise
    // widen to a negative number and set all the higher bits. The bytes 00 00 01 90 give 1 after
    // the third step, then 1 * 256 + 144 = 400.
    auto bigEndian = [&bytes](size_t at) {
        unsigned value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

// A status of -1 stands for a run without a normal exit; it equals none of the statuses the tests
// expect.
struct Outcome {
    int status = -1;
    std::string err;
};

// GoogleTest makes a new fixture object for each test, so each has a folder of its own and no test
// sees another's files.
class AvcConfigEdit : public ::testing::Test {
protected:
    // Runs avcconfig without any display, whatever the test's own environment has, and with the changes
    // of `environment` ("-u NAME" or "NAME=value" as env takes them).
    Outcome edit(const std::vector<std::string>& arguments, const std::string& environment = "",
                 const fs::path& program = fs::path(QV_BIN_DIR) / "avcconfig") {
        // env reads its -u options first, then NAME=value pairs, then the program. A caller that
        // passes both kinds in `environment` must therefore put "-u NAME" first. The text goes in
        // unquoted so that it can hold several words; values with special characters need quotes
        // from the caller.
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " '" +
                              program.string() + "' edit";
        // Single quotes keep spaces and shell characters in a path literal; an argument must not
        // contain a single quote itself.
        for (const auto& argument : arguments)
            command += " '" + argument + "'";
        // The redirection truncates the file, so after several runs in one test it holds the
        // stderr of the last one only.
        command += " >/dev/null 2>'" + (folder / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit status, and WEXITSTATUS is defined only
        // when WIFEXITED holds.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder / "stderr")};
    }

    // Must stay declared before `folder`, which is initialised from it: members are initialised in
    // the order of their declaration.
    qv::testing::TempFolder temporary;
    fs::path folder = temporary.path();
};

TEST_F(AvcConfigEdit, ScreenshotOfMissingFileWritesPictureAndNoFile) {
    const fs::path config = folder / "new.cfg";
    const fs::path picture = folder / "dialog.png";
    const Outcome outcome = edit({config.string(), "--screenshot", picture.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const PngSize size = pngSize(picture);
    EXPECT_EQ(size.width, 400u);  // the dialog's fixed width
    EXPECT_GE(size.height, 500u); // its minimum height
    EXPECT_FALSE(fs::exists(config));
}

TEST_F(AvcConfigEdit, ScreenshotLeavesExistingFileByteForByte) {
    const fs::path config = folder / "hd1080-high.cfg";
    fs::copy_file(kExample, config);
    // Compared as raw bytes, so even a rewrite with equal settings but another layout would fail
    // the test.
    const std::string before = readFile(config);
    const Outcome outcome = edit({config.string(), "--screenshot", (folder / "dialog.png").string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(readFile(config), before);
    EXPECT_GT(pngSize(folder / "dialog.png").width, 0u);
}

// The toolkit warns when the session names no runtime folder: avcconfig gives it a private one for its
// run (in the temporary folder) and removes it afterwards.
TEST_F(AvcConfigEdit, WithoutARuntimeFolderNothingIsSaidAndNothingLeft) {
    const fs::path temporaryFolder = folder / "tmp";
    fs::create_directory(temporaryFolder);
    // Covers both ways to name no runtime folder: the variable absent, and present without a
    // value. TMPDIR comes after either one, which keeps "-u" ahead of the assignments, and points
    // to a folder that starts empty, so that anything left behind shows.
    for (const char* unset : {"-u XDG_RUNTIME_DIR", "XDG_RUNTIME_DIR="}) {
        const Outcome outcome =
            edit({(folder / "new.cfg").string(), "--screenshot", (folder / "d.png").string()},
                 std::string(unset) + " TMPDIR='" + temporaryFolder.string() + "'");
        EXPECT_EQ(outcome.status, 0) << unset;
        EXPECT_EQ(outcome.err, "") << unset;
        EXPECT_TRUE(fs::is_empty(temporaryFolder)) << unset;
    }
}

TEST_F(AvcConfigEdit, SkinsRenderDifferently) {
    const fs::path config = folder / "new.cfg";
    // Both runs are asserted, not just expected: if only one of them failed, its missing picture
    // would read as empty, differ from the other and let the comparison below pass for the wrong
    // reason.
    ASSERT_EQ(edit({config.string(), "--screenshot", (folder / "default.png").string()}).status, 0);
    ASSERT_EQ(
        edit({config.string(), "--screenshot", (folder / "metal.png").string(), "--skin", "metal"}).status,
        0);
    EXPECT_NE(readFile(folder / "default.png"), readFile(folder / "metal.png"));
}

TEST_F(AvcConfigEdit, ScreenshotFormatFollowsTheSuffix) {
    const fs::path config = folder / "new.cfg";
    // Together with "dialog.Png" below, the mixed spellings show that the suffix is matched
    // without regard to case.
    for (const char* name : {"dialog.jpg", "dialog.JPEG"}) {
        ASSERT_EQ(edit({config.string(), "--screenshot", (folder / name).string()}).status, 0) << name;
        // rfind with position 0 can match only at the start, which makes it a "starts with" test
        // for the bytes that open a JPEG file.
        EXPECT_EQ(readFile(folder / name).rfind("\xff\xd8\xff", 0), 0u) << name << " is no JPEG";
    }
    ASSERT_EQ(edit({config.string(), "--screenshot", (folder / "dialog.Png").string()}).status, 0);
    EXPECT_GT(pngSize(folder / "dialog.Png").width, 0u);

    const Outcome refused = edit({config.string(), "--screenshot", (folder / "dialog.gif").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("must end in .png, .jpg or .jpeg"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(folder / "dialog.gif"));
}

TEST_F(AvcConfigEdit, APresetIsRefusedForAnExistingFile) {
    const fs::path config = folder / "existing.cfg";
    fs::copy_file(kExample, config);
    // The preset is the reason for the refusal: the same existing file with a screenshot alone is
    // accepted in ScreenshotLeavesExistingFileByteForByte.
    const Outcome outcome =
        edit({config.string(), "--preset", "H264_BD", "--screenshot", (folder / "dialog.png").string()});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("the file exists, and --preset only sets up a new one"), std::string::npos)
        << outcome.err;
    EXPECT_FALSE(fs::exists(folder / "dialog.png"));
    EXPECT_EQ(readFile(config), readFile(kExample));
}

TEST_F(AvcConfigEdit, WithoutDisplayAndScreenshotSaysSo) {
    const fs::path config = folder / "new.cfg";
    const Outcome outcome = edit({config.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("no display"), std::string::npos) << outcome.err;
    // The message has to name the option that works without a display, not only the lack of one.
    EXPECT_NE(outcome.err.find("--screenshot"), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(config));
}

TEST_F(AvcConfigEdit, APictureThatCannotBeWrittenIsAFailure) {
    const fs::path config = folder / "new.cfg";
    // The parent folder "missing" is never created, so the arguments are well formed and only the
    // writing fails: status 1, not 2.
    const Outcome outcome = edit({config.string(), "--screenshot", (folder / "missing" / "d.png").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("missing/d.png: the picture could not be written"), std::string::npos)
        << outcome.err;
    EXPECT_FALSE(fs::exists(config));
}

// The dialog comes from the GUI library beside the module; an installation without it says so.
TEST_F(AvcConfigEdit, WithoutTheGuiLibraryNothingStarts) {
    // A copy of the program with its two modules but without the GUI library. Running from the
    // build folder would find the library beside the module.
    const fs::path bin = folder / "bin";
    fs::create_directory(bin);
    for (const char* file : {"avcconfig", "qv_config_avc.so", "qv_enc_avc.so"})
        fs::copy_file(fs::path(QV_BIN_DIR) / file, bin / file);
    const fs::path config = folder / "new.cfg";
    const Outcome outcome = edit({config.string(), "--screenshot", (folder / "d.png").string()},
                                 "LD_LIBRARY_PATH='" + bin.string() + "'", bin / "avcconfig");
    EXPECT_EQ(outcome.status, 1);
    // Matching at position 0 also requires that nothing else, such as a loader or toolkit warning,
    // is printed before this message.
    EXPECT_EQ(
        outcome.err.rfind("avcconfig edit: the dialog's library qv_config_avc_gui.so could not be loaded", 0),
        0u)
        << outcome.err;
    EXPECT_FALSE(fs::exists(config));
    EXPECT_FALSE(fs::exists(folder / "d.png"));
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments; // after FILE
    const char* file;                   // within the test folder
    int status;
    const char* says = ""; // part of what stderr says
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase; without it a failing row would be printed as raw bytes.
void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

// AvcConfigEdit already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AvcConfigEditRefuses : public AvcConfigEdit, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AvcConfigEditRefuses, WithoutTouchingAnything) {
    const RefusedCase& row = GetParam();
    const fs::path config = folder / row.file;
    const fs::path picture = folder / "dialog.png";
    // The screenshot option is in every row, so that a refusal comes from the row's own input and
    // not from the missing display.
    std::vector<std::string> arguments{config.string(), "--screenshot", picture.string()};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    const Outcome outcome = edit(arguments);
    EXPECT_EQ(outcome.status, row.status) << outcome.err;
    EXPECT_FALSE(outcome.err.empty());
    EXPECT_NE(outcome.err.find(row.says), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(config));
    EXPECT_FALSE(fs::exists(picture));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, AvcConfigEditRefuses,
    ::testing::Values(RefusedCase{"UnknownSkin", {"--skin", "chrome"}, "new.cfg", 2},
                      RefusedCase{"FlagsNotHex", {"--flags", "0x5G"}, "new.cfg", 2},
                      RefusedCase{"FlagsTooLong", {"--flags", "123456789"}, "new.cfg", 2},
                      RefusedCase{"WrongExtension", {}, "new.txt", 2},
                      RefusedCase{"UnknownPreset", {"--preset", "H264_NONE"}, "new.cfg", 2},
                      // Every bit, with the one that says the host hands over its application object.
                      RefusedCase{
                          "HostApplicationBit",
                          {"--flags", "FFFFFFFF"},
                          "new.cfg",
                          2,
                          "sets 10000000, the bit that says the host hands over its application object"},
                      // Checked before the dialog opens, not when OK saves.
                      RefusedCase{"MissingFolder", {}, "missing/new.cfg", 1, "the folder does not exist"}),
    [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });

} // namespace
