// SPDX-License-Identifier: MIT
// Load and save through the built module's exported entry, the way a host reaches them.

#include "RealisticSettings.h"
#include "settings/ConfigLint.h"
#include "settings/SettingsKeys.h"
#include "support/SharedLibrary.h"
#ifndef _WIN32
#include "support/FolderSwap.h"
#endif
#include "support/TempFolder.h"

#include "qv_config_avc/qv_config_avc.h"
#include "support/SameRecord.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <clocale>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::testing {
namespace {

// Calls load and save through function pointers taken from the built module and compares the
// resulting records and file bytes. SettingsFile opens the library for the suite, and a fresh
// TempFolder comes with the fixture object of each test. FailedSave builds on it: it writes an old
// file, notes the names in the folder, and after a refused save checks that both are unchanged.
// Round trips save a record and load it into one that was filled differently, so a value that did
// not travel shows up. Other tests start from fixture files, copied into the temporary folder
// before a save touches them.
const std::string kModulePath = std::string(QV_BIN_DIR) + "/" + libraryFile("qv_config_avc");
const std::string kFixtures = std::string(QV_SOURCE_DIR) + "/tests/settings/fixtures/";
const std::string kExample = std::string(QV_SOURCE_DIR) + "/examples/hd1080-high.cfg";

// Sets all bytes, padding and reserved ones included, so a comparison of whole records has a
// defined value wherever a load writes nothing.
AVCEncoderSettings filledRecord(unsigned char byte) {
    AVCEncoderSettings record;
    std::memset(&record, byte, sizeof record);
    return record;
}

std::string withoutCommentLines(const std::string& text) {
    std::istringstream in(text);
    std::string line, kept;
    bool first = true;
    while (std::getline(in, line)) {
        // The first line stays even when it starts with "#", because it is the "# config file"
        // header that a save writes as well.
        if (!first && line.starts_with("#"))
            continue;
        first = false;
        // Reading by line drops the line end, so one is put back; text without a final newline
        // gains one.
        kept += line + "\n";
    }
    return kept;
}

// The pointers are static and shared by the tests of a suite. FailedSave inherits the setup and
// teardown, so the library is opened again for that suite; this works because googletest finishes
// one suite, teardown included, before it starts the next.
class SettingsFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        module = new SharedLibrary(kModulePath);
        ASSERT_TRUE(module->loaded()) << module->error();
        auto getApi = module->symbol<AVCConfigGetAPIExtFn>("AVCConfigGetAPIExt");
        ASSERT_NE(getApi, nullptr);
        // The entry returns one general function type for every id, so the cast has to name the
        // type that belongs to the id; the compiler cannot notice a mismatch.
        load = reinterpret_cast<AVCConfigLoadFileFn>(getApi(QV_AVC_FN_LOAD_FILE));
        save = reinterpret_cast<AVCConfigSaveFileFn>(getApi(QV_AVC_FN_SAVE_FILE));
    }
    static void TearDownTestSuite() {
        // Both function pointers point into the library and must not be called after this.
        delete module;
        module = nullptr;
    }

    static inline SharedLibrary* module = nullptr;
    static inline AVCConfigLoadFileFn load = nullptr;
    static inline AVCConfigSaveFileFn save = nullptr;
    TempFolder folder;
};

struct ExtensionCase {
    std::string name;
    // 0 is success and 1 is refusal, for load and save alike.
    int32_t loadResult, saveResult;
};

