// SPDX-License-Identifier: MIT
#include "WidgetTreeFloor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QMetaProperty>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Rebuilds a Qt widget tree from a flat description whose nodes and layouts refer to each other by
// index. buildFloorTree runs a FloorBuilder, which recurses from node 0 and records each widget in
// built_ under its node index. Layouts, pages and focus then look widgets up there, so a widget's
// children must be built before its layout and pages. The style sheet is set last, on the finished
// tree.
void setProperties(QObject& object, const QMetaObject& kind, const std::vector<ShapeProperty>& properties) {
    for (const ShapeProperty& property : properties) {
        if (property.metaIndex >= 0)
            kind.property(property.metaIndex).write(&object, property.value);
        else
            object.setProperty(property.name.constData(), property.value);
    }
}

void hideParagraphs(QTextDocument& document, const std::vector<int>& numbers) {
    for (const int number : numbers)
        document.findBlockByNumber(number).setVisible(false);
    // Changing a block's visibility does not lay the text out again; marking the whole document
    // dirty does.
    document.markContentsDirty(0, document.characterCount());
}

// The caller owns the spacer until a layout takes it.
QSpacerItem* makeSpacer(const LayoutItemShape& item) {
    return new QSpacerItem(item.spacerSize.width(), item.spacerSize.height(), item.spacerHorizontal,
                           item.spacerVertical);
}

// Meant for a single build() call: built_ holds plain pointers into the tree, which belongs to the
// caller once build() returns.
class FloorBuilder {
public:
    explicit FloorBuilder(const WidgetTreeShape& shape)
        : shape_(shape), built_(shape.nodes.size()), children_(shape.nodes.size()) {
        // Node 0 is the top and has no parent to be listed under. Children keep node order: if
        // nodes 1 and 3 name parent 0, its list is {1, 3}. That order also becomes the order of
        // tabs and pages.
        for (size_t node = 1; node < shape.nodes.size(); ++node)
            children_[size_t(shape.nodes[node].parent)].push_back(int(node));
    }

