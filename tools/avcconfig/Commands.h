#pragma once
// The sub-commands of avcconfig: one table, each entry with its usage line and handler.

#include <span>
#include <string>
#include <vector>

namespace avcconfig {

// Exit statuses: success, an operation that failed, and input the program does not accept.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

using Arguments = std::vector<std::string>;

struct Command {
    const char* name;
    const char* arguments; // shown after the name in the usage text
    const char* summary;
    int (*run)(const Arguments& arguments);
};

std::span<const Command> commands();

// Prints the usage text to stderr and gives kExitUsage.
int usage();

int runInfo(const Arguments& arguments);
int runShow(const Arguments& arguments);
int runSet(const Arguments& arguments);
int runCheck(const Arguments& arguments);
int runNew(const Arguments& arguments);
int runPresets(const Arguments& arguments);
int runEdit(const Arguments& arguments);
int runProbe(const Arguments& arguments);

} // namespace avcconfig
