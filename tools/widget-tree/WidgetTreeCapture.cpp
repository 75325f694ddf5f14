// SPDX-License-Identifier: MIT
#include "WidgetTreeCapture.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QMetaProperty>
#include <QPixmap>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>

namespace {

// Handled apart from the other properties: the object name and the hand-placed geometry by their own
// fields, enabling by explicit disabling, font and palette only where the program set them, and a
// widget's own style sheet never (the floor carries the skin's whole sheet on its top instead).
// A text edit's html carries its markdown with the formats, a combo box's current index its current text.
constexpr std::array kPropertiesApart{"objectName", "geometry",   "enabled",  "font",
                                      "palette",    "styleSheet", "markdown", "currentText"};
// A layout's margins, spacings and size constraint are always written out as the values in effect.
constexpr std::array kLayoutPropertiesApart{"objectName",     "spacing",           "contentsMargins",
                                            "sizeConstraint", "horizontalSpacing", "verticalSpacing"};

template <size_t Count>
bool isAmong(const char* name, const std::array<const char*, Count>& names) {
    // The texts are compared, not the pointers: a name from a meta-object and a literal here have
    // different addresses even when they spell the same.
    for (const char* entry : names)
        if (std::strcmp(entry, name) == 0)
            return true;
    return false;
}

// The row of the nearest listed class, found by climbing from the widget's own meta-object. The
// climb decides, not the row order: a QTextBrowser meets its own row before it gets to
// QTextEdit's. A class that is not listed takes the row of its closest listed ancestor.
int kindOf(const QWidget& widget) {
    const std::vector<WidgetKind>& kinds = widgetKinds();
    for (const QMetaObject* meta = widget.metaObject(); meta != nullptr; meta = meta->superClass())
        for (size_t kind = 1; kind < kinds.size(); ++kind)
            if (kinds[kind].metaObject == meta)
                return int(kind);
    return 0;
}

// Icons and pictures have no equality; a null one is what a new widget holds.
bool sameValue(const QVariant& value, const QVariant& fresh) {
    // A cache key tells whether two icons share the same data. Two null icons both have key 0 and
    // are the same; two icons loaded separately from one picture have different keys and count as
    // different.
    if (value.metaType() == QMetaType::fromType<QIcon>())
        return value.value<QIcon>().cacheKey() == fresh.value<QIcon>().cacheKey();
    if (value.metaType() == QMetaType::fromType<QPixmap>())
        return value.value<QPixmap>().cacheKey() == fresh.value<QPixmap>().cacheKey();
    // Without an equality there is no telling whether the value was changed, so it counts as
    // unchanged and the property stays out of the shape.
    if (!value.metaType().isEqualityComparable())
        return true;
    return value == fresh;
}

// The properties a form would set: stored, writable, designable, of a type a file can hold, and not
// the same as in `fresh`, a new object of the same Qt class (read through that class's meta-object).
template <size_t Count>
std::vector<ShapeProperty> differingProperties(const QObject& object, const QObject& fresh,
                                               const QMetaObject& kind,
                                               const std::array<const char*, Count>& apart) {
    std::vector<ShapeProperty> properties;
    // The count includes inherited properties. As it is taken from the Qt class and not from the
    // object, properties declared by a program's own class are not visited, and an index means the
    // same property in both objects.
    for (int index = 0; index < kind.propertyCount(); ++index) {
        const QMetaProperty property = kind.property(index);
        if (!property.isStored() || !property.isWritable() || !property.isDesignable() ||
            isAmong(property.name(), apart) || !property.metaType().hasRegisteredDataStreamOperators())
            continue;
        QVariant value = property.read(&object);
        if (sameValue(value, property.read(&fresh)))
            continue;
        // Converted after the comparison, which needs both values in their enum type. As a plain
        // int the value no longer depends on that type, and its key can be found again through the
        // property's index.
        if (property.isEnumType())
            value.convert(QMetaType::fromType<int>());
        properties.push_back({property.name(), std::move(value), index});
    }
    // Dynamic properties belong to the object and not to its class, so there is nothing in `fresh`
    // to compare them with. Index -1 marks them as having no entry in the meta-object. Names
    // starting with "_q_" are Qt's own.
    for (const QByteArray& name : object.dynamicPropertyNames()) {
        QVariant value = object.property(name.constData());
        if (!name.startsWith("_q_") && value.metaType().hasRegisteredDataStreamOperators())
            properties.push_back({name, std::move(value), -1});
    }
    return properties;
}

// Fills a shape in two passes. collect() gives the widgets their numbers; describeAll() then fills
// in the layouts and the nodes, which refer to widgets by those numbers and so need them complete.
class Capture {
public:
    explicit Capture(WidgetTreeShape& shape) : shape_(shape) {}

