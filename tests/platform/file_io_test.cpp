// SPDX-License-Identifier: MIT
// The file I/O under the config store: who may see a save's temporary file, which links a save follows,
// which file a save reads, names at the system's limit, and the leftovers of killed saves.

#include "platform/FileIo.h"
#include "support/FolderSwap.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace qv::testing {
namespace {

namespace fs = std::filesystem;
using platform::AtomicFileWriter;

constexpr uid_t kOtherUser = 65534;

mode_t modeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool save(const std::string& path, const std::string& text, platform::TargetNameCheck check = nullptr) {
    AtomicFileWriter writer(path, check);
    return writer.write(text) && writer.commit();
}

bool endsInCfg(std::string_view name) {
    return name.ends_with(".cfg");
}

TEST(AtomicFileWriter, NoOtherUserCanOpenTheNewContentsBeforeTheyReplaceTheFile) {
    TempFolder folder;
    const std::string existing = folder.file("secret.cfg");
    writeFile(existing, "old\n");
    chmod(existing.c_str(), 0600);
    const mode_t previous = umask(022);
    for (const std::string& target : {existing, folder.file("new.cfg")}) {
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.write("new contents\n"));
        // Whatever the writer keeps meanwhile is either nameless or the owner's alone.
        for (const auto& name : namesIn(folder.path())) {
            if (folder.file(name) != existing) {
                EXPECT_EQ(modeOf(folder.file(name)) & 077, 0u) << name;
            }
        }
        ASSERT_TRUE(writer.commit());
        EXPECT_EQ(readFile(target), "new contents\n");
    }
    umask(previous);
    EXPECT_EQ(modeOf(existing), 0600u);
    EXPECT_EQ(modeOf(folder.file("new.cfg")), 0644u);
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"new.cfg", "secret.cfg"}));
}

TEST(AtomicFileWriter, ANewFileGetsTheModeTheProcessMaskAllows) {
    TempFolder folder;
    const mode_t previous = umask(027);
    EXPECT_TRUE(save(folder.file("new.cfg"), "x\n"));
    umask(previous);
    EXPECT_EQ(modeOf(folder.file("new.cfg")), 0640u);
}

TEST(AtomicFileWriter, SavesFilesOfTheLongestNameTheSystemAllows) {
    TempFolder folder;
    for (const std::size_t length : {200u, 238u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".cfg";
        EXPECT_TRUE(save(folder.file(name), "x\n")) << length;
        EXPECT_TRUE(save(folder.file(name), "y\n")) << length;
        EXPECT_EQ(readFile(folder.file(name)), "y\n") << length;
    }
    EXPECT_EQ(namesIn(folder.path()).size(), 3u);
}

// Whether a save in the folder keeps its new contents in a named file meanwhile (where the file system has
// no unnamed ones).
bool savesThroughNamedFiles(const TempFolder& folder) {
    const AtomicFileWriter writer(folder.file("probe.cfg"));
    return !namesIn(folder.path()).empty();
}

// Only a save that itself needs a named file looks for those of killed saves (or one whose lock a killed
// holder left, see the lock's tests): where unnamed files are made, no save leaves one for long, and the
// folder is not listed.
TEST(AtomicFileWriter, ASaveRemovesTheTemporaryFilesOfKilledSavesOfTheSameFile) {
    TempFolder folder;
    const bool named = savesThroughNamedFiles(folder);
    const std::string target = folder.file("job.cfg");
    writeFile(target, "old\n");
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string prefix = platform::temporaryNamePrefix("job.cfg");
    const std::string stale = prefix + std::to_string(gone) + "-0badf00d.tmp";
    const std::string running = prefix + std::to_string(getppid()) + "-0badf00d.tmp";
    const std::string otherFile =
        platform::temporaryNamePrefix("other.cfg") + std::to_string(gone) + "-1.tmp";
    // A save under way in a process this one cannot see (another process namespace, another machine on a
    // shared folder): its number is free here, but it holds its file's lock.
    const std::string unseen = prefix + std::to_string(gone) + "-5ee0ff.tmp";
    for (const std::string& name : {stale, running, otherFile, unseen})
        writeFile(folder.file(name), "left over");
    EXPECT_EQ(prefix.size(), platform::temporaryNamePrefix(std::string(250, 'x') + ".cfg").size());
    const int unseenWriter = open(folder.file(unseen).c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_EQ(flock(unseenWriter, LOCK_EX), 0);

    ASSERT_TRUE(save(target, "new\n"));
    if (!named) {
        EXPECT_EQ(namesIn(folder.path()),
                  (std::set<std::string>{"job.cfg", stale, running, otherFile, unseen}));
        close(unseenWriter);
        return;
    }
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"job.cfg", running, otherFile, unseen}));

    close(unseenWriter); // that save was killed
    ASSERT_TRUE(save(target, "newer\n"));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"job.cfg", running, otherFile}));
}

