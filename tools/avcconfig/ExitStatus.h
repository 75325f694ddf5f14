/* SPDX-License-Identifier: MIT */
#pragma once
// avcconfig's exit statuses, with what each means to a script: one table serves the overview, each
// command's help and the manual page.

#include <span>
#include <string_view>

namespace avcconfig {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// The file was saved, but the encoder library's check finds errors in it.
inline constexpr int kExitSavedFailsCheck = 3;
// The user cancelled the dialog; the file is unchanged.
inline constexpr int kExitCancelled = 4;

struct ExitStatus {
    int status;
    const char* commands; // the commands that give it, separated by ", ", or null for every command
    const char* meaning;
};

std::span<const ExitStatus> exitStatuses();
// Whether `command` gives that status.
bool givesStatus(const ExitStatus& status, std::string_view command);

} // namespace avcconfig
