// SPDX-License-Identifier: MIT
// The lock a save holds on its file's name: what other processes and threads get meanwhile, how long they
// wait, and that a killed holder blocks nobody.

#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

namespace qv::testing {
namespace {

namespace fs = std::filesystem;
using platform::FileLock;
using platform::FileLockResult;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds kNoWait{0};

TEST(FileLock, AHolderKilledMidWayBlocksNobody) {
    TempFolder folder;
    const std::string path = folder.file("job.cfg");
    writeFile(path, "old\n");
    LockHolder holder(path);
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(FileLock(path, kNoWait).result(), FileLockResult::Busy);
    holder.kill();
    // What the killed holder left behind is there, and blocks nobody.
    EXPECT_TRUE(fs::exists(folder.file(platform::lockFileName("job.cfg"))));
    EXPECT_TRUE(FileLock(path, kNoWait).held());
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"job.cfg"});
}

// A save killed between naming its new file and renaming it leaves the named file, even where the file
// system has unnamed ones; the save that takes over its lock removes it.
TEST(FileLock, TakingTheLockOfAKilledHolderRemovesTheFilesItLeft) {
    TempFolder folder;
    const std::string path = folder.file("job.cfg");
    writeFile(path, "old\n");
    const std::string stale = platform::temporaryNamePrefix("job.cfg") + "999999999-0badf00d.tmp";
    writeFile(folder.file(stale), "left over"); // by a process that is gone
    const auto saveUnderTheLock = [&path] {
        const FileLock lock(path);
        platform::AtomicFileWriter writer(path);
        return lock.held() && writer.write("new\n") && writer.commit();
    };
    LockHolder holder(path);
    ASSERT_TRUE(holder.holding());
    holder.kill();
    ASSERT_TRUE(saveUnderTheLock());
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"job.cfg"});
}

TEST(FileLock, AWaiterGivesUpAfterItsWaitAndGetsTheLockAsSoonAsTheHolderGoes) {
    TempFolder folder;
    const std::string path = folder.file("job.cfg");
    LockHolder holder(path);
    ASSERT_TRUE(holder.holding());
    auto started = steady_clock::now();
    EXPECT_EQ(FileLock(path, milliseconds(300)).result(), FileLockResult::Busy);
    EXPECT_GE(steady_clock::now() - started, milliseconds(300));

    std::thread killer([&holder] {
        std::this_thread::sleep_for(milliseconds(200));
        holder.kill();
    });
    started = steady_clock::now();
    EXPECT_TRUE(FileLock(path, milliseconds(20000)).held());
    EXPECT_LT(steady_clock::now() - started, milliseconds(10000));
    killer.join();
}

TEST(FileLock, TheHoldingThreadMayTakeItAgainWhileOtherThreadsAndProcessesWait) {
    TempFolder folder;
    const std::string path = folder.file("job.cfg");
    const auto otherThreadGets = [&path] {
        FileLockResult result = FileLockResult::Failed;
        std::thread([&] { result = FileLock(path, milliseconds(50)).result(); }).join();
        return result;
    };
    {
        const FileLock outer(path);
        ASSERT_TRUE(outer.held());
        {
            const FileLock inner(path, kNoWait);
            EXPECT_TRUE(inner.held());
            EXPECT_EQ(otherThreadGets(), FileLockResult::Busy);
        }
        // The inner hold let go of nothing.
        EXPECT_EQ(otherThreadGets(), FileLockResult::Busy);
        EXPECT_FALSE(LockHolder(path).holding());
    }
    EXPECT_EQ(otherThreadGets(), FileLockResult::Held);
    EXPECT_TRUE(namesIn(folder.path()).empty());
    EXPECT_TRUE(LockHolder(path).holding());
}

// The lock file names this thread, as it would after a dead holder's number came back to this process while
// a child that inherited the holder's descriptor still holds the lock: the lock is not this thread's.
TEST(FileLock, ALockFileNamingThisThreadHeldByAnotherProcessIsBusy) {
    TempFolder folder;
    const std::string lockFile = folder.file(platform::lockFileName("job.cfg"));
    char identity[32];
    std::snprintf(identity, sizeof identity, "%010d %010d\n-", int(getpid()), int(gettid()));
    writeFile(lockFile, identity);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        const int descriptor = open(lockFile.c_str(), O_RDWR);
        const char held = descriptor >= 0 && fcntl(descriptor, F_OFD_SETLK, &whole) == 0 ? 1 : 0;
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 1);
    EXPECT_EQ(FileLock(folder.file("job.cfg"), kNoWait).result(), FileLockResult::Busy);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(FileLock(folder.file("job.cfg"), kNoWait).held());
}

TEST(FileLock, LocksTheFileThatALinkLeadsTo) {
    TempFolder folder;
    writeFile(folder.file("real.cfg"), "old\n");
    fs::create_symlink("real.cfg", folder.path() / "link.cfg");
    LockHolder holder(folder.file("real.cfg"));
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(FileLock(folder.file("link.cfg"), kNoWait).result(), FileLockResult::Busy);
    EXPECT_TRUE(FileLock(folder.file("other.cfg"), kNoWait).held());
    EXPECT_EQ(FileLock(folder.file("missing/x.cfg"), kNoWait).result(), FileLockResult::Failed);
}

} // namespace
} // namespace qv::testing