    std::unique_ptr<QWidget> build() {
        if (shape_.nodes.empty())
            return nullptr;
        std::unique_ptr<QWidget> top(buildWidget(0, nullptr));
        // Focus waits until the widgets are joined to their parents, since an unshown window
        // remembers its focus widget through that chain. If several nodes are flagged, the last
        // one wins.
        for (size_t node = 0; node < shape_.nodes.size(); ++node)
            if (shape_.nodes[node].hasFocus)
                built_[node]->setFocus();
        top->setStyleSheet(shape_.styleSheet);
        return top;
    }

private:
    // Top down, as generated form code does: the widget, then its children, its layout and pages, then
    // its own properties (after its items and pages, so that a current index finds them).
    QWidget* buildWidget(int index, QWidget* parent) {
        const WidgetShape& node = shape_.nodes[size_t(index)];
        const WidgetKind& kind = widgetKinds()[size_t(node.kind)];
        QWidget* const widget = node.ownClass != nullptr ? kind.makeNamed(node.ownClass) : kind.make();
        // Recorded at once, so that the layouts and pages of the widgets above can find it by
        // index.
        built_[size_t(index)] = widget;
        if (parent != nullptr)
            widget->setParent(parent);
        widget->setObjectName(node.objectName);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (const ComboItemShape& item : node.comboItems)
                combo->addItem(item.icon, item.text, item.data);

        // Only kinds with Children contents become the parent here. Pages stay parentless until
        // addPages hands them to the container, which puts them in its own inner widgets.
        for (const int child : children_[size_t(index)])
            buildWidget(child, kind.contents == WidgetContents::Children ? widget : nullptr);
        if (node.layout >= 0)
            buildLayout(node.layout, widget);
        addPages(*widget, index);

        setProperties(*widget, *kind.metaObject, node.properties);
        // Sizes go to the panes by position, so they are set after addPages has added them.
        if (auto* splitter = qobject_cast<QSplitter*>(widget); splitter && !node.splitterSizes.empty())
            splitter->setSizes(QList<int>(node.splitterSizes.begin(), node.splitterSizes.end()));
        // Paragraphs are found by block number, so text set through the properties must already be
        // in place.
        if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && !node.hiddenParagraphs.empty())
            hideParagraphs(*edit->document(), node.hiddenParagraphs);
        // Without a parent, only the size is applied: the top has no recorded position to keep,
        // and a page is placed by its container.
        if (node.geometry)
            parent == nullptr ? widget->resize(node.geometry->size()) : widget->setGeometry(*node.geometry);
        // Qt disables descendants along with their parent, so just the widgets flagged themselves
        // are touched.
        if (node.explicitlyDisabled)
            widget->setEnabled(false);
        if (node.explicitlyHidden)
            widget->hide();
        return widget;
    }

    // Does nothing for widgets that are none of these four containers; their children got a parent
    // in buildWidget.
    void addPages(QWidget& widget, int index) {
        for (const int child : children_[size_t(index)]) {
            QWidget* const page = built_[size_t(child)];
            if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
                // A child without tab data still becomes a tab, with TabShape's defaults.
                const TabShape tab = shape_.nodes[size_t(child)].tab.value_or(TabShape{});
                const int added = tabs->addTab(page, tab.icon, tab.title);
                if (!tab.toolTip.isEmpty())
                    tabs->setTabToolTip(added, tab.toolTip);
                if (!tab.enabled)
                    tabs->setTabEnabled(added, false);
            } else if (auto* stack = qobject_cast<QStackedWidget*>(&widget)) {
                stack->addWidget(page);
            } else if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
                splitter->addWidget(page);
            } else if (auto* area = qobject_cast<QScrollArea*>(&widget)) {
                // setWidget deletes the widget it replaces, so a scroll area should have one child
                // node; a second would leave a dangling pointer in built_.
                area->setWidget(page);
            }
        }
    }

    // With an owner, the layout installs itself on that widget. Nested layouts pass null, and
    // addItem must then give the result to the outer layout or delete it.
    QLayout* buildLayout(int index, QWidget* owner) {
        const LayoutShape& shape = shape_.layouts[size_t(index)];
        QLayout* layout = nullptr;
        switch (shape.kind) {
        case LayoutShape::Kind::Box:
            layout = makeBox(QBoxLayout::Direction(shape.direction), owner);
            layout->setSpacing(shape.horizontalSpacing);
            break;
        case LayoutShape::Kind::Grid:
            layout = makeSpacedBothWays<QGridLayout>(shape, owner);
            break;
        case LayoutShape::Kind::Form:
            layout = makeSpacedBothWays<QFormLayout>(shape, owner);
            break;
        case LayoutShape::Kind::Stacked:
            layout = new QStackedLayout(owner);
            break;
        }
        layout->setObjectName(shape.objectName);
        layout->setContentsMargins(shape.margins);
        layout->setSizeConstraint(QLayout::SizeConstraint(shape.sizeConstraint));
        if (shape.alignment)
            layout->setAlignment(shape.alignment);
        for (const LayoutItemShape& item : shape.items)
            addItem(*layout, shape.kind, item);
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            setRowsAndColumns(*grid, shape);
        // Written after the items, so that a property such as a current index can refer to them.
        setProperties(*layout, layoutMetaObject(shape.kind), shape.properties);
        return layout;
    }

    template <typename Layout>
    static Layout* makeSpacedBothWays(const LayoutShape& shape, QWidget* owner) {
        auto* layout = new Layout(owner);
        layout->setHorizontalSpacing(shape.horizontalSpacing);
        layout->setVerticalSpacing(shape.verticalSpacing);
        return layout;
    }

    // The two common directions get their own subclasses, so the layout's class is QVBoxLayout or
    // QHBoxLayout; reversed directions stay a plain QBoxLayout.
    static QBoxLayout* makeBox(QBoxLayout::Direction direction, QWidget* owner) {
        if (direction == QBoxLayout::TopToBottom)
            return owner != nullptr ? new QVBoxLayout(owner) : new QVBoxLayout;
        if (direction == QBoxLayout::LeftToRight)
            return owner != nullptr ? new QHBoxLayout(owner) : new QHBoxLayout;
        return new QBoxLayout(direction, owner);
    }

    // Zero is Qt's default and is skipped: stretches {0, 2, 0} lead to one call, for row 1. The
    // minimum sizes are read with the stretches' index, so each pair of lists must have the same
    // length.
    static void setRowsAndColumns(QGridLayout& grid, const LayoutShape& shape) {
        for (size_t row = 0; row < shape.rowStretches.size(); ++row) {
            if (shape.rowStretches[row] != 0)
                grid.setRowStretch(int(row), shape.rowStretches[row]);
            if (shape.rowMinimumHeights[row] != 0)
                grid.setRowMinimumHeight(int(row), shape.rowMinimumHeights[row]);
        }
        for (size_t column = 0; column < shape.columnStretches.size(); ++column) {
            if (shape.columnStretches[column] != 0)
                grid.setColumnStretch(int(column), shape.columnStretches[column]);
            if (shape.columnMinimumWidths[column] != 0)
                grid.setColumnMinimumWidth(int(column), shape.columnMinimumWidths[column]);
        }
    }

    // One of widget, nested and spacer is non-null, according to the item's kind. A widget target
    // must already be in built_, which holds for descendants of the layout's owner.
    void addItem(QLayout& layout, LayoutShape::Kind kind, const LayoutItemShape& item) {
        QWidget* const widget =
            item.kind == LayoutItemShape::Kind::Widget ? built_[size_t(item.target)] : nullptr;
        QLayout* const nested =
            item.kind == LayoutItemShape::Kind::Layout ? buildLayout(item.target, nullptr) : nullptr;
        QSpacerItem* const spacer = item.kind == LayoutItemShape::Kind::Spacer ? makeSpacer(item) : nullptr;
        if (spacer != nullptr && item.alignment)
            spacer->setAlignment(item.alignment);
        switch (kind) {
        case LayoutShape::Kind::Box: {
            auto& box = static_cast<QBoxLayout&>(layout);
            if (widget != nullptr)
                box.addWidget(widget, item.stretch, item.alignment);
            else if (nested != nullptr)
                box.addLayout(nested, item.stretch);
            else {
                box.addItem(spacer);
                // addItem takes no stretch, so it is set afterwards on the item just appended, the
                // last one.
                box.setStretch(box.count() - 1, item.stretch);
            }
            break;
        }
        case LayoutShape::Kind::Grid: {
            // A nested layout is added with its own alignment, because addLayout would otherwise
            // overwrite what buildLayout set.
            auto& grid = static_cast<QGridLayout&>(layout);
            if (widget != nullptr)
                grid.addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan, item.alignment);
            else if (nested != nullptr)
                grid.addLayout(nested, item.row, item.column, item.rowSpan, item.columnSpan,
                               nested->alignment());
            else
                grid.addItem(spacer, item.row, item.column, item.rowSpan, item.columnSpan, item.alignment);
            break;
        }
        case LayoutShape::Kind::Form: {
            auto& form = static_cast<QFormLayout&>(layout);
            // For forms, the column holds the item role: 0 is the label, 1 the field and 2 a row
            // spanning both.
            const auto role = QFormLayout::ItemRole(item.column);
            if (widget != nullptr) {
                form.setWidget(item.row, role, widget);
                if (item.alignment)
                    form.setAlignment(widget, item.alignment);
            } else if (nested != nullptr) {
                form.setLayout(item.row, role, nested);
            } else {
                form.setItem(item.row, role, spacer);
            }
            break;
        }
        case LayoutShape::Kind::Stacked:
            if (widget != nullptr)
                layout.addWidget(widget);
            delete nested; // a stacked layout holds widgets only
            // Nothing else would own the spacer here; deleting null is harmless for the other
            // kinds.
            delete spacer;
            break;
        }
    }

    // A reference, so the shape must outlive the builder.
    const WidgetTreeShape& shape_;
    std::vector<QWidget*> built_;
    std::vector<std::vector<int>> children_;
};

} // namespace

// Returns null for a shape without nodes.
std::unique_ptr<QWidget> buildFloorTree(const WidgetTreeShape& shape) {
    return FloorBuilder(shape).build();
}
