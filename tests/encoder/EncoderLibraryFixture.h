/* SPDX-License-Identifier: MIT */
#pragma once
// The built encoder library, loaded as the dialog loads it, with printers that collect every message.

#include "qv_config_avc/qv_enc_avc.h"
#include "support/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::testing {

struct Messages {
    std::vector<std::string> errors, warnings, informations;
};

std::string joined(const std::vector<std::string>& lines);
bool contains(const std::vector<std::string>& lines, const std::string& piece);

class EncoderLibrary : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The preset's defaults over a record full of garbage, as a host's uninitialized record would be.
    AVCEncoderSettings preset(int id, bool pal);
    // Runs the check with the collecting printers; its result, the messages in messages_.
    int check(AVCEncoderSettings& record);

    SharedLibrary library_{QV_BIN_DIR "/" + libraryFile("qv_enc_avc")};
    H264OutVideoDefaultsFn defaults_ = nullptr;
    H264OutVideoChkSettingsFn check_ = nullptr;
    Messages messages_;
};

// The printers' sink while a check runs; null otherwise.
extern Messages* collected;
void* collectingCallback(const char* name);

} // namespace qv::testing
