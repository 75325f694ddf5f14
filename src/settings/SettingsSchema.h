/* SPDX-License-Identifier: MIT */
#pragma once
// The one routine that moves the keys of section "AVC Settings" between a config file and the record.

#include "qv_config_avc/qv_config_avc.h"
#include "settings/ConfigStore.h"

#include <string>

namespace qv::settings {

enum class SchemaMode { Load, Save };

enum class SchemaResult {
    Done,
    NothingToLoad, // the file is missing, unreadable or holds a single line
    NotWritten,    // a save could not replace the file; it is unchanged
};

// A load changes only the fields whose keys the file has; a save keeps everything else the file holds.
SchemaResult exchangeSettings(SchemaMode mode, const std::string& path, AVCEncoderSettings& settings);

// The same walk over a store already in memory: a load reads the fields whose keys the store has, a save
// sets every key.
void exchangeSettings(SchemaMode mode, ConfigStore& store, AVCEncoderSettings& settings);

// A frame rate near 23.976, 29.97 or 59.94 becomes exactly 24, 30 or 60 divided by 1.001.
void snapFrameRate(AVCEncoderSettings& settings);

} // namespace qv::settings
