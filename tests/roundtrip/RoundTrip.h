/* SPDX-License-Identifier: MIT */
#pragma once
// A settings file made and changed with avcconfig, encoded with avcconfig encode and read back with
// avcconfig verify, as a user does it; each test in its own scratch folder.

#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::testing {

class RoundTrip : public ::testing::Test {
protected:
    ProgramResult avcconfig(const std::vector<std::string>& arguments) const;

    // Writes the preset's defaults to config() and applies the key=value changes; false (with a test
    // failure) when avcconfig refuses either.
    bool makeConfig(const std::string& preset, bool pal, const std::vector<std::string>& changes = {}) const;

    // One second of the test pattern, quietly, into `output` (muxed by its suffix).
    ProgramResult encode(const std::string& output) const {
        return avcconfig({"encode", config(), "-o", output, "--pattern", "1", "--quiet"});
    }
    ProgramResult encode() const { return encode(stream()); }
    ProgramResult verify(const std::string& input) const { return avcconfig({"verify", input, config()}); }
    ProgramResult verify() const { return verify(stream()); }

    std::string config() const { return scratch_.file("settings.cfg"); }
    std::string stream() const { return scratch_.file("stream.264"); }
    std::string file(const std::string& name) const { return scratch_.file(name); }

    // The value avcconfig prints for `key` (show's and verify's `key = value` lines), or "" when none.
    static std::string valueOf(const std::string& output, const std::string& key);
    // The warnings and errors of x264's own log among the encode's messages.
    static std::vector<std::string> x264Lines(const std::string& messages);

private:
    TempFolder scratch_;
};

} // namespace qv::testing