TEST_F(SettingsFile, ChecksTheExtensionBeforeOpeningAnything) {
    // Load takes the extension in lower case alone, while save also takes "a.CFG" and "a.Ini". A
    // bare ".cfg" counts as an extension, and in "a.cfg.bak" the last one decides.
    const ExtensionCase cases[] = {
        {"a.cfg", 0, 0},  {"a.ini", 0, 0}, {"a.CFG", 1, 0},     {"a.Ini", 1, 0}, {"a", 1, 1},
        {"a.cfgx", 1, 1}, {"a.txt", 1, 1}, {"a.cfg.bak", 1, 1}, {".cfg", 0, 0},
    };
    for (const ExtensionCase& c : cases) {
        AVCEncoderSettings record = realisticHd1080High();
        // The load runs before the save, so an accepted name has no file yet; its 0 also shows
        // that a missing file is no error.
        EXPECT_EQ(load(&record, folder.file(c.name).c_str()), c.loadResult) << c.name;
        EXPECT_EQ(save(&record, folder.file(c.name).c_str()), c.saveResult) << c.name;
        // A refused name must not leave even an empty file behind.
        EXPECT_EQ(std::filesystem::exists(folder.file(c.name)), c.saveResult == 0) << c.name;
    }
    // The last "." in a folder name is no extension.
    std::filesystem::create_directory(folder.file("dir.cfg"));
    AVCEncoderSettings record = realisticHd1080High();
    EXPECT_EQ(load(&record, folder.file("dir.cfg/file").c_str()), 1);
    EXPECT_EQ(save(&record, folder.file("dir.cfg/file").c_str()), 1);
    // The path is one accepted above, so the null record alone causes the refusal; the two calls
    // with a null path turn this round.
    EXPECT_EQ(load(nullptr, folder.file("a.cfg").c_str()), 1);
    EXPECT_EQ(save(nullptr, folder.file("a.cfg").c_str()), 1);
    EXPECT_EQ(load(&record, nullptr), 1);
    EXPECT_EQ(save(&record, nullptr), 1);
}

