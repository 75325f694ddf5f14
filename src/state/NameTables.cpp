// SPDX-License-Identifier: MIT
#include "state/NameTables.h"

#include "settings/FieldMeanings.h"

#include <span>

namespace qv::state {
namespace {

// The names are the record's own code names, so the command line and the dialog name the codes alike.
NameTable tableOf(std::span<const settings::CodeName> rows) {
    NameTable table;
    for (const auto& row : rows)
        table.insert(QString::fromLatin1(row.name.data(), qsizetype(row.name.size())), row.code);
    return table;
}

} // namespace

NameTable profileNameTable() {
    return tableOf(settings::profileNames());
}
NameTable levelNameTable() {
    return tableOf(settings::levelNames());
}

int idOfName(const NameTable& table, const QString& name) {
    return table.value(name, 0);
}

QString nameOfId(const NameTable& table, int id) {
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (it.value() == id)
            return it.key();
    return {};
}

} // namespace qv::state
