// SPDX-License-Identifier: MIT
#include "WidgetTreeFloor.h"

#include <QBoxLayout>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

// Saves a widget tree shape as one binary stream and reads it back. Each shape type has a pair of
// stream operators whose field order is the file format, and vectors go through writeVector and
// readVector. Reading has two stages: the operators rebuild the values and mark unreadable ones in
// the stream's status, then consistent checks the links between them and fills in what the file
// leaves out, namely property indexes and own classes. So a shape is usable only after both
// stages, which readShape runs in that order.
constexpr quint32 kMagic = 0x51565754; // "QVWT"
// Raise this whenever an operator pair changes its fields or their order: readShape compares for
// equality, so files in another layout are then refused instead of misread.
constexpr quint32 kFormatVersion = 1;
// Fixes how Qt encodes its own types, such as QVariant and QIcon, so that writer and reader agree
// even when built with different Qt releases.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
// Far beyond any dialog; a count past it is a damaged file, not a tree to allocate for.
constexpr quint32 kMaximumCount = 1 << 20;

// Declared ahead of the templates because the operators sit in an unnamed namespace: a template
// finds them there by ordinary lookup, which sees only what is declared before the template
// itself.
QDataStream& operator<<(QDataStream& out, const ShapeProperty& property);
QDataStream& operator>>(QDataStream& in, ShapeProperty& property);
QDataStream& operator<<(QDataStream& out, const LayoutItemShape& item);
QDataStream& operator>>(QDataStream& in, LayoutItemShape& item);
QDataStream& operator<<(QDataStream& out, const ComboItemShape& item);
QDataStream& operator>>(QDataStream& in, ComboItemShape& item);
QDataStream& operator<<(QDataStream& out, const LayoutShape& layout);
QDataStream& operator>>(QDataStream& in, LayoutShape& layout);
QDataStream& operator<<(QDataStream& out, const WidgetShape& node);
QDataStream& operator>>(QDataStream& in, WidgetShape& node);

template <typename Value>
void writeVector(QDataStream& out, const std::vector<Value>& values) {
    out << quint32(values.size());
    for (const Value& value : values)
        out << value;
}

// Reads the count that writeVector put first, then that many elements in place. The count is
// checked before the resize, so a damaged one never causes a huge allocation; 1048576 still
// passes, 1048577 does not. The loop does not stop at a bad element, since the stream keeps its
// first error and the final status check reports it.
template <typename Value>
bool readVector(QDataStream& in, std::vector<Value>& values) {
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > kMaximumCount)
        return false;
    values.resize(count);
    for (Value& value : values)
        in >> value;
    return in.status() == QDataStream::Ok;
}

// Which properties are the class's own is written out; their place in the class is found again by name.
QDataStream& operator<<(QDataStream& out, const ShapeProperty& property) {
    return out << property.name << property.value << bool(property.metaIndex >= 0);
}
QDataStream& operator>>(QDataStream& in, ShapeProperty& property) {
    bool stored = false;
    in >> property.name >> property.value >> stored;
    // Zero only marks the property as one of the class's own until resolveProperties finds the
    // real index. An index of 12 is written as true, read as 0 and looked up again by name, so the
    // file survives a class whose property order has changed.
    property.metaIndex = stored ? 0 : -1;
    return in;
}

// The casts fix each number's width in the file whatever the member's type is; the reader must
// take the same widths in the same order.
QDataStream& operator<<(QDataStream& out, const LayoutItemShape& item) {
    return out << quint8(item.kind) << qint32(item.target) << item.spacerSize << qint32(item.spacerHorizontal)
               << qint32(item.spacerVertical) << qint32(item.row) << qint32(item.column)
               << qint32(item.rowSpan) << qint32(item.columnSpan) << qint32(item.stretch)
               << qint32(item.alignment.toInt());
}
QDataStream& operator>>(QDataStream& in, LayoutItemShape& item) {
    quint8 kind = 0;
    qint32 horizontal = 0, vertical = 0, alignment = 0;
    in >> kind >> item.target >> item.spacerSize >> horizontal >> vertical >> item.row >> item.column >>
        item.rowSpan >> item.columnSpan >> item.stretch >> alignment;
    // The cast below happens even for a bad kind, but the status set here makes readVector fail,
    // so the item is never used.
    if (kind > quint8(LayoutItemShape::Kind::Spacer))
        in.setStatus(QDataStream::ReadCorruptData);
    item.kind = LayoutItemShape::Kind(kind);
    item.spacerHorizontal = QSizePolicy::Policy(horizontal);
    item.spacerVertical = QSizePolicy::Policy(vertical);
    item.alignment = Qt::Alignment::fromInt(alignment);
    return in;
}