TEST_F(SettingsFile, ANewFileHoldsTheHeaderAndEveryKeyInTableOrder) {
    AVCEncoderSettings record = realisticHd1080High();
    record.profile_id = 77;
    record.frame_rate = 25.0;
    ASSERT_EQ(save(&record, folder.file("new.cfg").c_str()), 0);
    std::istringstream text(readSavedText(folder.file("new.cfg")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3 + settings::kSettingsKeyCount);
    EXPECT_EQ(lines[0], "# config file");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[AVC Settings]");
    // The key is padded to 32 columns before the "=": profile_id has 10 characters and gets 22
    // spaces. The longest key shown here, with 28 characters, gets 4.
    EXPECT_EQ(lines[3], "profile_id                      = 77");
    EXPECT_EQ(lines[11], "frame_rate                      = 25.0000000000");
    for (std::size_t i = 0; i < settings::kSettingsKeyCount; ++i)
        EXPECT_TRUE(lines[3 + i].starts_with(settings::settingsKeys()[i].key)) << lines[3 + i];
    EXPECT_EQ(lines.back(),
              "inter_y_8x8_scaling_list[16]    = {9,13,13,15,13,15,17,17,17,17,19,19,19,19,19,21,"
              "21,21,21,21,21,22,22,22,22,22,22,22,24,24,24,24,24,24,24,24,25,25,25,25,25,25,25,"
              "27,27,27,27,27,27,28,28,28,28,28,30,30,30,30,32,32,32,33,33,35}");
}

TEST_F(SettingsFile, TheExampleIsWhatASaveIntoANewFileWrites) {
    AVCEncoderSettings record = realisticHd1080High();
    ASSERT_EQ(save(&record, folder.file("new.cfg").c_str()), 0);
    EXPECT_EQ(readSavedText(folder.file("new.cfg")), withoutCommentLines(readFile(kExample)));
    // Starting from zeros, a key that the example lacks would stay 0 and differ from any nonzero
    // value in the record.
    AVCEncoderSettings loaded = filledRecord(0);
    ASSERT_EQ(load(&loaded, kExample.c_str()), 0);
    EXPECT_TRUE(sameBytes(loaded, record));
}

TEST_F(SettingsFile, EveryFieldTravelsAndReservedBytesStayOutOfTheFile) {
    AVCEncoderSettings record = filledRecord(0xA7);
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (const settings::SettingsKey& key : settings::settingsKeys()) {
        // Element size by the table's type name: 1 for "byte", 8 for "dbl", and 4 for the rest. A
        // key covers size times count bytes from its offset.
        const std::size_t size = key.type == "byte" ? 1 : key.type == "dbl" ? 8 : 4;
        for (std::size_t i = 0; i < size * std::size_t(key.count); ++i)
            bytes[key.offset + i] = static_cast<unsigned char>(key.offset * 7 + i * 13);
    }
    // Replaces the byte pattern, which need not be a number that decimal text can restore. This
    // value has ten decimals, as many as a save writes, so it comes back exactly.
    record.frame_rate = -1234.5678901234;
    ASSERT_EQ(save(&record, folder.file("all.cfg").c_str()), 0);
    // The same fill byte as in the saved record: bytes that are not in the file are then equal on
    // both sides, and the comparison can cover the whole record.
    AVCEncoderSettings loaded = filledRecord(0xA7);
    ASSERT_EQ(load(&loaded, folder.file("all.cfg").c_str()), 0);
    EXPECT_TRUE(sameBytes(loaded, record));
    AVCEncoderSettings otherReserved = record;
    // Overwrites the 1532 bytes from offset 272 to 1803. The file saved from this record must
    // equal the first one, so nothing in that range reaches the text.
    std::memset(reinterpret_cast<unsigned char*>(&otherReserved) + 272, 0x11, 1532);
    ASSERT_EQ(save(&otherReserved, folder.file("other.cfg").c_str()), 0);
    EXPECT_EQ(readFile(folder.file("all.cfg")), readFile(folder.file("other.cfg")));
}

TEST_F(SettingsFile, LoadingChangesOnlyTheKeysTheFileHas) {
    const AVCEncoderSettings before = realisticHd1080High();
    AVCEncoderSettings record = before;
    ASSERT_EQ(load(&record, (kFixtures + "only-profile.cfg").c_str()), 0);
    AVCEncoderSettings expected = before;
    expected.profile_id = 100;
    expected.level_id = 0; // "level_id = high" holds no number
    EXPECT_TRUE(sameBytes(record, expected));
    // A missing file, or one of a single line, changes nothing.
    for (const std::string& path : {folder.file("missing.cfg"), kFixtures + "single-line.cfg"}) {
        record = before;
        EXPECT_EQ(load(&record, path.c_str()), 0) << path;
        EXPECT_TRUE(sameBytes(record, before)) << path;
    }
}

struct SnapCase {
    double loaded;
    double expected;
};

TEST_F(SettingsFile, SnapsNearNtscFrameRatesAfterEveryLoad) {
    // The rows bracket how near a rate must be. 23.97 is about 0.006 from 24 / 1.001 and snaps,
    // while 29.98 is about 0.01 from 30 / 1.001 and stays, as does 23.99 at 0.014. A negative rate
    // is left alone, and 1e300 must survive the trip through text.
    const SnapCase cases[] = {
        {23.976, 24 / 1.001}, {23.98, 24 / 1.001}, {23.97, 24 / 1.001}, {23.99, 23.99}, {29.97, 30 / 1.001},
        {29.98, 29.98},       {59.94, 60 / 1.001}, {25.0, 25.0},        {1e300, 1e300}, {-29.97, -29.97},
    };
    for (const SnapCase& c : cases) {
        AVCEncoderSettings record = realisticHd1080High();
        record.frame_rate = c.loaded;
        ASSERT_EQ(save(&record, folder.file("rate.cfg").c_str()), 0);
        // Cleared so that the rate checked below can come from the file alone.
        record.frame_rate = 0;
        ASSERT_EQ(load(&record, folder.file("rate.cfg").c_str()), 0);
        // The comparison is exact, so the load has to give the very double of 24 / 1.001; the same
        // rate computed another way may differ in its last bit.
        EXPECT_EQ(record.frame_rate, c.expected) << c.loaded;
    }
    AVCEncoderSettings record = realisticHd1080High();
    record.frame_rate = 29.97;
    ASSERT_EQ(load(&record, folder.file("missing.cfg").c_str()), 0);
    EXPECT_EQ(record.frame_rate, 30 / 1.001) << "a load that finds no file still snaps";
}

TEST_F(SettingsFile, SavingKeepsEverythingElseTheFileHolds) {
    const std::string path = folder.file("commented.cfg");
    // Works on a copy, because the save rewrites the file and the fixture must stay as it is for
    // the next run.
    writeFile(path, readFile(kFixtures + "commented.cfg"));
    AVCEncoderSettings record = realisticHd1080High();
    record.profile_id = 66;
    ASSERT_EQ(save(&record, path.c_str()), 0);
    EXPECT_EQ(readSavedText(path), readFile(kFixtures + "commented-saved.cfg"));
    AVCEncoderSettings loaded = filledRecord(0);
    ASSERT_EQ(load(&loaded, path.c_str()), 0);
    EXPECT_TRUE(sameBytes(loaded, record)) << "the other sections' values of the same keys are not read";
}

// A line that holds the record's value in words the aligned form would lose is written back as read;
// every other line takes the aligned form, and so does a line whose value the host changed.
TEST_F(SettingsFile, LinesHoldingTheSavedValueInOtherWordsAreKeptAsRead) {
    struct Line {
        const char* asRead;
        // Null means that the line must come back exactly as read.
        const char* asWritten;
    };
    // What counts is the value the load reads, not the one a person sees. "8,000,000" loads as 8,
    // so a record still holding 8 matches the line and its text stays; "25M" loads as 25 and the
    // quoted "41" as 0 in the same way.
    const Line lines[] = {
        {"profile_id = 3 ; High profile, do not change", nullptr},
        {"level_id = \"41\"", nullptr},
        {"bit_rate = 8,000,000", nullptr},
        {"max_bit_rate = 25M", nullptr},
        {"def_horizontal_size = 1 920", nullptr},
        {"idr_interval = 0x1E", nullptr},
        {"reordering_delay = 03", nullptr},
        {"   ", nullptr},
        {"use_b_slices = 1", "use_b_slices                    = 1"},
        {"frame_rate = 25", "frame_rate                      = 25.0000000000"},
        {"search_range=64 # wide", "search_range                    = 64 # wide"},
        {"max_frame_size = {1, 2}", "max_frame_size                  = {1,2,0,0}"},
    };
    std::string text = "\n[AVC Settings]\n", expected = text;
    for (const Line& line : lines) {
        text += std::string(line.asRead) + "\n";
        expected += std::string(line.asWritten ? line.asWritten : line.asRead) + "\n";
    }
    const std::string path = folder.file("kept.cfg");
    writeFile(path, text);
    // Starts from zeros, so the keys the text lacks have the value 0 when the save adds them.
    AVCEncoderSettings record{};
    ASSERT_EQ(load(&record, path.c_str()), 0);
    ASSERT_EQ(save(&record, path.c_str()), 0);
    const std::string saved = readFile(path);
    // Compares just the beginning, since the save puts the missing keys after the lines it found.
    EXPECT_EQ(saved.substr(0, expected.size()), expected);
    ASSERT_EQ(save(&record, path.c_str()), 0);
    EXPECT_EQ(readFile(path), saved) << "a second save of the same record changes no byte";

    // Both values now differ from what their lines load as, 3 and 8, so those lines are rewritten
    // and the remark after profile_id goes with the old value. The level_id line between them
    // still matches the record's 0 and keeps its quotes.
    record.profile_id = 100;
    record.bit_rate = 8000000;
    ASSERT_EQ(save(&record, path.c_str()), 0);
    const std::string changed = readFile(path);
    EXPECT_NE(changed.find("\nprofile_id                      = 100\nlevel_id = \"41\"\n"
                           "bit_rate                        = 8000000\n"),
              std::string::npos)
        << changed;
}

// The value of a single "int" or "dbl" field, by its key.
double fieldOf(const AVCEncoderSettings& record, std::string_view key) {
    // The key has to be one of the table: row stays null for any other and is read right after the
    // search.
    const settings::SettingsKey* row = nullptr;
    for (const settings::SettingsKey& candidate : settings::settingsKeys())
        if (candidate.key == key)
            row = &candidate;
    const auto* field = reinterpret_cast<const unsigned char*>(&record) + row->offset;
    if (row->type == "dbl") {
        double value = 0;
        // The table gives a byte offset, so the value is copied out instead of being read through
        // a cast pointer, which would break the aliasing rules.
        std::memcpy(&value, field, sizeof value);
        return value;
    }
    // A double holds every int32 exactly, so one return type serves both kinds of field without
    // rounding.
    int32_t value = 0;
    std::memcpy(&value, field, sizeof value);
    return value;
}

// Copies four bytes to the key's offset, so it suits a single "int" key; on a "dbl" key it would
// overwrite half the value. An unknown key leaves the record as it is.
void setIntField(AVCEncoderSettings& record, std::string_view key, int32_t value) {
    for (const settings::SettingsKey& row : settings::settingsKeys())
        if (row.key == key)
            std::memcpy(reinterpret_cast<unsigned char*>(&record) + row.offset, &value, sizeof value);
}

// Files as editors and shells write them, in fixtures/editors/: NAME.cfg as written, NAME.saved what a save
// of the record it loads as, with one key changed, must make of it (the other lines keep every byte, or
// take the aligned form where that loses no text; the keys the file lacks are added).
struct EditorFile {
    const char* name;
    std::vector<std::pair<std::string_view, double>> loaded; // keys and the values the load gives them
    // Must name an "int" key, because the new value is written with setIntField.
    std::string_view changedKey;
    int32_t changedTo;
    // The lint's lines for the file as written, one per line.
    const char* lintLines;
};

TEST_F(SettingsFile, FilesAsEditorsWriteThemSurviveASaveOfOneChangedKey) {
    const EditorFile files[] = {
        {"notepad-mark-crlf",
         {{"profile_id", 100}, {"level_id", 40}, {"bit_rate", 6000000}, {"frame_rate", 25}},
         "bit_rate",
         8000000,
         "the file is UTF-8 with a byte-order mark: the load reads it as text, and a save writes it back "
         "so\n"},
        {"powershell-utf16le",
         {{"profile_id", 100}, {"level_id", 41}, {"bit_rate", 12000000}, {"num_threads", 8}},
         "bit_rate",
         15000000,
         "the file is UTF-16 LE with a byte-order mark: the load reads it as text, and a save writes it back "
         "so\n"},
        {"utf16be",
         {{"profile_id", 77}, {"level_id", 31}, {"search_range", 64}},
         "level_id",
         40,
         "the file is UTF-16 BE with a byte-order mark: the load reads it as text, and a save writes it back "
         "so\n"},
        {"textedit-lf",
         {{"profile_id", 77},
          {"idr_interval", 50},
          {"def_horizontal_size", 1280},
          {"def_vertical_size", 720}},
         "idr_interval",
         25,
         ""},
        {"vim-no-final-newline",
         {{"profile_id", 66}, {"level_id", 30}, {"num_threads", 2}},
         "num_threads",
         4,
         ""},
        {"hand-edited",
         {{"profile_id", 3},
          {"level_id", 0},
          {"bit_rate", 8},
          {"max_bit_rate", 25},
          {"def_horizontal_size", 1},
          {"def_vertical_size", 1080}},
         "def_vertical_size",
         720,
         "line 4: profile_id = 3 ; High profile, do not change is read as 3\n"
         "line 5: level_id = \"41\" is read as 0\n"
         "line 6: bit_rate = 8,000,000 is read as 8\n"
         "line 7: max_bit_rate = 25M is read as 25\n"
         "line 8: def_horizontal_size = 1 920 is read as 1\n"},
    };
    for (const EditorFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = folder.file(std::string(file.name) + ".cfg");
        writeFile(path, readFile(kFixtures + "editors/" + file.name + ".cfg"));
        std::string lintLines;
        for (const settings::LintFinding& finding : settings::lintConfigFile(path))
            lintLines += (finding.line == 0 ? "" : "line " + std::to_string(finding.line) + ": ") +
                         settings::lintMessage(finding) + "\n";
        EXPECT_EQ(lintLines, file.lintLines);
        // As a host holds it before the load (avcconfig set starts from zeros).
        AVCEncoderSettings record{};
        ASSERT_EQ(load(&record, path.c_str()), 0);
        for (const auto& [key, value] : file.loaded)
            EXPECT_EQ(fieldOf(record, key), value) << key;
        setIntField(record, file.changedKey, file.changedTo);
        ASSERT_EQ(save(&record, path.c_str()), 0);
        const std::string saved = readFile(path);
        // Compares raw bytes, so encoding, byte-order mark and line ends are checked together with
        // the text.
        EXPECT_EQ(saved, readFile(kFixtures + "editors/" + file.name + ".saved"));
        ASSERT_EQ(save(&record, path.c_str()), 0);
        EXPECT_EQ(readFile(path), saved) << "a second save of the same record changes no byte";
    }
}

TEST_F(SettingsFile, NumbersDoNotDependOnTheLocale) {
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian package locales-all)";
    AVCEncoderSettings record = realisticHd1080High();
    record.frame_rate = 25.0;
    // The results are only stored here and checked once the old locale is back, so no early return
    // can leave the German locale set for later tests.
    const int32_t saved = save(&record, folder.file("de.cfg").c_str());
    writeFile(folder.file("rate.cfg"), "[AVC Settings]\nframe_rate = 23.976\n");
    const int32_t loaded = load(&record, folder.file("rate.cfg").c_str());
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_NE(readSavedText(folder.file("de.cfg")).find("frame_rate                      = 25.0000000000\n"),
              std::string::npos);
    // German writes the decimal sign as a comma. A reader that followed the locale would stop at
    // the point and give 23, which is too far from 24 / 1.001 to snap.
    EXPECT_EQ(record.frame_rate, 24 / 1.001);
}

