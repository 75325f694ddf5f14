/* SPDX-License-Identifier: MIT */
#pragma once
// What a plain Qt program needs to rebuild a widget tree that looks like another one: each widget's nearest
// Qt class, object name, the properties that differ from a new widget of that class, the contents that are
// no property (list items, tab pages, a splitter's sizes, a scroll area's widget), explicit hiding and
// disabling, and every layout with its items in order and where they sit.

#include <QByteArray>
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QSizePolicy>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QLayout;
class QWidget;
struct QMetaObject;

// What a widget kind holds besides its layout and its plain children.
enum class WidgetContents : quint8 {
    Children,     // plain children and the widget's layout
    Opaque,       // nothing the program put there: every child is the widget's own (editors, views, bars)
    Pages,        // pages added through the widget (tab widget, stacked widget, splitter)
    ScrollWidget, // one widget shown through the viewport
};

struct WidgetKind {
    const char* className;
    const QMetaObject* metaObject;
    QWidget* (*make)();
    QWidget* (*makeNamed)(const QMetaObject* ownClass); // under a class name of the program's own
    WidgetContents contents;
};

// The Qt widget classes a tree can be rebuilt of; row 0 is QWidget, which every widget falls back to.
const std::vector<WidgetKind>& widgetKinds();

struct ShapeProperty {
    QByteArray name;
    QVariant value;     // enumerations as int, so that any program can read them back
    int metaIndex = -1; // in the kind's meta-object, found once; -1 for a dynamic property
};

struct LayoutItemShape {
    enum class Kind : quint8 { Widget, Layout, Spacer };
    Kind kind = Kind::Widget;
    int target = -1; // node index (Widget) or layout index (Layout)
    QSize spacerSize;
    QSizePolicy::Policy spacerHorizontal = QSizePolicy::Minimum;
    QSizePolicy::Policy spacerVertical = QSizePolicy::Minimum;
    // Grid: row, column and spans; form: row and role (in `column`); box: the stretch factor.
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int stretch = 0;
    Qt::Alignment alignment;
};

struct LayoutShape {
    enum class Kind : quint8 { Box, Grid, Form, Stacked };
    Kind kind = Kind::Box;
    int direction = 0; // QBoxLayout::Direction
    QString objectName;
    QMargins margins;
    int horizontalSpacing = -1; // a box layout's spacing
    int verticalSpacing = -1;
    int sizeConstraint = 0;
    Qt::Alignment alignment; // the layout's own, also its alignment as an item of another layout
    std::vector<ShapeProperty> properties; // the class's own ones that differ from a new layout
    std::vector<LayoutItemShape> items;
    // Grid only, one entry per row and per column.
    std::vector<int> rowStretches, columnStretches, rowMinimumHeights, columnMinimumWidths;
};

struct ComboItemShape {
    QString text;
    QIcon icon;
    QVariant data;
};

// A page's place in a tab widget.
struct TabShape {
    QString title;
    QIcon icon;
    QString toolTip;
    bool enabled = true;
};

struct WidgetShape {
    int kind = 0;    // index into widgetKinds()
    int parent = -1; // index of the parent node; -1 for the top
    // The names of the program's own classes between the widget's class and its Qt kind, most derived
    // first, and the meta-object made of them (found once, when the shape is made or read).
    std::vector<QByteArray> ownClasses;
    const QMetaObject* ownClass = nullptr;
    QString objectName;
    std::vector<ShapeProperty> properties; // stored ones first, in meta-object order, then dynamic ones
    bool explicitlyHidden = false;
    bool explicitlyDisabled = false;
    bool hasFocus = false;         // the widget the window gives focus to
    int layout = -1;               // index into the layouts; -1 without one
    std::optional<QRect> geometry; // widgets placed by hand; the top's size
    std::vector<ComboItemShape> comboItems;
    std::optional<TabShape> tab; // when the parent is a tab widget
    std::vector<int> splitterSizes;
    std::vector<int> hiddenParagraphs; // a text edit's paragraphs set invisible, by number
};

// The meta-object for `ownClasses` above a widget of `kind`; null without own classes.
const QMetaObject* ownClassOf(const std::vector<QByteArray>& ownClasses, const WidgetKind& kind);

// The Qt layout class whose properties a layout shape of `kind` holds.
const QMetaObject& layoutMetaObject(LayoutShape::Kind kind);

struct WidgetTreeShape {
    std::vector<WidgetShape> nodes; // parents before their children
    std::vector<LayoutShape> layouts;
    QString styleSheet; // set on the top once the tree is built, as a dialog-wide sheet
};
