// SPDX-License-Identifier: MIT
#include "WidgetTreeDescription.h"

#include "WidgetTreeCapture.h"

#include <QBoxLayout>
#include <QCryptographicHash>
#include <QFont>
#include <QFormLayout>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QRect>
#include <QSizePolicy>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Turns a live widget tree into indented lines of text and tells how two such texts differ. The
// tree is first captured as a shape; Describer then numbers the unnamed widgets, writes the
// widgets from the top down, and ends with the own classes it met on the way. The indentation
// carries meaning: a line belongs to the nearest line above it that is indented less, and the
// comparison reads this back to say where a difference lies.
constexpr int kIndent = 4;
// QFormLayout::ItemRole by number.
constexpr const char* kFormRoles[] = {"LabelRole", "FieldRole", "SpanningRole"};

QString indent(int depth) {
    return QString(depth * kIndent, QLatin1Char(' '));
}

QString quoted(const QString& text) {
    // Backslashes are doubled first. Were quotes replaced before them, the backslash put in front
    // of a quote would be doubled as well. Replacing line breaks keeps a value on one line, on
    // which the indentation and the comparison by lines depend.
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String("\""), QLatin1String("\\\""))
        .replace(QLatin1String("\n"), QLatin1String("\\n"))
        .replace(QLatin1String("\t"), QLatin1String("\\t"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString sizeText(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

template <typename Enum>
QString enumText(Enum value) {
    // A value without a key gives a null pointer here, which becomes an empty text.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

QString alignmentText(Qt::Alignment alignment) {
    // Several flags are joined by "|", as in "AlignRight|AlignBottom".
    return QString::fromLatin1(QMetaEnum::fromType<Qt::Alignment>().valueToKeys(int(alignment.toInt())));
}

// A picture has no text; its pixels' digest changes whenever the picture does.
QString imageDigest(const QImage& image) {
    // One common format makes the digest depend on the pixels and not on how the image stored
    // them. With four bytes to a pixel the rows also have no padding, whose bytes could differ
    // between equal pictures.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray bytes(reinterpret_cast<const char*>(pixels.constBits()),
                           qsizetype(pixels.sizeInBytes()));
    // The first 12 hex digits, that is 48 bits, are kept, with the size in front: "16x16 " and
    // then the digits.
    return sizeText(pixels.size()) + QLatin1Char(' ') +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
}

// An icon by the pictures it shows, off and on, at each of its own sizes.
QString iconText(const QIcon& icon) {
    if (icon.isNull())
        return QStringLiteral("none");
    // Each size gives two entries, so an icon with the sizes 16x16 and 32x32 has four. A change in
    // just one size or state thus shows in the text.
    QStringList pictures;
    for (const QSize& size : icon.availableSizes())
        for (const QIcon::State state : {QIcon::Off, QIcon::On})
            pictures.append(QLatin1String(state == QIcon::Off ? "off " : "on ") +
                            imageDigest(icon.pixmap(size, QIcon::Normal, state).toImage()));
    return pictures.join(QLatin1String(", "));
}

// Only what the program set on the font: what it leaves to the platform differs from one machine to another.
QString fontText(const QFont& font) {
    QStringList facts;
    // A bit of the mask is set for each attribute given explicitly; the others come from the
    // parent or the platform.
    const uint set = font.resolveMask();
    if (set & QFont::FamiliesResolved)
        facts.append(QStringLiteral("families ") + font.families().join(QLatin1String(", ")));
    if (set & QFont::SizeResolved)
        facts.append(QStringLiteral("size %1").arg(font.pointSizeF()));
    if (set & QFont::WeightResolved)
        facts.append(QStringLiteral("weight ") + enumText(QFont::Weight(font.weight())));
    if (set & QFont::StyleResolved)
        facts.append(QStringLiteral("style ") + enumText(font.style()));
    if (set & QFont::UnderlineResolved)
        facts.append(QStringLiteral("underline %1").arg(font.underline() ? "true" : "false"));
    return facts.isEmpty() ? QStringLiteral("as inherited") : facts.join(QLatin1String(", "));
}

QString sizePolicyText(const QSizePolicy& policy) {
    QString text = enumText(policy.horizontalPolicy()) + QLatin1Char('/') + enumText(policy.verticalPolicy());
    // Stretch, control type and height for width are added when they differ from their defaults,
    // so a plain policy stays as short as "Preferred/Fixed".
    if (policy.horizontalStretch() != 0 || policy.verticalStretch() != 0)
        text +=
            QStringLiteral(", stretch %1/%2").arg(policy.horizontalStretch()).arg(policy.verticalStretch());
    if (policy.controlType() != QSizePolicy::DefaultType)
        text += QLatin1String(", control ") +
                QString::fromLatin1(
                    QMetaEnum::fromType<QSizePolicy::ControlTypes>().valueToKeys(int(policy.controlType())));
    if (policy.hasHeightForWidth())
        text += QLatin1String(", height for width");
    return text;
}

// Gives a value as text on a single line. `property` is null where there is no meta-property to go
// with the value: for dynamic properties, a combo item's data and a widget's geometry.
QString valueText(const QVariant& value, const QMetaProperty* property) {
    // Enums come first because the capture has turned them into ints: by its type alone the value
    // would be written as a number. Flags can hold several keys, a plain enum one.
    if (property != nullptr && property->isEnumType()) {
        const QMetaEnum meta = property->enumerator();
        return QString::fromLatin1(meta.isFlag() ? meta.valueToKeys(value.toInt())
                                                 : QByteArray(meta.valueToKey(value.toInt())));
    }
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1String(", "));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QSize:
        return sizeText(value.toSize());
    case QMetaType::QPoint:
        return QStringLiteral("%1,%2").arg(value.toPoint().x()).arg(value.toPoint().y());
    // Position, then size: "10,20 300x200".
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return QStringLiteral("%1,%2 ").arg(rect.x()).arg(rect.y()) + sizeText(rect.size());
    }
    case QMetaType::QSizePolicy:
        return sizePolicyText(value.value<QSizePolicy>());
    case QMetaType::QFont:
        return fontText(value.value<QFont>());
    case QMetaType::QIcon:
        return iconText(value.value<QIcon>());
    case QMetaType::QPixmap:
        return imageDigest(value.value<QPixmap>().toImage());
    case QMetaType::QImage:
        return imageDigest(value.value<QImage>());
    default:
        break;
    }
    // Reached by types without a case above, such as numbers. The cases have to be tested before
    // this, because some of their types convert to a string too: a font would then give its full
    // description, including what the platform chose.
    if (value.canConvert<QString>())
        return value.toString();
    // A value of a kind without a text: that it is set is what the description can say.
    return QStringLiteral("set (%1)").arg(QString::fromLatin1(value.metaType().name()));
}

