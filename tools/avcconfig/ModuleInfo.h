/* SPDX-License-Identifier: MIT */
#pragma once
// The module's information items, each with the label info prints for it.

#include "Module.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace avcconfig {

struct InfoItem {
    uint32_t item;
    const char* label; // what the item means, or that nothing says what it means
    bool isText;       // a text, else a 32-bit number
};

struct InfoValue {
    std::string text;    // as info prints it: the text, or the number in decimal
    uint32_t number = 0; // the number of an item that is no text
};

std::span<const InfoItem> infoItems();

// The item's value, or nothing (with the reason on stderr) when the module gives none.
std::optional<InfoValue> readInfoItem(const Module& module, const InfoItem& info);
// The module's version text (item 4), or nothing as readInfoItem.
std::optional<std::string> moduleVersion(const Module& module);

} // namespace avcconfig
