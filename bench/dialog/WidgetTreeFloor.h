#pragma once
// The floor for building the dialog: the same widgets, of the same kinds, in the same tree, with the same
// style sheet, but none of the dialog's own work (record, states, check, texts).

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

struct WidgetTreeShape {
    struct Node {
        int kind = 0;    // index into the floor's table of widget kinds
        int parent = -1; // index of the parent node; -1 for the top
        bool laidOut = false;
    };
    std::vector<Node> nodes;
    QString styleSheet; // set on the top once the tree is built, as a dialog-wide sheet
};

// The shape of `top`'s widget tree. Widgets a Qt widget makes for itself (named "qt_...") are left out:
// the floor's widgets of the same kinds make their own.
WidgetTreeShape shapeOf(QWidget& top);

// A shape as text, so that a program without the dialog can build the same tree: one line per node
// ("kind parent laidOut"), then a line "--", then the style sheet.
bool writeShape(const WidgetTreeShape& shape, const QString& path);
std::optional<WidgetTreeShape> readShape(const QString& path);

// Builds a plain widget tree of `shape` and returns its top.
std::unique_ptr<QWidget> buildFloorTree(const WidgetTreeShape& shape);
