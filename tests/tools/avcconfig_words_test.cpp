// SPDX-License-Identifier: MIT
// The command line's words: keys explained, values and presets by name, suggestions for slips, and the
// option forms a user brings from other programs.

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// LC_ALL for the programs a test runs, restored at the end of the test.
class LocaleForPrograms {
public:
    explicit LocaleForPrograms(const char* locale) {
        // The value is copied because getenv points into the environment, which the setenv below
        // may change. When LC_ALL is not set, saved_ stays empty, which the destructor tells apart
        // from a variable set to an empty text.
        if (const char* saved = std::getenv("LC_ALL"))
            saved_ = saved;
        // This changes the test's own environment, which the programs it starts inherit. The 1
        // replaces an LC_ALL that is already set; with 0 the user's value would stay.
        setenv("LC_ALL", locale, 1);
    }
    // Runs on every way out of the scope, also when a failed ASSERT returns early, so the locale
    // does not leak into later tests. A variable that was unset is removed again, not set to an
    // empty text.
    ~LocaleForPrograms() {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> saved_;
};
#endif

// GoogleTest makes a new fixture object for each test, so each one has a temporary folder of its
// own, while the program's path is shared.
class AvcConfigWords : public ::testing::Test {
protected:
    // The exit status is left to the caller, since these tests expect 0, 1, 2 and 3.
    qv::testing::ProgramResult run(const std::vector<std::string>& arguments) {
        return qv::testing::runProgram(kProgram, arguments, temporary);
    }

    // Returns the same path on every call and truncates the file, so a loop that calls it again
    // starts each case without the keys of the case before.
    fs::path emptyConfig() {
        const fs::path path = temporary.path() / "a.cfg";
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before a program reads it. Binary mode keeps the line end a single byte on Windows too.
        std::ofstream(path, std::ios::binary) << "[AVC Settings]\n";
        return path;
    }