// A failed save reports 1, leaves the old file byte for byte and no temporary file behind.
class FailedSave : public SettingsFile {
protected:
    void SetUp() override {
        writeFile(folder.file("keep.cfg"), kOldText);
        writeFile(folder.file("plain"), "a regular file");
        // Taken after both files exist, so a temporary file left by a save appears as an extra
        // name. A test that adds its own entries has to take the names again before the save.
        namesBefore = namesIn(folder.path());
    }
    void expectNothingChanged() {
        EXPECT_EQ(readFile(folder.file("keep.cfg")), kOldText);
        EXPECT_EQ(namesIn(folder.path()), namesBefore);
    }

    static constexpr const char* kOldText = "# old\n[AVC Settings]\nprofile_id = 1\n";
    std::set<std::string> namesBefore;
};

TEST_F(FailedSave, IntoAMissingFolderOrThroughARegularFile) {
    AVCEncoderSettings record = realisticHd1080High();
    EXPECT_EQ(save(&record, folder.file("no-such-folder/x.cfg").c_str()), 1);
    // "plain" is a regular file, so the path cannot be opened although its extension is accepted.
    EXPECT_EQ(save(&record, folder.file("plain/x.cfg").c_str()), 1);
    expectNothingChanged();
}

TEST_F(FailedSave, OverAPathThatIsNoRegularFile) {
    std::filesystem::create_directory(folder.file("folder.cfg"));
    namesBefore = namesIn(folder.path());
    AVCEncoderSettings record = realisticHd1080High();
    // The name ends in ".cfg" and passes the extension check, so the refusal comes from the path
    // being a folder.
    EXPECT_EQ(save(&record, folder.file("folder.cfg").c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("folder.cfg")));
    expectNothingChanged();
}