// Describes one tree once: the lines, numbers and classes gather in its members and are not
// cleared between calls. It holds references to the widget and the options, so both have to
// outlive it.
class Describer {
public:
    Describer(QWidget& top, const DescriptionOptions& options) : top_(top), options_(options) {}

    QStringList describe() {
        shape_ = shapeOf(top_);
        children_.resize(shape_.nodes.size());
        // Node 0 has no parent, and its -1 would be an index far out of range. Going up through
        // the numbers keeps the children in the order they were captured.
        for (size_t node = 1; node < shape_.nodes.size(); ++node)
            children_[size_t(shape_.nodes[node].parent)].push_back(int(node));
        // Numbering has to be finished before anything is written, because a layout names its
        // widgets before their own descriptions follow.
        numberUnnamed(0);
        describeWidget(0, 0);
        // Comes last, as describeWidget() collects the class names it needs.
        describeClasses();
        return lines_;
    }

private:
    bool leftOut(const QByteArray& property) const {
        return std::find(options_.leftOutProperties.begin(), options_.leftOutProperties.end(), property) !=
               options_.leftOutProperties.end();
    }

    // One matching name anywhere in the chain is enough, so a class derived from one that is
    // described apart is apart too. The top is exempt, or asking for the description of such a
    // widget itself would give little more than its header.
    bool apart(int node) const {
        if (node == 0)
            return false;
        for (const QByteArray& name : shape_.nodes[size_t(node)].ownClasses)
            if (std::find(options_.describedApart.begin(), options_.describedApart.end(), name) !=
                options_.describedApart.end())
                return true;
        return false;
    }

    // Unnamed widgets are numbered in the order they are described, so that what changes inside a widget
    // described apart renumbers nothing here.
    void numberUnnamed(int node) {
        // The right side of an assignment is evaluated before the left one since C++17, so the
        // size is taken before the new entry is added: the first unnamed widget gets 1, the second
        // 2.
        if (shape_.nodes[size_t(node)].objectName.isEmpty())
            unnamedNumbers_[node] = int(unnamedNumbers_.size()) + 1;
        // A widget described apart gets a number itself, but its children do not, as
        // describeWidget() does not go into them either.
        if (!apart(node))
            for (const int child : children_[size_t(node)])
                numberUnnamed(child);
    }

