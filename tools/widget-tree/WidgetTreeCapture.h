/* SPDX-License-Identifier: MIT */
#pragma once
// Capturing a live widget tree as its shape.

#include "WidgetTreeShape.h"

class QWidget;

// The shape of `top`'s widget tree. What a Qt widget makes for itself (children named "qt_...", the inner
// editors, views, bars and stacks of spin boxes, combo boxes, scroll areas and tab widgets) is left out:
// a rebuilt tree's widgets of the same kinds make their own.
WidgetTreeShape shapeOf(QWidget& top);