// A file that holds NUL bytes and is not UTF-16 is no text a save may rewrite; a load still reads the
// lines its bytes give.
TEST_F(FailedSave, OverAFileThatIsNotText) {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full length; as a plain C string the text would end
    // at its first NUL. The old text added at the end holds profile_id = 1, yet the load must give
    // the 5 that stands before the NUL bytes.
    const std::string binary = "[AVC Settings]\nprofile_id = 5\n\0\x01\0\x02\n"s + kOldText;
    const std::string path = folder.file("binary.cfg");
    writeFile(path, binary);
    namesBefore = namesIn(folder.path());
    AVCEncoderSettings record{};
    EXPECT_EQ(load(&record, path.c_str()), 0);
    EXPECT_EQ(record.profile_id, 5);
    EXPECT_EQ(save(&record, path.c_str()), 1);
    EXPECT_EQ(readFile(path), binary);
    expectNothingChanged();
}

#ifndef _WIN32
// The Windows forms of these (read-only files, files held open) are in the Windows tests.
TEST_F(FailedSave, OverAFifoWithoutWaitingForAWriter) {
    // Opening a fifo normally waits until the other end is opened too, so a load or save that did
    // so would hang this test, not just fail it.
    ASSERT_EQ(mkfifo(folder.file("fifo.cfg").c_str(), 0600), 0);
    namesBefore = namesIn(folder.path());
    AVCEncoderSettings record = realisticHd1080High();
    const AVCEncoderSettings before = record;
    EXPECT_EQ(load(&record, folder.file("fifo.cfg").c_str()), 0);
    EXPECT_TRUE(sameBytes(record, before));
    EXPECT_EQ(save(&record, folder.file("fifo.cfg").c_str()), 1);
    expectNothingChanged();
}

