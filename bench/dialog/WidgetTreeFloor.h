/* SPDX-License-Identifier: MIT */
#pragma once
// The floor for building the dialog: a plain Qt program's widget tree with the dialog's widgets and look
// (the same classes' nearest Qt kinds, names, properties, contents and layouts) and the skin's whole style
// sheet on its top, but none of the dialog's own work (record, states, signals, check, translations).

#include "WidgetTreeCapture.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// A shape in a file, so that a program without the dialog can build the same tree. A file that is not a
// whole, consistent shape reads as nothing.
bool writeShape(const WidgetTreeShape& shape, const QString& path);
std::optional<WidgetTreeShape> readShape(const QString& path);

// Builds the plain widget tree of `shape` the way generated form code would, sets the shape's style sheet
// on its top, and returns the top.
std::unique_ptr<QWidget> buildFloorTree(const WidgetTreeShape& shape);