    QString nameOf(int node) const {
        const QString& name = shape_.nodes[size_t(node)].objectName;
        // at() throws for an unnamed widget without a number. numberUnnamed() walks the tree by
        // the same rule as describeWidget(), so the widgets described here have one.
        return name.isEmpty() ? QStringLiteral("#%1").arg(unnamedNumbers_.at(node)) : name;
    }

    void add(int depth, const QString& line) { lines_.append(indent(depth) + line); }

    // `kind` has to be the meta-object the properties were captured through, since their indexes
    // count in it.
    void describeProperties(int depth, const std::vector<ShapeProperty>& properties,
                            const QMetaObject& kind) {
        for (const ShapeProperty& property : properties) {
            if (leftOut(property.name))
                continue;
            // For a dynamic property, with index -1, this is an invalid property; it is not passed
            // on below.
            const QMetaProperty meta = kind.property(property.metaIndex);
            add(depth, QString::fromLatin1(property.name) + QLatin1String(": ") +
                           valueText(property.value, property.metaIndex >= 0 ? &meta : nullptr));
        }
    }

    // Writes the header, then the widget's facts one level deeper, then its layout, then its
    // children.
    void describeWidget(int node, int depth) {
        const WidgetShape& widget = shape_.nodes[size_t(node)];
        const WidgetKind& kind = widgetKinds()[size_t(widget.kind)];
        QString header = QString::fromLatin1(kind.className) + QLatin1Char(' ') + nameOf(node);
        // The own classes follow the name, most derived first: a QFrame named "x" of class A : B
        // gives "QFrame x (A : B)".
        if (!widget.ownClasses.empty()) {
            QStringList own;
            for (const QByteArray& name : widget.ownClasses)
                own.append(QString::fromLatin1(name));
            header += QLatin1String(" (") + own.join(QLatin1String(" : ")) + QLatin1Char(')');
        }
        const bool describedApart = apart(node);
        add(depth,
            header + (describedApart ? QLatin1String(", its insides described apart") : QLatin1String("")));
        // The classes of a widget described apart are not noted, so they get no section at the end
        // unless a widget described in full here has them too.
        if (!describedApart)
            for (const QByteArray& name : widget.ownClasses)
                ownClasses_.insert(name);
        const int inside = depth + 1;
        // The capture drops the top's position, so just its size says anything.
        if (widget.geometry)
            add(inside, node == 0 ? QLatin1String("size: ") + sizeText(widget.geometry->size())
                                  : QLatin1String("geometry: ") + valueText(*widget.geometry, nullptr));
        if (widget.explicitlyHidden)
            add(inside, QStringLiteral("hidden"));
        if (widget.explicitlyDisabled)
            add(inside, QStringLiteral("disabled"));
        if (widget.hasFocus)
            add(inside, QStringLiteral("focus"));
        describeProperties(inside, widget.properties, *kind.metaObject);
        // Items are numbered from 0, as in the combo box. An icon or data that is not set adds
        // nothing to the line.
        for (size_t item = 0; item < widget.comboItems.size(); ++item) {
            const ComboItemShape& combo = widget.comboItems[item];
            QString line = QStringLiteral("item %1: ").arg(item) + quoted(combo.text);
            if (!combo.icon.isNull())
                line += QLatin1String(", icon ") + iconText(combo.icon);
            if (combo.data.isValid())
                line += QLatin1String(", data ") + valueText(combo.data, nullptr);
            add(inside, line);
        }
        // These facts are written under the page, because the capture keeps them with the page and
        // not with the tab widget.
        if (widget.tab)
            add(inside, QLatin1String("tab: ") + quoted(widget.tab->title) + QLatin1String(", icon ") +
                            iconText(widget.tab->icon) + QLatin1String(", tip ") +
                            quoted(widget.tab->toolTip) +
                            (widget.tab->enabled ? QLatin1String("") : QLatin1String(", disabled")));
        if (!widget.splitterSizes.empty())
            add(inside, QLatin1String("splitter sizes: ") + numbers(widget.splitterSizes));
        if (!widget.hiddenParagraphs.empty())
            add(inside, QLatin1String("hidden paragraphs: ") + numbers(widget.hiddenParagraphs));
        // What was written so far still counts for a widget described apart: its name, size, state
        // and properties. Its layout and children are skipped.
        if (describedApart)
            return;
        // The place is empty because a widget's own layout is not an item of another layout.
        if (widget.layout >= 0)
            describeLayout(widget.layout, inside, QString());
        // Children stand directly below the widget and not below its layout, which refers to them
        // by name. Widgets outside any layout are thus described in the same way.
        for (const int child : children_[size_t(node)])
            describeWidget(child, inside);
    }

