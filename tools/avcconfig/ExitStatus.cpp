// SPDX-License-Identifier: MIT
#include "ExitStatus.h"

namespace avcconfig {

namespace {

// Holds the table of exit statuses with their meanings and answers which command gives which
// status. A null command list stands for every command; otherwise the list is split at ", " and
// compared name by name.
constexpr ExitStatus kExitStatuses[] = {
    {kExitOk, nullptr, "success (set, new and edit: the file was saved and passes the check)"},
    {kExitFailed, nullptr,
     "failure: the operation could not be done (check, lint and verify: or what they check does not pass)"},
    {kExitUsage, nullptr, "usage: input the program does not accept"},
    {kExitSavedFailsCheck, "set, new, edit", "the file was saved, but the check finds errors in it"},
    {kExitCancelled, "edit", "the dialog was cancelled; the file is unchanged"},
};

} // namespace

std::span<const ExitStatus> exitStatuses() {
    return kExitStatuses;
}

bool givesStatus(const ExitStatus& status, std::string_view command) {
    if (status.commands == nullptr)
        return true;
    // Whole names are compared, not parts of them. For "new" in "set, new, edit", "set" fails, the
    // rest becomes "new, edit", and "new" matches; after the last name the rest is empty and the
    // loop ends.
    std::string_view names = status.commands;
    while (!names.empty()) {
        const size_t comma = names.find(", ");
        if (names.substr(0, comma) == command)
            return true;
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 2);
    }
    return false;
}

} // namespace avcconfig
