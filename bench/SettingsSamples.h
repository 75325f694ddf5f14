/* SPDX-License-Identifier: MIT */
#pragma once
// The settings the benchmark files hold, and their text as a save writes it.

#include "qv_config_avc/qv_config_avc.h"

#include <string>

namespace qv::bench {

// A 1080p 29.97 High-profile setup with the default scaling matrices, the record behind the sample file.
AVCEncoderSettings typicalSettings();

// Every one of the 133 values differs from the given settings, so a save has to rewrite each entry.
AVCEncoderSettings changedSettings(const AVCEncoderSettings& settings);

// The 133 entries in key order, aligned the way a save writes them, one per line.
std::string settingsEntriesText(const AVCEncoderSettings& settings);

// Whether the 133 values of both records agree (fields outside the key table are not compared).
bool sameSettingsValues(const AVCEncoderSettings& left, const AVCEncoderSettings& right);

} // namespace qv::bench
