// SPDX-License-Identifier: MIT
#include "WidgetTreeShape.h"

#include "NamedClasses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Keeps the table of Qt widget classes the tree code recognises, and the meta-objects that go with
// a shape's layouts and own classes. A widget's kind is an index into this table, so a row
// supplies what later steps need: the class name, the meta-object to read properties through,
// factories for a plain and a named widget, and how its insides are reached. The two functions
// after the table do the same for layouts and for chains of classes a program derives from a Qt
// class.
template <typename Widget>
QWidget* make() {
    return new Widget;
}

template <typename Widget>
QWidget* makeNamed(const QMetaObject* ownClass) {
    return new NamedWidget<Widget>(ownClass);
}

template <typename Widget>
WidgetKind kind(WidgetContents contents = WidgetContents::Children) {
    return {Widget::staticMetaObject.className(), &Widget::staticMetaObject, make<Widget>, makeNamed<Widget>,
            contents};
}

} // namespace

const std::vector<WidgetKind>& widgetKinds() {
    // Row numbers are stored in shapes as a widget's kind. QWidget has to stay first: kindOf
    // starts its search at row 1 and returns 0 when nothing matches. The order of the other rows
    // does not affect that search.
    static const std::vector<WidgetKind> kinds{
        kind<QWidget>(), // the fallback, row 0
        kind<QDialog>(),
        kind<QFrame>(),
        kind<QLabel>(),
        kind<QGroupBox>(),
        kind<QCheckBox>(WidgetContents::Opaque),
        kind<QRadioButton>(WidgetContents::Opaque),
        kind<QPushButton>(WidgetContents::Opaque),
        kind<QToolButton>(WidgetContents::Opaque),
        kind<QComboBox>(WidgetContents::Opaque),
        kind<QSpinBox>(WidgetContents::Opaque),
        kind<QDoubleSpinBox>(WidgetContents::Opaque),
        kind<QSlider>(WidgetContents::Opaque),
        kind<QProgressBar>(WidgetContents::Opaque),
        kind<QLineEdit>(WidgetContents::Opaque),
        kind<QTextEdit>(WidgetContents::Opaque),
        kind<QTextBrowser>(WidgetContents::Opaque),
        kind<QPlainTextEdit>(WidgetContents::Opaque),
        kind<QScrollArea>(WidgetContents::ScrollWidget),
        kind<QTabWidget>(WidgetContents::Pages),
        kind<QStackedWidget>(WidgetContents::Pages),
        kind<QSplitter>(WidgetContents::Pages),
    };
    return kinds;
}

const QMetaObject& layoutMetaObject(LayoutShape::Kind kind) {
    switch (kind) {
    case LayoutShape::Kind::Grid:
        return QGridLayout::staticMetaObject;
    case LayoutShape::Kind::Form:
        return QFormLayout::staticMetaObject;
    case LayoutShape::Kind::Stacked:
        return QStackedLayout::staticMetaObject;
    // Horizontal and vertical boxes share QBoxLayout's meta-object; what tells them apart is the
    // shape's direction.
    case LayoutShape::Kind::Box:
        break;
    }
    return QBoxLayout::staticMetaObject;
}

const QMetaObject* ownClassOf(const std::vector<QByteArray>& ownClasses, const WidgetKind& kind) {
    const QMetaObject* meta = nullptr;
    // The names run from the most derived class to the base, so the chain is built from the back:
    // for {"A", "B"} over QFrame, B is made on QFrame first and then A on B. With no names the
    // result is null.
    for (auto name = ownClasses.rbegin(); name != ownClasses.rend(); ++name)
        meta = namedClass(*name, meta != nullptr ? meta : kind.metaObject);
    return meta;
}
