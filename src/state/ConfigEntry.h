/* SPDX-License-Identifier: MIT */
#pragma once
// One setting as it travels between the dialog and its pages: a value and whether its widget may be edited.

#include <QVariant>

struct ConfigEntry {
    ConfigEntry() = default;
    ConfigEntry(const QVariant& entryValue, bool entryEnabled) : value(entryValue), enabled(entryEnabled) {}

    friend bool operator==(const ConfigEntry&, const ConfigEntry&) = default;

    QVariant value; // invalid for a missing entry
    bool enabled = true;
};
