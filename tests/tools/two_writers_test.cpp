// SPDX-License-Identifier: MIT
// Two programs changing one file at once: neither undoes the other's change, and a set that cannot get
// the file's lock in time says that another program holds the file.

#include "support/LockHolder.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(QV_BIN_DIR) + "/avcconfig";
const std::string kSample = std::string(QV_SOURCE_DIR) + "/examples/hd1080-high.cfg";

constexpr int kRounds = 500;

struct Writer {
    const char* key;
    long first; // the value of the first round; every round sets the next
};

constexpr std::array<Writer, 2> kWriters = {{{"bit_rate", 1000000}, {"max_bit_rate", 50000000}}};

// The number a line "key = number" of the file gives, or -1 without one.
long valueIn(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (line.starts_with(key) && equals != std::string::npos &&
            line.find_first_not_of(' ', key.size()) == equals)
            return std::stol(line.substr(equals + 1));
    }
    return -1;
}

// Sets its key to the next value in every round, and counts the rounds in which its own last change was
// gone by the time it looked: undone by the other writer's save.
int runWriter(const Writer& writer, const std::string& path, const TempFolder& scratch) {
    int lost = 0;
    for (long round = 0; round < kRounds; ++round) {
        const long value = writer.first + round;
        if (round > 0 && valueIn(readFile(path), writer.key) != value - 1)
            ++lost;
        const ProgramResult set = runProgram(
            kProgram, {"set", path, std::string(writer.key) + "=" + std::to_string(value)}, scratch);
        if (set.status != 0 || valueIn(readFile(path), writer.key) != value)
            ++lost;
    }
    return std::min(lost, 255);
}

TEST(TwoWriters, SetsOfDifferentKeysOfOneFileLoseNoChange) {
    TempFolder folder;
    const std::string path = folder.file("shared.cfg");
    fs::copy_file(kSample, path);
    std::array<TempFolder, kWriters.size()> scratch;
    std::array<pid_t, kWriters.size()> writers{};
    for (std::size_t i = 0; i < kWriters.size(); ++i) {
        writers[i] = fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0)
            _exit(runWriter(kWriters[i], path, scratch[i]));
    }
    for (std::size_t i = 0; i < kWriters.size(); ++i) {
        int status = 0;
        ASSERT_EQ(waitpid(writers[i], &status, 0), writers[i]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << kWriters[i].key << ": rounds whose change was undone or not saved: " << WEXITSTATUS(status);
    }
    const std::string text = readFile(path);
    for (const Writer& writer : kWriters)
        EXPECT_EQ(valueIn(text, writer.key), writer.first + kRounds - 1) << writer.key;
}

TEST(TwoWriters, ASetThatCannotGetTheLockSaysAnotherProgramHoldsTheFile) {
    TempFolder folder;
    const std::string path = folder.file("held.cfg");
    fs::copy_file(kSample, path);
    const std::string before = readFile(path);
    LockHolder holder(path);
    ASSERT_TRUE(holder.holding());
    const ProgramResult set = runProgram(kProgram, {"set", path, "bit_rate=1234567"}, folder);
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(set.err,
              "avcconfig: " + path + ": another program holds the file; try again when it is done\n");
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(readFile(path), before);
}

} // namespace
} // namespace qv::testing
