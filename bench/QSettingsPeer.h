/* SPDX-License-Identifier: MIT */
#pragma once
// Qt's QSettings in INI format as a loader and saver of the 133 values: a speed reference only, since it
// reads "#" lines as keys, drops comments and reorders the file on save.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::bench {

bool loadWithQSettings(const char* path, AVCEncoderSettings& settings);
bool saveWithQSettings(const char* path, const AVCEncoderSettings& settings);

// QSettings keeps parsed files in a process-wide cache keyed by path and time stamp; a new time stamp
// makes the next object read the file again, as a first load would.
void forceQSettingsReread(const char* path);

} // namespace qv::bench
