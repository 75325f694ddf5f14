/* SPDX-License-Identifier: MIT */
#pragma once
// The parts of the --json documents that several commands share: a key's typed value with its meaning,
// and the encoder library's findings with the verdict. The README describes the shapes.

#include "EncoderLibrary.h"
#include "JsonWriter.h"

#include "settings/SettingsKeys.h"

namespace avcconfig {

// The field's value: a number, or an array of numbers for an array field.
void writeFieldValue(JsonWriter& json, const AVCEncoderSettings& settings,
                     const qv::settings::SettingsKey& key);

// {"value": ..., "meaning": "..."}, the meaning only where show prints one.
void writeShownKey(JsonWriter& json, const AVCEncoderSettings& settings,
                   const qv::settings::SettingsKey& key);

// The members "findings" ([{"severity": "error"|"warning"|"info", "message": ...}]), "errors" and
// "warnings" (their counts), "passes" (true or false) and "verdict" ("pass" or "fail"), into the object
// being written.
void writeCheckMembers(JsonWriter& json, const CheckMessages& messages, bool passed);

// Prints a finished document on its own line of stdout (JSON Lines for several).
void printJsonLine(const JsonWriter& json);

} // namespace avcconfig
