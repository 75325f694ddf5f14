// SPDX-License-Identifier: MIT
// A process saving in a loop is killed hundreds of times at random moments: the file is always the old or
// the new version, whole, and the next save leaves no temporary file behind.

#include "settings/RealisticSettings.h"
#include "settings/SettingsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace qv::testing {
namespace {

// Saves two settings that differ in bit rate to learn the exact text of each version, then forks
// children that alternate between them until SIGKILL. After each kill the parent accepts nothing
// but one of the two texts, so a mixture or a cut-off file fails the test.
constexpr int kKills = 300;
constexpr int kLongestLifeMicroseconds = 3000;

TEST(KillStorm, AKilledSaveLeavesOneWholeVersionAndTheNextSaveNoTemporaryFile) {
    TempFolder folder;
    const std::string target = folder.file("storm.cfg");
    AVCEncoderSettings first = realisticHd1080High(), second = realisticHd1080High();
    first.bit_rate = 1000000;
    second.bit_rate = 2000000;
    ASSERT_EQ(settings::saveSettingsFile(&second, target.c_str()), 0);
    const std::string secondText = readFile(target);
    // Saved last, so a whole version is in place even if the first child dies before it saves.
    ASSERT_EQ(settings::saveSettingsFile(&first, target.c_str()), 0);
    const std::string firstText = readFile(target);
    ASSERT_NE(firstText, secondText);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child has no way out of this loop, so it never runs the parent's assertions or
            // cleanup.
            for (;;) {
                settings::saveSettingsFile(&second, target.c_str());
                settings::saveSettingsFile(&first, target.c_str());
            }
        }
        usleep(useconds_t(life(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Once the child is reaped it can no longer write, so the text read below is final.
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        const std::string text = readFile(target);
        ASSERT_TRUE(text == firstText || text == secondText) << "after kill " << kill << ":\n" << text;
    }
    // Files left by killed children may lie in the folder until this save, so the folder is listed
    // only afterwards.
    ASSERT_EQ(settings::saveSettingsFile(&first, target.c_str()), 0);
    EXPECT_EQ(readFile(target), firstText);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"storm.cfg"});
}

} // namespace
} // namespace qv::testing