    void collect(QWidget& widget, int parent) {
        // The node is kept by number and not by reference, since the recursive calls below append
        // to the same vector and may move its elements. A parent gets its number before its
        // children, so node 0 is the top.
        const int self = int(shape_.nodes.size());
        shape_.nodes.push_back({});
        shape_.nodes.back().kind = kindOf(widget);
        shape_.nodes.back().parent = parent;
        widgets_.push_back(&widget);
        index_[&widget] = self;
        for (QWidget* child : childrenOf(widget, widgetKinds()[size_t(shape_.nodes[size_t(self)].kind)]))
            collect(*child, self);
    }

    // Needs at least one collected widget, as the focus is asked of the first one.
    void describeAll() {
        // Only a widget of plain children has a layout of the program's: a stacked widget's is its own.
        for (size_t node = 0; node < widgets_.size(); ++node)
            if (QLayout* layout = widgets_[node]->layout();
                layout != nullptr &&
                widgetKinds()[size_t(shape_.nodes[node].kind)].contents == WidgetContents::Children)
                shape_.nodes[node].layout = describeLayout(*layout);
        // The layouts have to be done before this loop: describeLayout() notes which widgets a
        // layout places, and describe() reads that to decide whether a geometry was set by hand.
        for (size_t node = 0; node < widgets_.size(); ++node)
            describe(*widgets_[node], shape_.nodes[node]);
        // focusWidget() also answers in a window that is not active. A focus widget that was not
        // collected has no node to mark and is passed over.
        if (QWidget* focus = widgets_.front()->focusWidget(); focus != nullptr && index_.contains(focus))
            shape_.nodes[size_t(index_[focus])].hasFocus = true;
    }

private:
    // The child widgets that belong in the shape, in the order they are to be numbered. How they
    // are found depends on the kind, because some Qt containers keep the program's widgets inside
    // widgets of their own.
    static std::vector<QWidget*> childrenOf(QWidget& widget, const WidgetKind& kind) {
        std::vector<QWidget*> children;
        switch (kind.contents) {
        // A child that is a window, such as a dialog, is not shown inside its parent and is left
        // out. children() follows the stacking order, so the numbering keeps which sibling lies
        // above which.
        case WidgetContents::Children:
            for (QObject* child : widget.children())
                if (auto* childWidget = qobject_cast<QWidget*>(child);
                    childWidget != nullptr && !childWidget->isWindow() &&
                    !childWidget->objectName().startsWith(QLatin1String("qt_")))
                    children.push_back(childWidget);
            break;
        case WidgetContents::Opaque:
            break;
        // Asked by index and not through children(): a tab widget's pages are children of its
        // inner stack, and the order of the pages can differ from the order of the child list.
        case WidgetContents::Pages:
            if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
                for (int page = 0; page < tabs->count(); ++page)
                    children.push_back(tabs->widget(page));
            else if (auto* stack = qobject_cast<QStackedWidget*>(&widget))
                for (int page = 0; page < stack->count(); ++page)
                    children.push_back(stack->widget(page));
            else if (auto* splitter = qobject_cast<QSplitter*>(&widget))
                for (int page = 0; page < splitter->count(); ++page)
                    children.push_back(splitter->widget(page));
            break;
        // The static cast holds because just the QScrollArea row has these contents, and kindOf()
        // gives that row to scroll areas and classes derived from them. An area without a content
        // widget has no children here.
        case WidgetContents::ScrollWidget:
            if (QWidget* content = static_cast<QScrollArea&>(widget).widget())
                children.push_back(content);
            break;
        }
        return children;
    }

    // A new, untouched widget of the kind, whose property values serve as the defaults. It is made
    // at the first request and reused for later widgets of that kind.
    const QObject& fresh(const WidgetKind& kind) {
        std::unique_ptr<QObject>& object = freshObjects_[kind.metaObject];
        if (!object)
            object.reset(kind.make());
        return *object;
    }

    const QObject& freshLayout(LayoutShape::Kind kind) {
        // Shares the map with fresh(). The keys cannot clash, as no layout has the meta-object of
        // a widget class.
        std::unique_ptr<QObject>& object = freshObjects_[&layoutMetaObject(kind)];
        if (!object) {
            switch (kind) {
            case LayoutShape::Kind::Grid:
                object = std::make_unique<QGridLayout>();
                break;
            case LayoutShape::Kind::Form:
                object = std::make_unique<QFormLayout>();
                break;
            case LayoutShape::Kind::Stacked:
                object = std::make_unique<QStackedLayout>();
                break;
            // A vertical box stands for horizontal ones as well: properties are read through
            // QBoxLayout's meta-object, and the direction, which is not among them, is recorded on
            // its own.
            case LayoutShape::Kind::Box:
                object = std::make_unique<QVBoxLayout>();
                break;
            }
        }
        return *object;
    }