    static QString numbers(const std::vector<int>& values) {
        QStringList texts;
        for (const int value : values)
            texts.append(QString::number(value));
        return texts.join(QLatin1String(", "));
    }

    static QString layoutClass(const LayoutShape& layout) {
        switch (layout.kind) {
        case LayoutShape::Kind::Grid:
            return QStringLiteral("QGridLayout");
        case LayoutShape::Kind::Form:
            return QStringLiteral("QFormLayout");
        case LayoutShape::Kind::Stacked:
            return QStringLiteral("QStackedLayout");
        case LayoutShape::Kind::Box:
            break;
        }
        // Boxes are named by their direction, not by their class: a QBoxLayout running from left
        // to right is written as a QHBoxLayout.
        switch (QBoxLayout::Direction(layout.direction)) {
        case QBoxLayout::LeftToRight:
            return QStringLiteral("QHBoxLayout");
        case QBoxLayout::TopToBottom:
            return QStringLiteral("QVBoxLayout");
        case QBoxLayout::RightToLeft:
            return QStringLiteral("QBoxLayout RightToLeft");
        case QBoxLayout::BottomToTop:
            break;
        }
        return QStringLiteral("QBoxLayout BottomToTop");
    }

    // Rows and columns of a grid whose stretch or minimum is not 0, as "row 3 stretch 1".
    void describeGridLines(int depth, const char* line, const char* fact, const std::vector<int>& values) {
        for (size_t index = 0; index < values.size(); ++index)
            if (values[index] != 0)
                add(depth, QStringLiteral("%1 %2 %3: %4").arg(line).arg(index).arg(fact).arg(values[index]));
    }

    // Where an item sits, in the terms of its layout. It is put in front of the item's line.
    QString placeOf(const LayoutShape& layout, const LayoutItemShape& item) const {
        QString place;
        switch (layout.kind) {
        case LayoutShape::Kind::Grid:
            // Row and column, then the rows and columns it spans: "at 0,1 1x2" is the first row,
            // second column, two columns wide.
            place = QStringLiteral("at %1,%2 %3x%4")
                        .arg(item.row)
                        .arg(item.column)
                        .arg(item.rowSpan)
                        .arg(item.columnSpan);
            break;
        case LayoutShape::Kind::Form:
            // The capture keeps the item's role in `column`. Clamping keeps the index within the
            // three role names.
            place = QStringLiteral("row %1 ").arg(item.row) +
                    QLatin1String(kFormRoles[std::clamp(item.column, 0, 2)]);
            break;
        case LayoutShape::Kind::Box:
            place = QStringLiteral("item");
            if (item.stretch != 0)
                place += QStringLiteral(" stretch %1").arg(item.stretch);
            break;
        case LayoutShape::Kind::Stacked:
            place = QStringLiteral("item");
            break;
        }
        if (item.alignment)
            place += QLatin1String(" aligned ") + alignmentText(item.alignment);
        return place;
    }

