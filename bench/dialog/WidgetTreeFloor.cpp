#include "WidgetTreeFloor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cstring>

namespace {

struct WidgetKind {
    const char* className;
    QWidget* (*make)();
};

template <typename Widget>
QWidget* make() {
    return new Widget;
}

// Most derived first, so a class finds its own row before a base class's.
const std::array kKinds{
    WidgetKind{"QWidget", make<QWidget>}, // fallback, row 0
    WidgetKind{"QDialog", make<QDialog>},
    WidgetKind{"QCheckBox", make<QCheckBox>},
    WidgetKind{"QRadioButton", make<QRadioButton>},
    WidgetKind{"QPushButton", make<QPushButton>},
    WidgetKind{"QToolButton", make<QToolButton>},
    WidgetKind{"QComboBox", make<QComboBox>},
    WidgetKind{"QDoubleSpinBox", make<QDoubleSpinBox>},
    WidgetKind{"QSpinBox", make<QSpinBox>},
    WidgetKind{"QSlider", make<QSlider>},
    WidgetKind{"QLineEdit", make<QLineEdit>},
    WidgetKind{"QTextEdit", make<QTextEdit>},
    WidgetKind{"QScrollArea", make<QScrollArea>},
    WidgetKind{"QLabel", make<QLabel>},
    WidgetKind{"QGroupBox", make<QGroupBox>},
    WidgetKind{"QTabWidget", make<QTabWidget>},
    WidgetKind{"QSplitter", make<QSplitter>},
    WidgetKind{"QFrame", make<QFrame>},
};

int kindOf(const QWidget& widget) {
    for (const QMetaObject* meta = widget.metaObject(); meta != nullptr; meta = meta->superClass())
        for (size_t kind = 1; kind < kKinds.size(); ++kind)
            if (std::strcmp(meta->className(), kKinds[kind].className) == 0)
                return int(kind);
    return 0;
}

void collect(QWidget& widget, int parent, WidgetTreeShape& shape) {
    int self = parent;
    if (!widget.objectName().startsWith(QLatin1String("qt_"))) {
        shape.nodes.push_back({kindOf(widget), parent, widget.layout() != nullptr});
        self = int(shape.nodes.size()) - 1;
    }
    for (QObject* child : widget.children())
        if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
            collect(*childWidget, self, shape);
}

void attach(QWidget* child, QWidget* parent, bool parentLaidOut) {
    if (auto* tabs = qobject_cast<QTabWidget*>(parent))
        tabs->addTab(child, QString());
    else if (auto* splitter = qobject_cast<QSplitter*>(parent))
        splitter->addWidget(child);
    else if (auto* area = qobject_cast<QScrollArea*>(parent))
        area->setWidget(child);
    else if (parentLaidOut)
        parent->layout()->addWidget(child);
    else
        child->setParent(parent);
}

} // namespace

WidgetTreeShape shapeOf(QWidget& top) {
    WidgetTreeShape shape;
    collect(top, -1, shape);
    return shape;
}

bool writeShape(const WidgetTreeShape& shape, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    for (const auto& node : shape.nodes)
        out << node.kind << ' ' << node.parent << ' ' << int(node.laidOut) << '\n';
    out << "--\n" << shape.styleSheet;
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError;
}

std::optional<WidgetTreeShape> readShape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QTextStream in(&file);
    WidgetTreeShape shape;
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line == QLatin1String("--")) {
            shape.styleSheet = in.readAll();
            return shape;
        }
        const QStringList fields = line.split(QLatin1Char(' '));
        bool kindRead = false, parentRead = false;
        WidgetTreeShape::Node node;
        node.kind = fields.value(0).toInt(&kindRead);
        node.parent = fields.value(1).toInt(&parentRead);
        node.laidOut = fields.value(2) == QLatin1String("1");
        const bool parentKnown = node.parent >= -1 && node.parent < int(shape.nodes.size());
        if (fields.size() != 3 || !kindRead || !parentRead || node.kind < 0 ||
            node.kind >= int(kKinds.size()) || !parentKnown)
            return std::nullopt;
        shape.nodes.push_back(node);
    }
    return std::nullopt;
}

std::unique_ptr<QWidget> buildFloorTree(const WidgetTreeShape& shape) {
    std::vector<QWidget*> built;
    built.reserve(shape.nodes.size());
    for (const auto& node : shape.nodes) {
        QWidget* const widget = kKinds[size_t(node.kind)].make();
        if (node.laidOut && !qobject_cast<QSplitter*>(widget) && !qobject_cast<QTabWidget*>(widget))
            new QVBoxLayout(widget);
        if (node.parent >= 0)
            attach(widget, built[size_t(node.parent)], shape.nodes[size_t(node.parent)].laidOut);
        built.push_back(widget);
    }
    std::unique_ptr<QWidget> top(built.front());
    top->setStyleSheet(shape.styleSheet);
    return top;
}
