/* SPDX-License-Identifier: MIT */
#pragma once
// The commands that take several files (show, check, lint): each file's work done on its own, on up to
// --jobs threads, and the results printed in the order the files were named, as if done one by one.

#include "CommandLine.h"
#include "FileReport.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace avcconfig {

// The number of threads --jobs N asks for: 1 without it, one per processor for 0. Gives an error text
// for a value that is no such number.
std::optional<std::string> parseJobs(const CommandLine& line, unsigned& jobs);

// Runs `work` for every path, up to `jobs` at a time, and prints each report in path order as soon as
// those before it are printed; with `headed` and several paths, each is headed "==> PATH <==" and set
// apart by an empty line (as head and tail do). Gives the worst of the statuses.
int runForEachFile(const std::vector<std::string>& paths, unsigned jobs, bool headed,
                   const std::function<FileReport(const std::string& path)>& work);

} // namespace avcconfig