    // Writes a layout and its items, calling itself for nested layouts. `place` is the position in
    // the outer layout and empty for a widget's own layout.
    void describeLayout(int index, int depth, const QString& place) {
        const LayoutShape& layout = shape_.layouts[size_t(index)];
        // A nested row gives, for example, "item stretch 1: layout QHBoxLayout buttons". Trimming
        // takes away the space left behind when the layout has no name.
        add(depth, (place.isEmpty() ? QString() : place + QLatin1String(": ")) + QLatin1String("layout ") +
                       (layoutClass(layout) + QLatin1Char(' ') + layout.objectName).trimmed());
        const int inside = depth + 1;
        const QMargins& margins = layout.margins;
        add(inside, QStringLiteral("margins: %1, %2, %3, %4")
                        .arg(margins.left())
                        .arg(margins.top())
                        .arg(margins.right())
                        .arg(margins.bottom()));
        // A box has its one spacing in the horizontal field, where the capture put it. A stacked
        // layout gets no spacing line.
        if (layout.kind == LayoutShape::Kind::Grid || layout.kind == LayoutShape::Kind::Form)
            add(inside,
                QStringLiteral("spacing: %1, %2").arg(layout.horizontalSpacing).arg(layout.verticalSpacing));
        else if (layout.kind == LayoutShape::Kind::Box)
            add(inside, QStringLiteral("spacing: %1").arg(layout.horizontalSpacing));
        if (layout.sizeConstraint != QLayout::SetDefaultConstraint)
            add(inside,
                QLatin1String("sizeConstraint: ") + enumText(QLayout::SizeConstraint(layout.sizeConstraint)));
        if (layout.alignment)
            add(inside, QLatin1String("alignment: ") + alignmentText(layout.alignment));
        // The capture indexed these properties through the same meta-object, which is what makes
        // the indexes match.
        describeProperties(inside, layout.properties, layoutMetaObject(layout.kind));
        describeGridLines(inside, "row", "stretch", layout.rowStretches);
        describeGridLines(inside, "row", "minimum height", layout.rowMinimumHeights);
        describeGridLines(inside, "column", "stretch", layout.columnStretches);
        describeGridLines(inside, "column", "minimum width", layout.columnMinimumWidths);
        for (const LayoutItemShape& item : layout.items) {
            const QString itemPlace = placeOf(layout, item);
            // A widget is just named, as it gets its own description among the children. A nested
            // layout is described in full at this point, because it appears nowhere else.
            switch (item.kind) {
            case LayoutItemShape::Kind::Widget:
                add(inside, itemPlace + QLatin1String(": ") + nameOf(item.target));
                break;
            case LayoutItemShape::Kind::Layout:
                describeLayout(item.target, inside, itemPlace);
                break;
            case LayoutItemShape::Kind::Spacer:
                add(inside, itemPlace + QLatin1String(": spacer ") + sizeText(item.spacerSize) +
                                QLatin1Char(' ') + enumText(item.spacerHorizontal) + QLatin1Char('/') +
                                enumText(item.spacerVertical));
                break;
            }
        }
    }

    // The signals and slots each own class adds, in declaration order, classes in the order they first
    // appear in the tree.
    void describeClasses() {
        // The shape holds the names of the classes but no meta-objects with their methods, so
        // these are looked up again in the live widgets.
        std::vector<const QMetaObject*> classes;
        QList<QWidget*> widgets = top_.findChildren<QWidget*>();
        // findChildren() goes through all levels below the top but does not include the top
        // itself.
        widgets.prepend(&top_);
        for (const QWidget* widget : widgets)
            for (const QMetaObject* meta = widget->metaObject(); meta != nullptr; meta = meta->superClass())
                if (ownClasses_.contains(meta->className()) &&
                    std::find(classes.begin(), classes.end(), meta) == classes.end())
                    classes.push_back(meta);
        // The number of the first node that has the class. A class no node has gets the node count
        // and so sorts behind the others.
        const auto firstUse = [this](const QMetaObject* meta) {
            for (size_t node = 0; node < shape_.nodes.size(); ++node)
                for (const QByteArray& name : shape_.nodes[node].ownClasses)
                    if (name == meta->className())
                        return node;
            return shape_.nodes.size();
        };
        // Classes first used by the same node compare as equal, and the stable sort leaves them as
        // they were found: climbing from a widget of class A : B meets A before B.
        std::stable_sort(classes.begin(), classes.end(), [&](const QMetaObject* a, const QMetaObject* b) {
            return firstUse(a) < firstUse(b);
        });
        for (const QMetaObject* meta : classes) {
            // The base class exists, because an own class is one found below a listed Qt class.
            add(0, QLatin1String("class ") + QString::fromLatin1(meta->className()) + QLatin1String(" : ") +
                       QString::fromLatin1(meta->superClass()->className()));
            // methodOffset() is the index of the first method the class declares itself; those
            // before it are inherited.
            for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
                const QMetaMethod method = meta->method(index);
                const char* type = method.methodType() == QMetaMethod::Signal ? "signal "
                                   : method.methodType() == QMetaMethod::Slot ? "slot "
                                                                              : "method ";
                add(1, QLatin1String(type) + QString::fromLatin1(method.methodSignature()));
            }
        }
    }

    QWidget& top_;
    const DescriptionOptions& options_;
    WidgetTreeShape shape_;
    // The child nodes of each node, by node number; the shape itself stores just the parent.
    std::vector<std::vector<int>> children_;
    // Node number to the number written as "#1", "#2" and so on. Named widgets have no entry.
    std::map<int, int> unnamedNumbers_;
    // Names of the classes to list at the end, filled while the widgets are written.
    std::set<QByteArray> ownClasses_;
    QStringList lines_;
};

