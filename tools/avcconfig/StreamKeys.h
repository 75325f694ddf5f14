/* SPDX-License-Identifier: MIT */
#pragma once
// What an H.264 stream says in the settings record's own keys: one table from the reader's summary to
// the keys, deciding once which keys a stream tells (the others, such as the motion search or the
// quantizers of a rate-controlled stream, it cannot tell and they are never compared).

#include "h264reader/StreamSummary.h"

#include "qv_config_avc/qv_config_avc.h"

#include <string>
#include <vector>

namespace avcconfig {

struct StreamKey {
    const char* key;
    bool known = false; // false: the stream does not say (why in `note`)
    double value = 0;
    double tolerance = 0; // how far a config's value may lie and still be the same (the HRD's units)
    bool compared = true; // false for what is measured over the stream rather than stated by it
    bool atMost = false;  // the config's value is a bound the encoder may stay below (a B-frame run)
    std::string note;
    // When set, the key is compared as its ratio to this other key (a tick stays the same tick when both
    // numbers are scaled alike).
    const char* ratioWith = nullptr;
};

// Every key of the table for this stream; `bufferUnits` is the vbv_buffer_units the buffer size is
// given in (0 bytes, else bits).
std::vector<StreamKey> streamKeys(const qv::h264::StreamSummary& summary, int bufferUnits);

// Facts of the stream that no key of the record holds, as "name = value  (meaning)" lines.
std::vector<std::string> otherStreamFacts(const qv::h264::StreamSummary& summary);

// Writes the known keys into the record.
void applyStreamKeys(const std::vector<StreamKey>& keys, AVCEncoderSettings& settings);

// Keeps a buffer target the stream does not state (taken from the config or a preset) within the
// stream's buffer, so that the check judges the stream and not a level from elsewhere.
void fitBufferTarget(AVCEncoderSettings& settings);

// The generic video type for the stream's profile (Baseline, Main or High), for a check without a
// config or a format.
int genericVideoType(const qv::h264::StreamSummary& summary);

} // namespace avcconfig
