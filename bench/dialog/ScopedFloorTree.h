/* SPDX-License-Identifier: MIT */
#pragma once
// The floor's tree with a skin given the way the dialog gives it: each rule to the widgets it styles,
// instead of the whole sheet to the top (the cheapest plain program with the same look).

#include "WidgetTreeFloor.h"
#include "dialog/Skins.h"

#include <QWidget>

#include <memory>

// `unstyled` carries no sheet of its own; `sheet` is the skin's.
inline std::unique_ptr<QWidget> buildScopedFloorTree(const WidgetTreeShape& unstyled, const QString& sheet) {
    std::unique_ptr<QWidget> tree = buildFloorTree(unstyled);
    qv::dialog::applyScopedStyleSheet(*tree, sheet);
    return tree;
}
