// SPDX-License-Identifier: MIT
// The Windows forms of the platform layer against the real system: file names beyond ASCII and beyond the
// classic length limit, saves that must fail without harm, the text line breaks, and where libraries are
// loaded from.

#include "platform/BinaryFolders.h"
#include "platform/DynamicLibrary.h"
#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "settings/SettingsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

namespace qv::testing {
namespace {

namespace fs = std::filesystem;
using platform::AtomicFileWriter;

// The extended-length form of a folder's path, so that these checks reach files of any length.
std::wstring longForm(const fs::path& path) {
    // The "\\?\" prefix lifts the MAX_PATH limit but also switches off the system's path clean-up.
    // The path must therefore already be absolute and use backslashes: a forward slash behind the
    // prefix would count as part of a name.
    return L"\\\\?\\" + fs::absolute(path).make_preferred().wstring();
}

// Asks the system with a UTF-16 name written out in the test, so a wrong conversion from UTF-8 in
// the platform layer cannot hide itself. A failure of any kind reads as "does not exist".
bool existsByWideName(const fs::path& folder, const std::wstring& name) {
    return GetFileAttributesW((longForm(folder) + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Returns a set because the order of a listing is up to the file system. A folder that cannot be
// listed gives the empty set, as an empty folder does.
std::set<std::wstring> namesIn(const fs::path& folder) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW entry{};
    HANDLE listing = FindFirstFileW((longForm(folder) + L"\\*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled the first entry, so the body must run once before
    // FindNextFileW overwrites it.
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return names;
}

// A failed write skips the commit, so false can come from the open, the write or the commit. The
// writer is gone when this returns, and with it whatever it held open.
bool save(const std::string& path, const std::string& text) {
    AtomicFileWriter writer(path);
    return writer.write(text) && writer.commit();
}

std::string textOf(const platform::FileContents& contents) {
    return contents.result == platform::FileReadResult::Read
               ? std::string(contents.bytes.get(), contents.size)
               : "(not read)";
}

std::string readBack(const std::string& path) {
    return textOf(platform::readWholeFile(path));
}

// Each name is given twice: in UTF-8 for the platform layer and in UTF-16 for the system calls
// that check it. The wide folder needs backslashes, since the test splits it there.
struct NameCase {
    const char* what;
    std::string utf8Folder; // below the test's folder; empty for none
    std::string utf8Name;
    std::wstring wideFolder;
    std::wstring wideName;
};

TEST(WindowsFileNames, SaveAndLoadUnderTheirUnicodeNamesAtAnyLength) {
    const std::string longPart(120, 'd');
    const std::wstring longWidePart(120, L'd');
    const NameCase cases[] = {
        {"accents and CJK", "", "Grüße-設定.cfg", L"", L"Gr\u00fc\u00dfe-\u8a2d\u5b9a.cfg"},
        {"beyond 260 characters", longPart + "/" + longPart, "long-name.cfg",
         longWidePart + L"\\" + longWidePart, L"long-name.cfg"},
        {"both", longPart + "/ördner-" + longPart, "ä.cfg", longWidePart + L"\\\u00f6rdner-" + longWidePart,
         L"\u00e4.cfg"},
    };
    for (const NameCase& c : cases) {
        TempFolder folder;
        std::string folderPath = folder.path().string();
        if (!c.utf8Folder.empty()) {
            // Made with the wide functions of the extended form: the long folders exist before the save.
            std::wstring made = longForm(folder.path());
            for (std::size_t start = 0; start <= c.wideFolder.size();) {
                const std::size_t end = std::min(c.wideFolder.find(L'\\', start), c.wideFolder.size());
                made += L"\\" + c.wideFolder.substr(start, end - start);
                ASSERT_TRUE(CreateDirectoryW(made.c_str(), nullptr)) << c.what;
                start = end + 1;
            }
            folderPath += "/" + c.utf8Folder;
        }
        const std::string path = folderPath + "/" + c.utf8Name;
        if (c.utf8Folder.size() > 0) {
            ASSERT_GT(path.size(), std::size_t(MAX_PATH)) << c.what;
        }
        ASSERT_TRUE(save(path, "first\r\n")) << c.what;
        ASSERT_TRUE(save(path, "second\r\n")) << c.what << ": replacing the file";
        EXPECT_EQ(readBack(path), "second\r\n") << c.what;
        EXPECT_EQ(textOf(AtomicFileWriter(path).readTarget()), "second\r\n") << c.what << ": a save's read";
        const fs::path wideFolder = c.wideFolder.empty() ? folder.path() : folder.path() / c.wideFolder;
        EXPECT_TRUE(existsByWideName(wideFolder, c.wideName))
            << c.what << ": the name as the system shows it";
        EXPECT_EQ(namesIn(wideFolder), std::set<std::wstring>{c.wideName}) << c.what << ": nothing else left";
    }
}

TEST(WindowsFileNames, TextThatIsNoUtf8IsNoName) {
    TempFolder folder;
    // The byte C3 opens a two-byte sequence, but "(" is no continuation byte. The name must be
    // refused, not repaired, so the folder stays empty.
    const std::string broken = folder.file("bad\xC3(.cfg");
    EXPECT_FALSE(AtomicFileWriter(broken).isOpen());
    EXPECT_EQ(platform::readWholeFile(broken).result, platform::FileReadResult::Unreadable);
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// A save that may not replace the file fails before anything of it is in place: the old file keeps its
// bytes and no temporary file stays beside it.
class RefusedSave : public ::testing::Test {
protected:
    void SetUp() override { writeFile(target, kOldText); }
    void expectUntouched() {
        EXPECT_EQ(readBack(target), kOldText);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::wstring>{L"keep.cfg"});
    }

    static constexpr const char* kOldText = "[AVC Settings]\r\nprofile_id = 1\r\n";
    TempFolder folder;
    // Declared after the folder because its initializer calls it, and members are initialized in
    // the order of their declaration.
    const std::string target = folder.file("keep.cfg");
};

TEST_F(RefusedSave, OverAReadOnlyFile) {
    const std::wstring wideTarget = longForm(target);
    ASSERT_TRUE(SetFileAttributesW(wideTarget.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(save(target, "new\r\n"));
    AVCEncoderSettings record;
    // The content does not matter here: the save has to fail because of the target, and it reports
    // that as 1 where success is 0.
    std::memset(&record, 0, sizeof record);
    EXPECT_EQ(settings::saveSettingsFile(&record, target.c_str()), 1);
    EXPECT_EQ(GetFileAttributesW(wideTarget.c_str()) & FILE_ATTRIBUTE_READONLY,
              DWORD(FILE_ATTRIBUTE_READONLY));
    // Cleared only after the check above, so that the attribute does not stand in the way of
    // deleting the file later.
    SetFileAttributesW(wideTarget.c_str(), FILE_ATTRIBUTE_NORMAL);
    expectUntouched();
}

TEST_F(RefusedSave, OverAFileAnotherHandleHoldsOpen) {
    // Open as an editor would hold it: others may read, but not write, rename or delete it.
    HANDLE held = CreateFileW(longForm(target).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without the held handle the save would succeed, so the test stops here if the open failed.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(save(target, "new\r\n"));
    CloseHandle(held);
    expectUntouched();
    // Shows that the refusal came from the handle and not from the path or the text.
    EXPECT_TRUE(save(target, "new\r\n")) << "once the handle is closed, the save goes through";
}

TEST(WindowsTextFiles, TheModuleWritesEveryLineWithCrLf) {
    TempFolder folder;
    const std::string path = folder.file("new.cfg");
    AVCEncoderSettings record;
    std::memset(&record, 0, sizeof record);
    ASSERT_EQ(settings::saveSettingsFile(&record, path.c_str()), 0);
    const std::string text = readBack(path);
    ASSERT_GT(text.size(), 100u);
    std::size_t lines = 0;
    // Each break is checked from both sides: at "\r" the next byte must be "\n", and at "\n" the
    // previous one must be "\r", where the pair is counted. "a\nb" fails at 1 and "\r\r\n" at 0.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a line feed without a carriage return at " << at;
            ++lines;
        } else if (text[at] == '\r') {
            ASSERT_TRUE(at + 1 < text.size() && text[at + 1] == '\n') << "a lone carriage return at " << at;
        }
    }
    EXPECT_GT(lines, 100u);
    EXPECT_TRUE(text.starts_with("# config file\r\n\r\n[AVC Settings]\r\n"));
    EXPECT_TRUE(text.ends_with("\r\n"));
}

// A library planted in the current folder, or in a folder on PATH, is never what a bare name loads; one
// beside the binary holding the loader is.
// The save lock is the holding thread's: it may take it again, under any spelling of the path, while
// another thread waits and gives up; once the holder lets go, the other thread gets it at once.
TEST(WindowsFileLock, TheHoldingThreadMayTakeItAgainWhileAnotherThreadWaits) {
    TempFolder folder;
    const std::string path = folder.file("job.cfg");
    const auto otherThreadGets = [&path] {
        platform::FileLockResult result = platform::FileLockResult::Failed;
        std::thread([&] {
            result = platform::FileLock(path, std::chrono::milliseconds(50)).result();
        }).join();
        return result;
    };
    {
        const platform::FileLock outer(path);
        ASSERT_TRUE(outer.held());
        {
            const platform::FileLock inner(folder.file("JOB.CFG"), std::chrono::milliseconds(0));
            EXPECT_TRUE(inner.held());
        }
        EXPECT_EQ(otherThreadGets(), platform::FileLockResult::Busy);
        AVCEncoderSettings record{};
        EXPECT_EQ(settings::saveSettingsFile(&record, path.c_str()), 0); // the save takes it again
    }
    EXPECT_EQ(otherThreadGets(), platform::FileLockResult::Held);
}

TEST(WindowsLibrarySearch, FindsBesideItselfNeverInTheCurrentFolderOrOnPath) {
    const std::string fixture = QV_LOADER_FIXTURE_NAME;
    const fs::path fixtureFolder = pathFromUtf8(QV_LOADER_FIXTURE_FOLDER).make_preferred();
    ASSERT_EQ(pathFromUtf8(platform::moduleFolder()), fixtureFolder);
    platform::LibraryModule beside = platform::openLibrary(fixture);
    ASSERT_NE(beside, nullptr) << "the fixture beside the test program";
    EXPECT_NE(platform::resolveSymbol(beside, "h264OutVideoDefaults"), nullptr);
    platform::closeLibrary(beside);

    TempFolder folder;
    const std::string planted = "qv_planted_fixture.dll";
    fs::copy_file(fixtureFolder / fixture, folder.path() / planted);
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    SetEnvironmentVariableA("PATH", (folder.path().string() + ";" + path).c_str());
    platform::LibraryModule loaded = platform::openLibrary(planted);
    SetEnvironmentVariableA("PATH", path.c_str());
    fs::current_path(previous);
    EXPECT_EQ(loaded, nullptr) << "the planted library was loaded";
    platform::closeLibrary(loaded);
    for (const std::string& refused : {std::string(".\\") + planted, folder.file(planted), std::string()})
        EXPECT_EQ(platform::openLibrary(refused), nullptr) << refused;
}

} // namespace
} // namespace qv::testing
