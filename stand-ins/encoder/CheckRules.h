#pragma once
// The settings check: one table of rules, each with its kind, its message format and its condition.

#include "Report.h"
#include "StreamFacts.h"

#include <span>

namespace qv::encoder {

struct CheckRule {
    Severity severity;  // FormatOwn: as the record's delivery format treats its limits
    const char* format; // printf conversions d, f, g and s only; the arguments come from the record
    void (*apply)(const StreamFacts& facts, Report& report); // calls report(...) when the rule applies
};

std::span<const CheckRule> checkRules();

// Runs every rule over the record, printing through the printers; true when no error was found.
bool checkSettings(const AVCEncoderSettings& record, const Printers& printers);

} // namespace qv::encoder
