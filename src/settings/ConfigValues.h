/* SPDX-License-Identifier: MIT */
#pragma once
// Typed values of the config store: one table of value types, and the exchange of a value or an array
// between memory and the store.

#include "settings/ConfigStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::settings {

// What a load makes of one element's text: whether it reads all of it but trailing blanks, and whether
// the number fits the field or is clamped or cut to it.
struct ElementReading {
    bool takenWhole = true;
    bool fitsField = true;
};

struct ConfigValueType {
    std::string_view name;
    std::size_t elementSize; // bytes of one element in memory
    void (*write)(std::string& out, const void* element);
    // The shortest text that reads back as exactly the element (the same as write but for doubles, which a
    // save writes with ten decimals).
    void (*writeExact)(std::string& out, const void* element);
    void (*read)(std::string_view text, void* element);
    // Reads the elements of a brace list, at most *count of them, and sets *count to the number read.
    void (*readList)(std::string_view text, void* elements, int* count);
    ElementReading (*inspect)(std::string_view element);
};

// The value type named exactly name, or null.
const ConfigValueType* findConfigValueType(std::string_view name);

// Moves the value of key between data and the store. mode is exactly "load" or "save"; count is null
// for a single value, else the number of array elements, which a load sets to the number it stored.
// A load gives 1 when the key is missing (data untouched), any other mode gives 1 and does nothing;
// everything else gives 0. A "str" load stores a copy made with malloc, which the caller frees with
// free(); the text the field pointed to before is not freed.
int32_t exchangeConfigValue(ConfigStore& store, std::string_view mode, std::string_view section,
                            std::string_view key, std::string_view type, void* data, int* count);

// Stores a value text of the store into data as a load does: count is null for a single value, else
// the number of array elements, which is set to the number stored.
void loadConfigValue(std::string_view text, const ConfigValueType& type, void* data, int* count);

// What a load makes of a value text: for a list also whether every element is read (none beyond the
// capacity, nothing after the closing brace), and whether the text is a brace list at all (a load reads
// nothing of one that is not).
struct ValueReading {
    bool takenWhole = true;
    bool fitsField = true;
    bool isList = true;
};

// capacity is 0 for a single value, else the number of array elements.
ValueReading inspectConfigValue(std::string_view text, const ConfigValueType& type, int capacity);

enum class ConfigExchange { Load, Save };

// The same with the mode and the value type already looked up (type null for an unknown name), for
// callers that move many values.
int32_t exchangeConfigValue(ConfigStore& store, ConfigExchange mode, std::string_view section,
                            std::string_view key, const ConfigValueType* type, void* data, int* count);

} // namespace qv::settings