qsizetype indentOf(const QString& line) {
    qsizetype spaces = 0;
    while (spaces < line.size() && line.at(spaces) == QLatin1Char(' '))
        ++spaces;
    return spaces;
}

// The lines that hold line `at` of `lines`, outermost first: "QFrame IPage > QSpinBox widthSpin".
QString enclosing(const QStringList& lines, qsizetype at) {
    QStringList path;
    // `at` may lie one past the last line, when the expected text ends before the actual one. The
    // depth is then 0 and the path stays empty.
    qsizetype depth = at < lines.size() ? indentOf(lines.at(at)) : 0;
    for (qsizetype line = std::min(at, lines.size()) - 1; line >= 0 && depth > 0; --line)
        if (const qsizetype spaces = indentOf(lines.at(line)); spaces < depth) {
            // The next line indented less is the next holder, and from there the search goes on
            // with its depth. From a line at 8 spaces it passes other lines at 8, takes the
            // nearest at 4 and then the nearest at 0, where it stops.
            path.prepend(lines.at(line).trimmed());
            depth = spaces;
        }
    return path.join(QLatin1String(" > "));
}

} // namespace

QStringList describeWidgetTree(QWidget& top, const DescriptionOptions& options) {
    return Describer(top, options).describe();
}

QString describeDifference(const QStringList& expected, const QStringList& actual) {
    // The longest common subsequence of lines, from the ends, so that the walk below goes forward.
    const qsizetype rows = expected.size(), columns = actual.size();
    // common[r][c] is the length of the longest common subsequence of expected from line r on and
    // actual from line c on. The extra row and column stay 0 for an exhausted side, so r + 1 and c
    // + 1 are in range. The table grows with the product of the lengths: two texts of 1000 lines
    // take about 4 MB.
    std::vector<std::vector<int>> common(size_t(rows + 1), std::vector<int>(size_t(columns + 1), 0));
    for (qsizetype row = rows - 1; row >= 0; --row)
        for (qsizetype column = columns - 1; column >= 0; --column)
            common[size_t(row)][size_t(column)] = expected.at(row) == actual.at(column)
                                                      ? common[size_t(row + 1)][size_t(column + 1)] + 1
                                                      : std::max(common[size_t(row + 1)][size_t(column)],
                                                                 common[size_t(row)][size_t(column + 1)]);
    QStringList out;
    qsizetype row = 0, column = 0;
    // Runs of equal lines are passed over silently; the first unequal pair opens a block. Taking
    // an equal pair at once cannot make the common subsequence shorter.
    while (row < rows || column < columns) {
        if (row < rows && column < columns && expected.at(row) == actual.at(column)) {
            ++row;
            ++column;
            continue;
        }
        // Written before the loop below moves on, so it gives the place where the block begins,
        // counted from 1. The enclosing widgets are taken from the expected text.
        out.append(QStringLiteral("@@ expected line %1, actual line %2, in %3")
                       .arg(row + 1)
                       .arg(column + 1)
                       .arg(enclosing(expected, row)));
        // Goes on to the next equal pair or to the end of both texts, so a block holds changed
        // lines only.
        while (row < rows || column < columns) {
            if (row < rows && column < columns && expected.at(row) == actual.at(column))
                break;
            // The side is dropped whose loss leaves the longer common rest, and a tie drops the
            // expected line. For A, B against A, C both rests are 0, so "-B" comes before "+C".
            // The range tests stand first: when one side is used up, the lines left on the other
            // are taken without reading past the end.
            if (column >= columns || (row < rows && common[size_t(row + 1)][size_t(column)] >=
                                                        common[size_t(row)][size_t(column + 1)]))
                out.append(QLatin1Char('-') + expected.at(row++));
            else
                out.append(QLatin1Char('+') + actual.at(column++));
        }
    }
    // Two equal texts leave no blocks and give an empty string.
    return out.join(QLatin1Char('\n'));
}