    static inline const std::string kProgram =
        std::string(QV_BIN_DIR) + "/" + qv::testing::programFile("avcconfig");
    qv::testing::TempFolder temporary;
};

TEST_F(AvcConfigWords, KeysExplainsAKeyWithThePresetsDefault) {
#ifndef _WIN32
    // The dialog line depends on the locale: under a German one it would name the control in
    // German and the comparison of the whole text would fail.
    const LocaleForPrograms locale("C");
#endif
    const auto r = run({"keys", "search_range", "vcsd_mode", "--preset", "h264_bd"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output is compared, so the order of the keys follows the arguments, one blank line
    // parts them and none follows the last. A key without a unit has neither the unit line nor the
    // brackets after its default.
    EXPECT_EQ(r.out, "search_range\n"
                     "  type     int32\n"
                     "  unit     pixels\n"
                     "  range    -2147483648 to 2147483647\n"
                     "  dialog   Motion Search\n"
                     "  meaning  the motion search range\n"
                     "  default  32  (pixels) in H264_BD\n"
                     "\n"
                     "vcsd_mode\n"
                     "  type     int32\n"
                     "  range    0 or 1\n"
                     "  dialog   Scene Detection\n"
                     "  meaning  scene change detection on or off\n"
                     "  default  1 in H264_BD\n");
}

#ifndef _WIN32
// The controls in the language of the user's locale, the first of LC_ALL, LC_MESSAGES and LANG set.
TEST_F(AvcConfigWords, KeysNamesTheDialogsControlsInTheUsersLanguage) {
    // Each text runs from the indent to the line end, so the French case matches only the English
    // name standing alone and not one in brackets after a translation.
    const struct {
        const char* locale;
        const char* dialog;
    } cases[] = {
        {"de_DE.UTF-8", "  dialog   Bewegungssuche (Motion Search)\n"},
        {"ja_JP.UTF-8", "  dialog   動き探索 (Motion Search)\n"},
        {"fr_FR.UTF-8", "  dialog   Motion Search\n"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that LC_ALL is restored before the next round saves it; the
        // value put back is then always the one from before the test.
        const LocaleForPrograms locale(c.locale);
        const auto r = run({"keys", "search_range"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.dialog), std::string::npos) << c.locale << "\n" << r.out;
    }
}
#endif

TEST_F(AvcConfigWords, KeysWithoutAKeyExplainsAllOfThem) {
    const auto r = run({"keys"});
    ASSERT_EQ(r.status, 0) << r.err;
    size_t keys = 0, meanings = 0;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        // A key stands at the start of its line and its details are indented, so a line that is
        // neither empty nor begins with a space counts as one key. The comparison adds 0 or 1.
        keys += !line.empty() && line[0] != ' ';
        meanings += line.rfind("  meaning  ", 0) == 0;
    }
    // Both totals change when a key is added or removed. A key printed without its meaning would
    // lower only the second.
    EXPECT_EQ(keys, 133u);
    EXPECT_EQ(meanings, 133u);
}

// The stored value of each word, as a save writes it.
TEST_F(AvcConfigWords, SetTakesTheWordsShowPrints) {
    // The saved texts include the padding after the key and the line end; without the line end, "=
    // 4" would also match a stored 41. The fraction 30000/1001 is divided and stored with ten
    // decimals, as 29.9700299700, while 29.97 is stored as typed.
    const struct {
        const char* assignment;
        const char* saved;
    } cases[] = {
        {"profile_id=High", "profile_id                      = 3\n"},
        {"profile_id=high10", "profile_id                      = 4\n"},
        {"level_id=4.1", "level_id                        = 41\n"},
        {"chroma_format=4:2:2", "chroma_format                   = 3\n"},
        {"interlace_mode=mbaff", "interlace_mode                  = 2\n"},
        {"bit_rate_mode=variable bitrate", "bit_rate_mode                   = 2\n"},
        {"video_type=H264_BD", "video_type                      = 8\n"},
        {"frame_rate=30000/1001", "frame_rate                      = 29.9700299700\n"},
        {"frame_rate=29.97", "frame_rate                      = 29.9700000000\n"}, // snapped by a load
        {"frame_rate=24000 / 1001", "frame_rate                      = 23.9760239760\n"},
        {"level_id=41", "level_id                        = 41\n"},
    };
    for (const auto& c : cases) {
        const fs::path file = emptyConfig();
        const auto r = run({"set", file.string(), c.assignment});
        // Saved (3: the otherwise empty config does not pass the check).
        EXPECT_EQ(r.status, 3) << c.assignment << "\n" << r.err;
        EXPECT_NE(qv::testing::readSavedText(file.string()).find(c.saved), std::string::npos) << c.assignment;
    }
}

TEST_F(AvcConfigWords, WordsAndNamesThatAreNoneSayWhatWouldDo) {
    const std::string file = emptyConfig().string();
    // The expected texts are parts of the error output. Every case needs at least two arguments,
    // because the failure message below prints the second.
    const struct {
        std::vector<std::string> arguments;
        const char* err;
    } cases[] = {
        {{"set", file, "profile_id=Ultra"},
         "or one of the names Baseline, Main, Extended, High, High10, High422, High444\n"},
        {{"set", file, "frame_rate=25/0"}, "or a fraction (30000/1001)\n"},
        {{"set", file, "serch_range=32"}, "unknown key \"serch_range\"; did you mean \"search_range\"?"},
        {{"set", file, "zzz=1"}, "avcconfig: unknown key \"zzz\" (avcconfig keys lists them)\n"},
        {{"keys", "Profile_ID"}, "unknown key \"Profile_ID\"; did you mean \"profile_id\"?"},
        {{"new", "b.cfg", "--preset", "h264_bx"}, "unknown preset \"h264_bx\"; did you mean \"H264_BD\"?"},
        {{"new", "b.cfg", "--preset", "h264_hd"},
         "ambiguous preset \"h264_hd\": it could be H264_HD_DVD H264_HDTV_720p H264_HDTV_1080i "
         "H264_HD_DVD_BD_MV\n"},
        {{"new", "b.cfg", "--preset", "25"}, "unknown preset \"25\""}, // an id without a preset
        {{"keys", "--pal"}, "--pal needs --preset NAME"},
        {{"show", "--raw=yes", file}, "avcconfig show: --raw takes no value\n"},
        {{"show", "-b.cfg"}, "avcconfig show: unknown option -b.cfg\n"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments[1];
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // The refused assignments above all named this file, and it still holds just its header: a
    // refusal writes nothing.
    EXPECT_EQ(qv::testing::readSavedText(file), "[AVC Settings]\n");
    // After "--" a name that looks like an option is a file's.
    const auto afterOptions = run({"show", "--", "-b.cfg"});
    // Status 1 in place of the 2 that the same name gives without "--" shows that it got past the
    // options and failed as a file.
    EXPECT_EQ(afterOptions.status, 1);
    EXPECT_NE(afterOptions.err.find("-b.cfg: "), std::string::npos) << afterOptions.err;
}

// H264_BD is 8, H264_BD_HDMV 9; an exact name wins over the longer names it begins.
TEST_F(AvcConfigWords, PresetsByIdPrefixAndAnyCaseAndOptionsAsGitTakesThem) {
    const struct {
        std::vector<std::string> options;
        const char* videoType;
    } cases[] = {
        {{"--preset", "8"}, "= 8\n"},
        {{"--preset", "h264_bd"}, "= 8\n"},
        {{"--preset", "H264_BD_H"}, "= 9\n"},
        {{"--preset=h264_ipod_"}, "= 15\n"},
        {{"--preset=H264_HIGH", "--pal"}, "= 5\n"},
    };
    for (const auto& c : cases) {
        const fs::path file = temporary.path() / "p.cfg";
        std::vector<std::string> arguments{"new"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        // Every round writes the same p.cfg, so --force is needed from the second round on.
        arguments.insert(arguments.end(), {"--force", "--", file.string()});
        const auto r = run(arguments);
        ASSERT_EQ(r.status, 0) << c.options[0] << "\n" << r.err;
        const std::string text = qv::testing::readSavedText(file.string());
        // The key and its padding are part of the search, so the number cannot match the line of
        // another key.
        EXPECT_NE(text.find(std::string("video_type                      ") + c.videoType), std::string::npos)
            << c.options[0];
    }
}

} // namespace
