/* SPDX-License-Identifier: MIT */
#pragma once
// The sheets the dialog's scoping gives the floor's widgets, in a file, so that the screenshot's plain
// program sets the same sheets without the dialog's code.

#include "WidgetTreeShape.h"

#include <QString>

// Builds the floor of `unstyled` (whose own sheet is ignored), scopes `sheet` over it and writes every
// widget's sheet by its place: -1 the top, otherwise its index among the top's descendants in
// findChildren's order, counted before any sheet is set (a combo box builds its list when a sheet reaches
// it).
bool writeScopedSheets(WidgetTreeShape unstyled, const QString& sheet, const QString& path);
