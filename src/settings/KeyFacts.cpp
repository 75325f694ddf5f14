// SPDX-License-Identifier: MIT
#include "settings/KeyFacts.h"

#include "settings/FieldMeanings.h"

namespace qv::settings {

namespace {

// Describes a settings key as labelled lines of text and maps dialog control names back to keys.
// keyFacts() gathers the lines, taking the type from typeText() and the codes from codesText(),
// while keyOfControl() searches the labels that controlsOf() splits. Types missing from kTypeNames
// are tolerated: their own spelling is shown and no default range is given.
struct TypeName {
    std::string_view type;
    std::string_view name;
    std::string_view range;
};

constexpr TypeName kTypeNames[] = {
    {"int", "int32", "-2147483648 to 2147483647"},
    {"dbl", "double", "any finite number"},
    {"byte", "uint8", "0 to 255"},
};

const TypeName* typeNameOf(const SettingsKey& key) {
    for (const auto& name : kTypeNames)
        if (name.type == key.type)
            return &name;
    return nullptr;
}

// The space is part of the separator, so a comma without one stays inside a control's name.
constexpr std::string_view kControlSeparator = ", ";

} // namespace

std::string typeText(const SettingsKey& key) {
    const TypeName* name = typeNameOf(key);
    std::string text(name ? name->name : key.type);
    // An array shows its length: an "int" key with count 4 reads "int32[4]".
    if (key.count > 1)
        text += "[" + std::to_string(key.count) + "]";
    return text;
}

// Yields text such as "0 Baseline, 1 Main" for profile_id, and an empty string for a key that is
// not coded, which keyFacts() uses as its test.
std::string codesText(std::string_view key) {
    std::string text;
    for (const auto& field : codedFields()) {
        if (field.key != key)
            continue;
        for (const auto& name : field.names) {
            if (!text.empty())
                text += ", ";
            text += std::to_string(name.code) + " " + std::string(name.name);
        }
    }
    return text;
}

std::vector<KeyFact> keyFacts(const SettingsKey& key) {
    std::vector<KeyFact> facts;
    facts.push_back({"type", typeText(key)});
    if (!key.unit.empty())
        facts.push_back({"unit", std::string(key.unit)});
    // Built before the range, because a coded key without a range of its own gets no type range.
    const std::string codes = codesText(key.key);
    // A coded key's range is its codes; the record itself takes any value of the type.
    if (!key.range.empty())
        facts.push_back({"range", std::string(key.range)});
    else if (codes.empty())
        if (const TypeName* name = typeNameOf(key))
            facts.push_back({"range", std::string(name->range)});
    if (!codes.empty())
        facts.push_back({"codes", codes});
    if (!key.label.empty())
        facts.push_back({"dialog", std::string(key.label)});
    facts.push_back({"meaning", std::string(key.meaning)});
    return facts;
}

// The views point into the key's label text and stay valid only as long as it does. An empty label
// gives an empty list.
std::vector<std::string_view> controlsOf(const SettingsKey& key) {
    std::vector<std::string_view> controls;
    for (std::string_view labels = key.label; !labels.empty();) {
        const size_t separator = labels.find(kControlSeparator);
        // With no separator left, the npos length takes the rest of the label as the last name.
        controls.push_back(labels.substr(0, separator));
        if (separator == std::string_view::npos)
            break;
        labels.remove_prefix(separator + kControlSeparator.size());
    }
    return controls;
}

// The match is exact, including case. Where several keys share a control, the first in key table
// order is returned.
std::optional<std::string_view> keyOfControl(std::string_view control) {
    for (const auto& key : settingsKeys())
        for (const std::string_view shown : controlsOf(key))
            if (shown == control)
                return key.key;
    return std::nullopt;
}

} // namespace qv::settings
