/* SPDX-License-Identifier: MIT */
#pragma once
// The video files the test fixture makes with ffmpeg (tests/importer/make_streams.sh), kept in the build
// folder.

#include <string>

namespace qv::testing {

inline std::string streamFile(const std::string& name) {
    return std::string(QV_TEST_STREAMS) + "/" + name;
}

} // namespace qv::testing