QDataStream& operator<<(QDataStream& out, const LayoutShape& layout) {
    out << quint8(layout.kind) << qint32(layout.direction) << layout.objectName << layout.margins
        << qint32(layout.horizontalSpacing) << qint32(layout.verticalSpacing) << qint32(layout.sizeConstraint)
        << qint32(layout.alignment.toInt());
    writeVector(out, layout.properties);
    writeVector(out, layout.items);
    // Four lists in a fixed order, each with its own count; the reading loop must name them in the
    // same order.
    for (const auto* list : {&layout.rowStretches, &layout.columnStretches, &layout.rowMinimumHeights,
                             &layout.columnMinimumWidths})
        writeVector(out, *list);
    return out;
}
QDataStream& operator>>(QDataStream& in, LayoutShape& layout) {
    quint8 kind = 0;
    qint32 alignment = 0;
    in >> kind >> layout.direction >> layout.objectName >> layout.margins >> layout.horizontalSpacing >>
        layout.verticalSpacing >> layout.sizeConstraint >> alignment;
    // The direction is checked for every kind of layout, not just box layouts, so a writer has to
    // store a valid one, 0 to 3, even where it has no meaning.
    if (kind > quint8(LayoutShape::Kind::Stacked) || layout.direction < QBoxLayout::LeftToRight ||
        layout.direction > QBoxLayout::BottomToTop)
        in.setStatus(QDataStream::ReadCorruptData);
    layout.kind = LayoutShape::Kind(kind);
    layout.alignment = Qt::Alignment::fromInt(alignment);
    // After the first failed vector the rest are skipped, because the stream no longer stands at a
    // count.
    bool whole = readVector(in, layout.properties) && readVector(in, layout.items);
    for (auto* list : {&layout.rowStretches, &layout.columnStretches, &layout.rowMinimumHeights,
                       &layout.columnMinimumWidths})
        whole = whole && readVector(in, *list);
    // Stretches and minimum sizes describe the same rows and columns, so their lists must match in
    // length: three row stretches with two row heights is corrupt, two empty lists are fine.
    if (!whole || layout.rowStretches.size() != layout.rowMinimumHeights.size() ||
        layout.columnStretches.size() != layout.columnMinimumWidths.size())
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

QDataStream& operator<<(QDataStream& out, const ComboItemShape& item) {
    return out << item.text << item.icon << item.data;
}
QDataStream& operator>>(QDataStream& in, ComboItemShape& item) {
    return in >> item.text >> item.icon >> item.data;
}

// The geometry always takes its place in the stream, as an empty rectangle when there is none,
// while a tab's fields follow only a true flag. The reader has to mirror both habits. The class
// lists are turned into QList because QDataStream can write that directly.
QDataStream& operator<<(QDataStream& out, const WidgetShape& node) {
    out << qint32(node.kind) << qint32(node.parent)
        << QList<QByteArray>(node.ownClasses.begin(), node.ownClasses.end()) << node.objectName;
    writeVector(out, node.properties);
    out << node.explicitlyHidden << node.explicitlyDisabled << node.hasFocus << qint32(node.layout)
        << node.geometry.has_value() << node.geometry.value_or(QRect());
    writeVector(out, node.comboItems);
    out << node.tab.has_value();
    if (node.tab)
        out << node.tab->title << node.tab->icon << node.tab->toolTip << node.tab->enabled;
    out << QList<int>(node.splitterSizes.begin(), node.splitterSizes.end())
        << QList<int>(node.hiddenParagraphs.begin(), node.hiddenParagraphs.end());
    return out;
}
QDataStream& operator>>(QDataStream& in, WidgetShape& node) {
    QList<QByteArray> ownClasses;
    in >> node.kind >> node.parent >> ownClasses >> node.objectName;
    node.ownClasses.assign(ownClasses.begin(), ownClasses.end());
    if (!readVector(in, node.properties))
        return in;
    bool placed = false, paged = false;
    QRect geometry;
    in >> node.explicitlyHidden >> node.explicitlyDisabled >> node.hasFocus >> node.layout >> placed >>
        geometry;
    // The rectangle has been read either way; without the flag it is dropped and the geometry
    // stays unset.
    if (placed)
        node.geometry = geometry;
    if (!readVector(in, node.comboItems))
        return in;
    in >> paged;
    if (paged) {
        TabShape tab;
        in >> tab.title >> tab.icon >> tab.toolTip >> tab.enabled;
        node.tab = tab;
    }
    QList<int> sizes, hiddenParagraphs;
    in >> sizes >> hiddenParagraphs;
    node.splitterSizes.assign(sizes.begin(), sizes.end());
    node.hiddenParagraphs.assign(hiddenParagraphs.begin(), hiddenParagraphs.end());
    return in;
}

// A property of a class is found by name in the class's meta-object; a name it lacks makes the file wrong.
bool resolveProperties(std::vector<ShapeProperty>& properties, const QMetaObject& kind) {
    for (ShapeProperty& property : properties) {
        if (property.metaIndex < 0)
            continue;
        property.metaIndex = kind.indexOfProperty(property.name.constData());
        if (property.metaIndex < 0)
            return false;
    }
    return true;
}

// Parents come before their children, a nested layout after the layout that holds it, and every index
// points into the tree: what a capture writes, and what the builder relies on.
bool consistent(WidgetTreeShape& shape) {
    const int nodes = int(shape.nodes.size());
    const int layouts = int(shape.layouts.size());
    if (nodes == 0)
        return false;
    for (int index = 0; index < nodes; ++index) {
        WidgetShape& node = shape.nodes[size_t(index)];
        // Only the first node is a root, with parent -1. Node 3 may name 0, 1 or 2 as its parent,
        // which rules out cycles and lets a builder go through the list once.
        const bool parentKnown = index == 0 ? node.parent == -1 : node.parent >= 0 && node.parent < index;
        // The order matters: the kind's range is tested before it indexes widgetKinds(). A layout
        // of -1 means the node has none.
        if (!parentKnown || node.kind < 0 || node.kind >= int(widgetKinds().size()) || node.layout < -1 ||
            node.layout >= layouts ||
            !resolveProperties(node.properties, *widgetKinds()[size_t(node.kind)].metaObject))
            return false;
        for (const QByteArray& name : node.ownClasses)
            if (name.isEmpty())
                return false;
        if (std::any_of(node.hiddenParagraphs.begin(), node.hiddenParagraphs.end(),
                        [](int number) { return number < 0; }))
            return false;
        // Not stored in the file but derived again from the class names and the kind, which is
        // known to be in range by now.
        node.ownClass = ownClassOf(node.ownClasses, widgetKinds()[size_t(node.kind)]);
    }
    for (int index = 0; index < layouts; ++index) {
        LayoutShape& layout = shape.layouts[size_t(index)];
        if (!resolveProperties(layout.properties, layoutMetaObject(layout.kind)))
            return false;
        for (const LayoutItemShape& item : layout.items) {
            // A widget item cannot name node 0, the root. A nested layout must have a higher index
            // than its holder, so layout 2 may hold 3 but not itself or 1, and layouts cannot form
            // a loop. A spacer's target is not looked at.
            const bool known =
                item.kind == LayoutItemShape::Kind::Widget   ? item.target > 0 && item.target < nodes
                : item.kind == LayoutItemShape::Kind::Layout ? item.target > index && item.target < layouts
                                                             : true;
            if (!known)
                return false;
        }
    }
    return true;
}

} // namespace

bool writeShape(const WidgetTreeShape& shape, const QString& path) {
    // Writes to a temporary file that replaces `path` only on commit, so a failed write leaves an
    // earlier file there untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << kMagic << kFormatVersion;
    writeVector(out, shape.nodes);
    writeVector(out, shape.layouts);
    out << shape.styleSheet;
    // The status is tested first, so a stream that failed is never committed.
    return out.status() == QDataStream::Ok && file.commit();
}

std::optional<WidgetTreeShape> readShape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    // A file too short for the header leaves zeros here and is refused by the same test.
    if (magic != kMagic || version != kFormatVersion)
        return std::nullopt;
    WidgetTreeShape shape;
    if (!readVector(in, shape.nodes) || !readVector(in, shape.layouts))
        return std::nullopt;
    in >> shape.styleSheet;
    // Bytes left over after the style sheet also make the file wrong. The consistency check comes
    // last, since it relies on fully read values and changes the shape.
    if (in.status() != QDataStream::Ok || !in.atEnd() || !consistent(shape))
        return std::nullopt;
    return shape;
}
