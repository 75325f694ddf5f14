/* SPDX-License-Identifier: MIT */
#pragma once
// The sub-commands of avcconfig: one table, each entry with its options, its usage and help texts and its
// handler. The program's overview, each command's help and every usage error are printed from it.

#include "CommandLine.h"
#include "ExitStatus.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace avcconfig {

struct Command {
    const char* name;
    const char* synopsis;            // shown after the name in the usage line
    const char* summary;             // one line in the overview
    const char* details;             // the rest of the command's help, or ""
    std::span<const Option> options; // every option the command takes
    int (*run)(const CommandLine& line);
};

std::span<const Command> commands();
// The command of that name, or null.
const Command* findCommand(std::string_view name);

// The program's usage line and the list of commands.
void printOverview(std::FILE* out);
// A command's usage line, summary, options and details.
void printHelp(std::FILE* out, const Command& command);

// Says what is wrong ("avcconfig new: --preset NAME is missing"), then prints the command's usage to
// stderr; gives kExitUsage.
int usageError(std::string_view command, const std::string& problem);

int runInfo(const CommandLine& line);
int runShow(const CommandLine& line);
int runGet(const CommandLine& line);
int runSet(const CommandLine& line);
int runCheck(const CommandLine& line);
int runLint(const CommandLine& line);
int runNew(const CommandLine& line);
int runPresets(const CommandLine& line);
int runEdit(const CommandLine& line);
int runProbe(const CommandLine& line);
int runEncode(const CommandLine& line);
int runVerify(const CommandLine& line);
int runKeys(const CommandLine& line);
int runHelp(const CommandLine& line);

} // namespace avcconfig