// Links are followed as the system's protected-link rule would follow them, whatever its setting.
class LinkedSave : public ::testing::Test {
protected:
    void SetUp() override {
        shared = folder.file("shared");
        fs::create_directory(shared);
        chmod(shared.c_str(), 01777);
        victim = folder.file("victim.cfg");
        writeFile(victim, "victim's own\n");
    }
    // False when the link could not be given to its owner (only root can give a link away).
    [[nodiscard]] static bool plantLink(const std::string& link, const std::string& target, uid_t owner) {
        fs::create_symlink(target, link);
        return owner == geteuid() || lchown(link.c_str(), owner, owner) == 0;
    }

    TempFolder folder;
    std::string shared, victim;
};

TEST_F(LinkedSave, ALinkOfAnotherUserInASharedStickyFolderIsNotFollowed) {
    // Also a link in the place of a folder of the path.
    if (!plantLink(shared + "/job.cfg", victim, kOtherUser) ||
        !plantLink(shared + "/dangling.cfg", folder.file("created.cfg"), kOtherUser) ||
        !plantLink(shared + "/project", folder.file(""), kOtherUser))
        GTEST_SKIP() << "only root can plant another user's link";
    EXPECT_FALSE(save(shared + "/job.cfg", "attacker's aim\n"));
    EXPECT_FALSE(save(shared + "/dangling.cfg", "attacker's aim\n"));
    EXPECT_FALSE(save(shared + "/project/victim.cfg", "attacker's aim\n"));
    EXPECT_FALSE(save(shared + "/project/created.cfg", "attacker's aim\n"));
    EXPECT_EQ(readFile(victim), "victim's own\n");
    EXPECT_FALSE(fs::exists(folder.file("created.cfg")));
    EXPECT_TRUE(fs::is_symlink(shared + "/job.cfg"));
    EXPECT_EQ(namesIn(shared), (std::set<std::string>{"dangling.cfg", "job.cfg", "project"}));
}

TEST_F(LinkedSave, OwnLinksAndLinksOutsideSharedFoldersAreFollowed) {
    ASSERT_TRUE(plantLink(shared + "/mine.cfg", victim, geteuid()));
    EXPECT_TRUE(save(shared + "/mine.cfg", "through my link\n"));
    EXPECT_EQ(readFile(victim), "through my link\n");
    ASSERT_TRUE(plantLink(shared + "/my-project", "..", geteuid()));
    EXPECT_TRUE(save(shared + "/my-project/shared/my-project/shared/./mine.cfg", "through my folder link\n"));
    EXPECT_EQ(readFile(victim), "through my folder link\n");
    // In a folder only its owner may write, any user's link is the folder owner's choice.
    fs::create_directory(folder.file("private"));
    if (!plantLink(folder.file("private/job.cfg"), victim, kOtherUser))
        GTEST_SKIP() << "only root can plant another user's link";
    EXPECT_TRUE(save(folder.file("private/job.cfg"), "through a private link\n"));
    EXPECT_EQ(readFile(victim), "through a private link\n");
    EXPECT_TRUE(fs::is_symlink(folder.file("private/job.cfg")));
}

TEST_F(LinkedSave, TheFileALinkLeadsToMustHaveAnAcceptedName) {
    writeFile(folder.file("notes.txt"), "not a config\n");
    fs::create_symlink("notes.txt", folder.file("notes.cfg"));
    EXPECT_FALSE(save(folder.file("notes.cfg"), "x\n", endsInCfg));
    EXPECT_EQ(readFile(folder.file("notes.txt")), "not a config\n");
    fs::create_symlink("victim.cfg", folder.file("link.cfg"));
    EXPECT_TRUE(save(folder.file("link.cfg"), "x\n", endsInCfg));
    EXPECT_EQ(readFile(victim), "x\n");
}

