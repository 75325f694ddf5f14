/* SPDX-License-Identifier: MIT */
#pragma once
// What each setting does, in the user's words, keyed by the setting's state key ("Target Bitrate"): the
// tooltip of its widget and of the label that names it, in the user's language.

#include <QString>
#include <QStringList>

namespace qv::pages {

// The translated tooltip of a setting, naming the config file key the setting is stored in, or an empty
// text for a key without one.
QString settingTip(const QString& key);

// Every key the table explains, in table order.
QStringList tippedKeys();

} // namespace qv::pages
