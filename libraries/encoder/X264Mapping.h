/* SPDX-License-Identifier: MIT */
#pragma once
// How x264 codes each field of the settings record: one row per config key, saying whether the field is
// mapped onto x264's parameters (and how), coded another way that keeps the stream valid (a substitution),
// impossible for x264 (open refuses), or without effect on the stream.

#include "StreamFacts.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <x264.h>

#include <array>
#include <span>

namespace qv::encoder {

struct FieldVerdict {
    int kind;         // QV_ENC_FIELD_...
    const char* note; // English, static; for a refusal it says what to choose instead
};

inline constexpr int kUsualVerdict = -1;

struct FieldMapping {
    const char* key;       // the record's config key
    const char* parameter; // x264's parameter(s) the field sets, or "-"
    FieldVerdict usual;
    // The verdicts for values that x264 codes otherwise; `special` picks one of them by its index, or
    // kUsualVerdict (it is null where there are none).
    std::array<const FieldVerdict*, 2> otherwise;
    int (*special)(const AVCEncoderSettings& record);
    // Sets x264's parameters from the field; null when the field sets none of its own.
    void (*apply)(const StreamFacts& facts, x264_param_t& param);
};

std::span<const FieldMapping> fieldMappings();

FieldVerdict verdictFor(const FieldMapping& mapping, const AVCEncoderSettings& record);

// x264's parameters for the record: its defaults, then every row in table order.
void applyMappings(const StreamFacts& facts, x264_param_t& param);

// The profile_id x264 writes for the record's tools: the lowest profile they need.
int writtenProfile(const AVCEncoderSettings& record);

// x264's colour space for the record's chroma format and bit depth.
int x264Colorspace(const AVCEncoderSettings& record);

// Whether the record asks for soft pulldown: the encoder then times the pictures itself, in field ticks.
bool timedByPulldown(const AVCEncoderSettings& record);

// How picture `index` (0 up) is shown: x264's pic_struct and the field ticks it lasts.
struct PictureStructure {
    int picStruct;
    int fieldTicks;
};
PictureStructure pictureStructure(const AVCEncoderSettings& record, int64_t index);

// The picture type forced on picture `index`: an I picture every idr_interval pictures, every
// idr_frequency-th of them an IDR picture; X264_TYPE_AUTO between them.
int forcedPictureType(const AVCEncoderSettings& record, int64_t index);

} // namespace qv::encoder
