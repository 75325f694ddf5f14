// SPDX-License-Identifier: MIT
#include "NamedClasses.h"

#include <QMetaObject>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

static_assert(QT_VERSION_MAJOR == 6, "the meta-object data below is the form of Qt 6's moc");

// What moc writes for a class without class information, methods, properties, enumerations or
// constructors: the revision, the class name's string index, then empty counts.
constexpr uint kClassData[] = {
    10,    // revision
    0,     // class name: string 0
    0,  0, // class information
    0,  0, // methods
    0,  0, // properties
    0,  0, // enumerations
    0,  0, // constructors
    0,     // flags
    0,     // signals
    0,     // end
};

// No meta-type of its own: Qt reads the entry and finds none, as for a class made at run time.
const QtPrivate::QMetaTypeInterface* const kNoMetaTypes[] = {nullptr};

struct NamedClass {
    // The string table: the name's offset from the table's start and its length, then the name itself.
    std::vector<uint> strings;
    QMetaObject meta{};
};

std::unique_ptr<NamedClass> makeNamedClass(const QByteArray& name, const QMetaObject* base) {
    auto named = std::make_unique<NamedClass>();
    constexpr size_t kHeader = 2;
    named->strings.resize(kHeader + (size_t(name.size()) + sizeof(uint)) / sizeof(uint), 0);
    named->strings[0] = uint(kHeader * sizeof(uint));
    named->strings[1] = uint(name.size());
    std::memcpy(named->strings.data() + kHeader, name.constData(), size_t(name.size()));
    named->meta.d.superdata = base;
    named->meta.d.stringdata = named->strings.data();
    named->meta.d.data = kClassData;
    named->meta.d.static_metacall = nullptr;
    named->meta.d.relatedMetaObjects = nullptr;
    named->meta.d.metaTypes = kNoMetaTypes;
    named->meta.d.extradata = nullptr;
    return named;
}

} // namespace

const QMetaObject* namedClass(const QByteArray& name, const QMetaObject* base) {
    static std::map<std::pair<QByteArray, const QMetaObject*>, std::unique_ptr<NamedClass>> classes;
    std::unique_ptr<NamedClass>& named = classes[{name, base}];
    if (!named)
        named = makeNamedClass(name, base);
    return &named->meta;
}
