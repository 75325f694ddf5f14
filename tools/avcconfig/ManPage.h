/* SPDX-License-Identifier: MIT */
#pragma once
// avcconfig(1), written from the command and exit-status tables that --help prints, so the two never
// disagree. The build runs avcconfig --man-page to make the installed page.

#include <cstdio>

namespace avcconfig {

void printManPage(std::FILE* out);

} // namespace avcconfig
