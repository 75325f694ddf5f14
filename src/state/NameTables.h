/* SPDX-License-Identifier: MIT */
#pragma once
// Name-to-id tables of the profile and level lists. Names are never translated; iterating a table yields
// its names in ascending text order, which is the order the lists show them in.

#include <QMap>
#include <QString>

namespace qv::state {

using NameTable = QMap<QString, int>;

NameTable profileNameTable();
NameTable levelNameTable();

// The stored id, or 0 for a name that is not in the table.
int idOfName(const NameTable& table, const QString& name);
// The first name, in the table's order, whose id equals the given one, or an empty text.
QString nameOfId(const NameTable& table, int id);

} // namespace qv::state
