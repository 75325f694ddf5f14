/* SPDX-License-Identifier: MIT */
#pragma once
// Settings keyed by their display names ("Frame Rate", "Entropy"): the only form in which settings pass
// between the dialog and its pages. Implicitly shared, so it is passed and stored by value.

#include "state/ConfigEntry.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

class ConfigState {
public:
    using Entries = QMap<QString, ConfigEntry>;

    // Adds an entry, or replaces the one already stored under the key.
    void insert(const QString& key, const QVariant& value, bool enabled = true) {
        entries_.insert(key, ConfigEntry(value, enabled));
    }
    void insert(const QString& key, const ConfigEntry& entry) { entries_.insert(key, entry); }

    // The stored entry, or a default one (invalid value, enabled) when the key is absent.
    ConfigEntry entry(const QString& key) const { return entries_.value(key); }
    QVariant value(const QString& key, const QVariant& fallback = {}) const {
        const auto found = entries_.constFind(key);
        return found == entries_.cend() ? fallback : found->value;
    }
    bool contains(const QString& key) const { return entries_.contains(key); }

    QStringList keys() const { return entries_.keys(); }
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const Entries& entries() const { return entries_; }

    friend bool operator==(const ConfigState&, const ConfigState&) = default;

private:
    Entries entries_;
};

Q_DECLARE_METATYPE(ConfigState)
