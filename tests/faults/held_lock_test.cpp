// SPDX-License-Identifier: MIT
// A save that cannot get its file's lock, because another program holds it for longer than a save waits,
// fails honestly and leaves the file as it was; once the holder is gone, the next save goes through.

#include "platform/FileLock.h"
#include "settings/RealisticSettings.h"
#include "settings/SettingsFile.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace qv::testing {
namespace {

using std::chrono::steady_clock;

TEST(HeldLock, ASaveThatCannotGetTheLockInTimeFailsAndLeavesTheFileAsItWas) {
    TempFolder folder;
    const std::string path = folder.file("held.cfg");
    const std::string oldText = "; another program is editing this\n[AVC Settings]\nbit_rate = 1000\n";
    writeFile(path, oldText);
    AVCEncoderSettings record = realisticHd1080High();
    LockHolder holder(path);
    ASSERT_TRUE(holder.holding());
    const auto started = steady_clock::now();
    EXPECT_EQ(settings::saveSettingsFile(&record, path.c_str()), 1);
    EXPECT_GE(steady_clock::now() - started, platform::kSaveLockWait);
    EXPECT_EQ(readFile(path), oldText);

    holder.kill();
    EXPECT_EQ(settings::saveSettingsFile(&record, path.c_str()), 0);
    EXPECT_NE(readFile(path), oldText);
}

} // namespace
} // namespace qv::testing
