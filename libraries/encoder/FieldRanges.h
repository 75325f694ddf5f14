/* SPDX-License-Identifier: MIT */
#pragma once
// The ranges of the fields the check derives numbers from. A field outside its range is an error that
// names the field and its range, and no fact is derived from it: the facts take the neutral value
// instead (no B-frames, no buffer), so no rule speaks of a number the record does not mean.

#include "qv_config_avc/qv_config_avc.h"

#include <cstdint>
#include <span>

namespace qv::encoder {

struct FieldRange {
    const char* key; // the config key, as a message names the field
    int32_t AVCEncoderSettings::*field;
    int32_t minimum;
    int32_t maximum;
    bool ownRule; // a rule of its own states the range in its words; the table's rule leaves it alone
};

std::span<const FieldRange> fieldRanges();
bool inRange(const AVCEncoderSettings& record, const FieldRange& range);
// True for a field without a row.
bool inRange(const AVCEncoderSettings& record, int32_t AVCEncoderSettings::*field);

} // namespace qv::encoder