class FolderSwapped : public ::testing::Test {
protected:
    TempFolder folder;
    const FolderSwap folders{folder};
};

TEST_F(FolderSwapped, AfterTheCheckIsNotWrittenThrough) {
    AtomicFileWriter writer(folders.target, endsInCfg);
    ASSERT_TRUE(writer.write("new\n"));
    ASSERT_TRUE(folders.swap());
    EXPECT_TRUE(writer.commit());
    EXPECT_EQ(readFile(folders.swapped + "/x.cfg"), "new\n"); // the checked folder, under its new name
    EXPECT_EQ(namesIn(folders.swapped), std::set<std::string>{"x.cfg"});
    folders.expectElsewhereUntouched();
}

// What a save merges its changes into is the file it replaces, not whatever the path names by then.
TEST_F(FolderSwapped, AfterTheCheckIsNotReadThrough) {
    writeFile(folders.target, "the checked file's own\n");
    const AtomicFileWriter writer(folders.target, endsInCfg);
    ASSERT_TRUE(writer.isOpen());
    ASSERT_TRUE(folders.swap());
    const platform::FileContents read = writer.readTarget();
    ASSERT_EQ(read.result, platform::FileReadResult::Read);
    EXPECT_EQ(std::string(read.bytes.get(), read.size), "the checked file's own\n");
}

TEST_F(FolderSwapped, SavesRacingTheSwapperWriteNothingOutsideTheCheckedFolder) {
    const int saved = folders.saveWhileSwapping(400, [&](int round) {
        return save(folders.target, "round " + std::to_string(round) + "\n", endsInCfg);
    });
    folders.expectElsewhereUntouched();
    EXPECT_GT(saved, 0);
}

// The name held no link when the path was resolved; one put there since is not followed, and a file that
// went since is missing.
TEST(AtomicFileWriter, ReadsTheTargetWithoutFollowingALinkPutInItsPlace) {
    TempFolder folder;
    const std::string target = folder.file("x.cfg");
    writeFile(target, "own\n");
    writeFile(folder.file("other.cfg"), "other\n");
    const AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.isOpen());
    fs::remove(target);
    EXPECT_EQ(writer.readTarget().result, platform::FileReadResult::Missing);
    fs::create_symlink("other.cfg", target);
    EXPECT_EQ(writer.readTarget().result, platform::FileReadResult::Unreadable);
}

TEST(ReadWholeFile, ReadsRegularFilesOnlyAndTellsMissingFromUnreadable) {
    TempFolder folder;
    writeFile(folder.file("a.cfg"), std::string(100000, 'a'));
    const platform::FileContents read = platform::readWholeFile(folder.file("a.cfg"));
    EXPECT_EQ(read.result, platform::FileReadResult::Read);
    EXPECT_EQ(std::string(read.bytes.get(), read.size), std::string(100000, 'a'));
    EXPECT_EQ(platform::readWholeFile(folder.file("none.cfg")).result, platform::FileReadResult::Missing);
    EXPECT_EQ(platform::readWholeFile(folder.path().string()).result, platform::FileReadResult::Unreadable);
    // A file whose size the system does not know in advance is read to its end.
    const platform::FileContents status = platform::readWholeFile("/proc/self/status");
    EXPECT_EQ(status.result, platform::FileReadResult::Read);
    EXPECT_NE(std::string_view(status.bytes.get(), status.size).find("Umask:"), std::string_view::npos);
}

// A muxer writes its headers last: a seek back rewrites them, and the file keeps its full length.
TEST(AtomicFileWriter, ASeekBackRewritesInPlace) {
    TempFolder folder;
    AtomicFileWriter writer(folder.file("a.mp4"));
    ASSERT_TRUE(writer.write("0000body"));
    ASSERT_TRUE(writer.seek(0));
    ASSERT_TRUE(writer.write("HEAD"));
    ASSERT_TRUE(writer.seek(8));
    ASSERT_TRUE(writer.write("tail"));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(readFile(folder.file("a.mp4")), "HEADbodytail");
}

} // namespace
} // namespace qv::testing
