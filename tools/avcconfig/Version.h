/* SPDX-License-Identifier: MIT */
#pragma once
// avcconfig --version: this program's version and the version of the module it loads, which may come
// from another build.

namespace avcconfig {

// avcconfig's own version, the project's.
const char* programVersion();
int printVersions();

} // namespace avcconfig
