#pragma once
// avcconfig --version: this program's version and the version of the module it loads, which may come
// from another build.

namespace avcconfig {

int printVersions();

} // namespace avcconfig