    // Fills in a node whose kind and parent collect() has already set.
    void describe(QWidget& widget, WidgetShape& node) {
        const WidgetKind& kind = widgetKinds()[size_t(node.kind)];
        node.objectName = widget.objectName();
        // Collects the classes below the Qt class, most derived first: a widget of class A : B :
        // QFrame gives {"A", "B"}, a plain QFrame nothing. The loop ends because kindOf() found
        // this meta-object on the same chain, or fell back to QWidget, which ends up on every
        // widget's chain.
        for (const QMetaObject* meta = widget.metaObject(); meta != kind.metaObject;
             meta = meta->superClass())
            node.ownClasses.emplace_back(meta->className());
        node.ownClass = ownClassOf(node.ownClasses, kind);
        node.properties = differingProperties(widget, fresh(kind), *kind.metaObject, kPropertiesApart);
        // HTML has no invisible paragraphs; they are kept by number.
        if (auto* edit = qobject_cast<QTextEdit*>(&widget))
            for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
                if (!block.isVisible())
                    node.hiddenParagraphs.push_back(block.blockNumber());
        // The attribute is set by setFont() on the widget itself, so a font merely inherited from
        // the parent is not recorded.
        if (widget.testAttribute(Qt::WA_SetFont))
            node.properties.push_back({"font", widget.font(), kind.metaObject->indexOfProperty("font")});
        if (widget.testAttribute(Qt::WA_SetPalette))
            node.properties.push_back(
                {"palette", widget.palette(), kind.metaObject->indexOfProperty("palette")});
        // isHidden() is also true of a widget that was created and not yet shown. The second
        // attribute tells that show or hide was really asked for.
        node.explicitlyHidden = widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
        // This is set when the widget itself was disabled. isEnabled() would also be false for a
        // widget that is just inside a disabled parent.
        node.explicitlyDisabled = widget.testAttribute(Qt::WA_ForceDisabled);

        if (auto* combo = qobject_cast<QComboBox*>(&widget))
            for (int item = 0; item < combo->count(); ++item)
                node.comboItems.push_back(
                    {combo->itemText(item), combo->itemIcon(item), combo->itemData(item)});
        // What a tab shows is kept with its page. The page is looked up in the tab widget because
        // a node does not hold its position there.
        if (node.parent >= 0)
            if (auto* tabs = qobject_cast<QTabWidget*>(widgets_[size_t(node.parent)])) {
                const int page = tabs->indexOf(&widget);
                node.tab = TabShape{tabs->tabText(page), tabs->tabIcon(page), tabs->tabToolTip(page),
                                    tabs->isTabEnabled(page)};
            }
        // A splitter that has never been laid out has no sizes of its own yet.
        if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
            // One positive size is enough to keep the whole list, with the zeros of collapsed
            // parts: 0, 200 is recorded and 0, 0 is not.
            const QList<int> sizes = splitter->sizes();
            if (std::any_of(sizes.begin(), sizes.end(), [](int size) { return size > 0; }))
                node.splitterSizes.assign(sizes.begin(), sizes.end());
        }

        // A geometry set by a layout, or by a parent that arranges its own pages, follows from
        // that parent. It has to be told apart here because layouts call setGeometry() too, which
        // sets the same attributes as a call by the program.
        const bool placedByParent =
            node.parent >= 0 && (managed_.contains(&widget) ||
                                 widgetKinds()[size_t(shape_.nodes[size_t(node.parent)].kind)].contents !=
                                     WidgetContents::Children);
        // The top keeps its size but not its place on the screen: 400x300 at 50,80 becomes 0,0
        // 400x300.
        if (node.parent < 0 && widget.testAttribute(Qt::WA_Resized))
            node.geometry = QRect(QPoint(), widget.size());
        else if (node.parent >= 0 && !placedByParent &&
                 (widget.testAttribute(Qt::WA_Resized) || widget.testAttribute(Qt::WA_Moved)))
            node.geometry = widget.geometry();
    }