TEST_F(FailedSave, WhenTheWriteStopsPartWay) {
    // The size limit and the ignored signal apply to a whole process, so they are set in a child
    // and the test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file size limit fails the write of the new text after its first kilobyte.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        AVCEncoderSettings record = realisticHd1080High();
        // Leaves at once with the save's result as exit status. A normal return would run the
        // fixture's cleanup and the remaining tests a second time in the child.
        _exit(save(&record, folder.file("keep.cfg").c_str()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that was killed by a signal has no exit status to read and fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    expectNothingChanged();
}

TEST_F(SettingsFile, ASaveKeepsPermissionsAndWritesThroughALink) {
    const std::string target = folder.file("real.cfg");
    writeFile(target, "[AVC Settings]\nprofile_id = 1\n");
    // A mode that a newly created file would not get under the common umask of 022, which gives
    // 0644, so finding it afterwards shows that the save carried it over.
    chmod(target.c_str(), 0640);
    // The link's target is relative and is resolved from the folder that holds the link, not from
    // the working directory.
    std::filesystem::create_symlink("real.cfg", folder.file("link.cfg"));
    AVCEncoderSettings record = realisticHd1080High();
    ASSERT_EQ(save(&record, folder.file("link.cfg").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.cfg")));
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions together with the
    // setuid, setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    AVCEncoderSettings loaded = filledRecord(0);
    ASSERT_EQ(load(&loaded, target.c_str()), 0);
    EXPECT_TRUE(sameBytes(loaded, record));
    // The folder holds the link and its target and nothing more, so the save left no temporary
    // file.
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"link.cfg", "real.cfg"}));
}

// A save merges its record into the file it replaces: a folder of the path swapped for a link between the
// save's look at the path and its read brings no other file's lines in.
TEST_F(SettingsFile, SavesRacingAFolderSwapperMergeOnlyTheFileTheyReplace) {
    const FolderSwap folders(folder);
    writeFile(folders.target, "[Kept]\nnote = the checked file's own\n");
    AVCEncoderSettings record = realisticHd1080High();
    const int saved = folders.saveWhileSwapping(1000, [&](int round) {
        // A new bit rate in every round gives each save a changed line to write.
        record.bit_rate = 1000 + round;
        return save(&record, folders.target.c_str()) == 0;
    });
    // Single saves may fail while the folders are being swapped, but if none succeeded, the checks
    // below would prove nothing about merging.
    EXPECT_GT(saved, 0);
    // A section the file once took in would stay through every later save.
    const std::string text = readFile(folders.checkedTarget());
    EXPECT_NE(text.find("the checked file's own"), std::string::npos);
    EXPECT_EQ(text.find("[Elsewhere]"), std::string::npos) << text;
    folders.expectElsewhereUntouched();
}
#endif

} // namespace
} // namespace qv::testing
