/* SPDX-License-Identifier: MIT */
#pragma once
// The words bash may complete on an avcconfig command line, from the tables that --help prints: the
// commands, a command's options, preset names and the record's keys. The completion script asks for
// them with avcconfig --complete.

#include <cstdio>
#include <string>
#include <vector>

namespace avcconfig {

// `arguments` are the position of the word to complete in the command line, then the command line's
// words as bash splits them (the program's name first; "=" a word of its own). Prints the candidates one
// a line, unfiltered (the script keeps those that start with the word); none where a file name or a free
// value goes.
int printCompletions(std::FILE* out, const std::vector<std::string>& arguments);

} // namespace avcconfig
