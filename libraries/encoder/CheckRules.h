/* SPDX-License-Identifier: MIT */
#pragma once
// The settings check: one table of rules, each with its kind, its message format and its condition.
// Every word a user reads is inside a format, so that the whole sentence is translated: text arguments
// are only names (profile, level, delivery format), and a rule that would name a setting's state has
// one row per state instead.

#include "Report.h"
#include "StreamFacts.h"

#include <span>

namespace qv::encoder {

struct CheckRule {
    Severity severity;  // FormatOwn: as the record's delivery format treats its limits
    const char* format; // printf conversions d, f, g and s only; the arguments come from the record
    // Calls report(...) for each finding (a level rule may find one for two levels); null for the rule of
    // a missing record.
    void (*apply)(const StreamFacts& facts, Report& report);
};

std::span<const CheckRule> checkRules();

// Runs every rule over the record, printing through the printers; true when no error was found. A null
// record is an error of its own.
bool checkSettings(const AVCEncoderSettings* record, const Printers& printers);

} // namespace qv::encoder