    // Adds the layout and those nested in it to the shape and returns its number. It also marks
    // the widgets it meets as managed.
    int describeLayout(QLayout& layout) {
        const int self = int(shape_.layouts.size());
        // The slot is taken before any nested layout is described, so an outer layout has a lower
        // number than its inner ones. The facts are gathered in a local object because the
        // recursion can move the vector's elements.
        shape_.layouts.emplace_back();
        LayoutShape out;
        auto* const grid = qobject_cast<QGridLayout*>(&layout);
        auto* const form = qobject_cast<QFormLayout*>(&layout);
        auto* const box = qobject_cast<QBoxLayout*>(&layout);
        if (grid != nullptr) {
            out.kind = LayoutShape::Kind::Grid;
            out.horizontalSpacing = grid->horizontalSpacing();
            out.verticalSpacing = grid->verticalSpacing();
            // The lists are indexed by row and by column, so lines with a stretch or minimum of 0
            // are kept to hold the positions.
            for (int row = 0; row < grid->rowCount(); ++row) {
                out.rowStretches.push_back(grid->rowStretch(row));
                out.rowMinimumHeights.push_back(grid->rowMinimumHeight(row));
            }
            for (int column = 0; column < grid->columnCount(); ++column) {
                out.columnStretches.push_back(grid->columnStretch(column));
                out.columnMinimumWidths.push_back(grid->columnMinimumWidth(column));
            }
        } else if (form != nullptr) {
            out.kind = LayoutShape::Kind::Form;
            out.horizontalSpacing = form->horizontalSpacing();
            out.verticalSpacing = form->verticalSpacing();
        } else if (qobject_cast<QStackedLayout*>(&layout) != nullptr) {
            out.kind = LayoutShape::Kind::Stacked;
        } else {
            // A layout of some other class ends up here as well and is recorded as a box running
            // from top to bottom.
            out.direction = box != nullptr ? int(box->direction()) : int(QBoxLayout::TopToBottom);
            // A box has a single spacing, which is kept in the horizontal field whatever its
            // direction.
            out.horizontalSpacing = layout.spacing();
        }
        out.objectName = layout.objectName();
        out.margins = layout.contentsMargins();
        out.sizeConstraint = int(layout.sizeConstraint());
        out.alignment = layout.alignment();
        out.properties = differingProperties(layout, freshLayout(out.kind), layoutMetaObject(out.kind),
                                             kLayoutPropertiesApart);

        for (int index = 0; index < layout.count(); ++index) {
            QLayoutItem* const item = layout.itemAt(index);
            LayoutItemShape entry;
            if (QWidget* widget = item->widget()) {
                // A widget that was not collected has no number to refer to, so its item is left
                // out.
                const auto found = index_.find(widget);
                if (found == index_.end())
                    continue;
                entry.kind = LayoutItemShape::Kind::Widget;
                entry.target = found->second;
                managed_.insert(widget);
            } else if (QLayout* nested = item->layout()) {
                entry.kind = LayoutItemShape::Kind::Layout;
                // The nested layout's own widgets are marked as managed in this call too.
                entry.target = describeLayout(*nested);
            } else if (QSpacerItem* spacer = item->spacerItem()) {
                entry.kind = LayoutItemShape::Kind::Spacer;
                entry.spacerSize = spacer->sizeHint();
                entry.spacerHorizontal = spacer->sizePolicy().horizontalPolicy();
                entry.spacerVertical = spacer->sizePolicy().verticalPolicy();
            } else {
                continue;
            }
            entry.alignment = item->alignment();
            // The position is asked with the layout's own index. It can be larger than the entry's
            // place in out.items, since items skipped above still count in the layout.
            if (grid != nullptr) {
                grid->getItemPosition(index, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
            } else if (form != nullptr) {
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                form->getItemPosition(index, &entry.row, &role);
                // The role takes the place of a column: 0 for the label, 1 for the field, 2 for an
                // item spanning both.
                entry.column = int(role);
            } else if (box != nullptr) {
                entry.stretch = box->stretch(index);
            }
            out.items.push_back(entry);
        }
        shape_.layouts[size_t(self)] = std::move(out);
        return self;
    }

    WidgetTreeShape& shape_;
    // The live widget of each node: widgets_[n] belongs to shape_.nodes[n].
    std::vector<QWidget*> widgets_;
    // The way back from a widget to its node number, for the focus and for layout items.
    std::map<const QWidget*, int> index_;
    // Widgets placed by a layout; filled by describeLayout() and read by describe().
    std::set<const QWidget*> managed_;
    // Default widgets and layouts by their Qt class, owned here and destroyed with the capture.
    std::map<const QMetaObject*, std::unique_ptr<QObject>> freshObjects_;
};

} // namespace

WidgetTreeShape shapeOf(QWidget& top) {
    WidgetTreeShape shape;
    // The capture writes into `shape` through a reference, so the shape is declared first and
    // outlives it. The top has no parent node, which -1 stands for.
    Capture capture(shape);
    capture.collect(top, -1);
    capture.describeAll();
    return shape;
}
