// SPDX-License-Identifier: MIT
#include "NameLookup.h"

#include "settings/AsciiCase.h"
#include "settings/KeySuggestion.h"
#include "settings/SettingsKeys.h"
#include "settings/VideoTypes.h"

#include <charconv>
#include <vector>

namespace avcconfig {

namespace {

// Turns a preset or key that a user typed into a video type id, or into the text of an error
// message. A preset goes through three tries in order: the exact name, the id, then a prefix that
// fits one name. The two problem functions work out afresh why a text failed, so they are meant to
// run only after a lookup has found nothing. The functions share no state beyond the constant
// tables they search.
bool startsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           qv::settings::equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::vector<const qv::settings::VideoType*> presetsStartingWith(std::string_view prefix) {
    std::vector<const qv::settings::VideoType*> found;
    // Taken by reference, so the stored pointers lead to the table's own entries and outlive the
    // loop.
    for (const auto& type : qv::settings::kVideoTypes)
        if (startsIgnoringCase(type.name, prefix))
            found.push_back(&type);
    return found;
}

std::string withSuggestion(std::string problem, std::optional<std::string_view> nearest,
                           std::string_view lister) {
    if (nearest)
        problem += "; did you mean \"" + std::string(*nearest) + "\"?";
    return problem + " (avcconfig " + std::string(lister) + " lists them)";
}

} // namespace

std::optional<int> videoTypeOf(std::string_view preset) {
    for (const auto& type : qv::settings::kVideoTypes)
        if (qv::settings::equalIgnoringCase(type.name, preset))
            return type.id;
    int id = -1;
    const char* end = preset.data() + preset.size();
    // The whole text must be a number: "8" is looked up as an id, while "8x" stops at the x and
    // goes on to the prefix search. A number with no name in the table ends the search here.
    if (const auto result = std::from_chars(preset.data(), end, id);
        result.ec == std::errc() && result.ptr == end)
        return qv::settings::videoTypeName(id).empty() ? std::nullopt : std::optional<int>(id);
    const auto candidates = presetsStartingWith(preset);
    // An empty text is a prefix of every name, so it is refused whatever the count.
    if (preset.empty() || candidates.size() != 1)
        return std::nullopt;
    return candidates.front()->id;
}

std::string presetProblem(std::string_view preset, std::string_view what) {
    const auto candidates = presetsStartingWith(preset);
    if (!preset.empty() && candidates.size() > 1) {
        std::string problem =
            "ambiguous " + std::string(what) + " \"" + std::string(preset) + "\": it could be";
        for (const auto* type : candidates)
            problem += " " + std::string(type->name);
        return problem;
    }
    std::vector<std::string_view> names;
    for (const auto& type : qv::settings::kVideoTypes)
        names.push_back(type.name);
    return withSuggestion("unknown " + std::string(what) + " \"" + std::string(preset) + "\"",
                          qv::settings::nearestKey(preset, names), "presets");
}

std::string keyProblem(std::string_view key) {
    std::vector<std::string_view> keys;
    for (const auto& row : qv::settings::settingsKeys())
        keys.push_back(row.key);
    return withSuggestion("unknown key \"" + std::string(key) + "\"", qv::settings::nearestKey(key, keys),
                          "keys");
}

} // namespace avcconfig
