#include "state/NameTables.h"

#include <array>
#include <span>

namespace qv::state {
namespace {

struct NamedId {
    const char* name;
    int id;
};

constexpr std::array<NamedId, 7> kProfiles{{
    {"Baseline", 0},
    {"Main", 1},
    {"Extended", 2},
    {"High", 3},
    {"High10", 4},
    {"High422", 5},
    {"High444", 6},
}};

constexpr std::array<NamedId, 16> kLevels{{
    {"1.0", 10},
    {"1.1", 11},
    {"1.2", 12},
    {"1.3", 13},
    {"1.6", 16},
    {"2.0", 20},
    {"2.1", 21},
    {"2.2", 22},
    {"3.0", 30},
    {"3.1", 31},
    {"3.2", 32},
    {"4.0", 40},
    {"4.1", 41},
    {"4.2", 42},
    {"5.0", 50},
    {"5.1", 51},
}};

NameTable tableOf(std::span<const NamedId> rows) {
    NameTable table;
    for (const auto& row : rows)
        table.insert(QString::fromLatin1(row.name), row.id);
    return table;
}

} // namespace

NameTable profileNameTable() {
    return tableOf(kProfiles);
}
NameTable levelNameTable() {
    return tableOf(kLevels);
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
