/* SPDX-License-Identifier: MIT */
#pragma once
// Linux only: a folder of a save's path that trades names with a link to another folder while the save is
// under way, as a swapping attacker does. There the file of the same name is a link to a file that no save
// may write (its name is no config file's) and that holds a section of its own: no save that looked at
// that link could write there or take that section in, so whatever reaches that folder, and any of that
// text in the saved file, came through a folder the save had not checked.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

namespace qv::testing {

class FolderSwap {
public:
    static constexpr const char* kVictimText = "[Elsewhere]\nsecret = the victim's own\n";

    explicit FolderSwap(const TempFolder& folder)
        : checked(folder.file("checked")), swapped(folder.file("swapped")),
          elsewhere(folder.file("elsewhere")), target(checked + "/x.cfg") {
        namespace fs = std::filesystem;
        fs::create_directory(checked);
        fs::create_directory(elsewhere);
        writeFile(elsewhere + "/victim.txt", kVictimText);
        fs::create_symlink("victim.txt", elsewhere + "/x.cfg");
        fs::create_symlink("elsewhere", swapped);
    }

    // The checked folder and the link trade names at once.
    bool swap() const {
        return renameat2(AT_FDCWD, checked.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE) == 0;
    }

    // The file of the target's name in the checked folder, under whichever name that folder has now.
    std::string checkedTarget() const {
        return (std::filesystem::is_symlink(checked) ? swapped : checked) + "/x.cfg";
    }

    // Saves the target `rounds` times while a swapper trades the names, and on until a save has got
    // through and the swapper has swapped (a busy machine may hold either thread back for a while); the
    // number of saves that got through.
    template <typename Save>
    int saveWhileSwapping(int rounds, Save save) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::atomic<bool> done{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            while (!done)
                swaps += swap() ? 1 : 0;
        });
        int saved = 0;
        for (int round = 0;
             round < rounds || ((saved == 0 || swaps == 0) && std::chrono::steady_clock::now() < deadline);
             ++round)
            saved += save(round) ? 1 : 0;
        done = true;
        swapper.join();
        EXPECT_GT(swaps, 0);
        return saved;
    }

    void expectElsewhereUntouched() const {
        EXPECT_EQ(namesIn(elsewhere), (std::set<std::string>{"victim.txt", "x.cfg"}));
        EXPECT_TRUE(std::filesystem::is_symlink(elsewhere + "/x.cfg"));
        EXPECT_EQ(readFile(elsewhere + "/victim.txt"), kVictimText);
    }

    const std::string checked;
    const std::string swapped;
    const std::string elsewhere;
    const std::string target;
};

} // namespace qv::testing
