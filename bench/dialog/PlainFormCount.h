/* SPDX-License-Identifier: MIT */
#pragma once
// Whether the independent plain form has as many widgets of each kind as the dialog's floor.

#include "WidgetTreeShape.h"

// Prints the floor's and the plain form's widget counts and every kind where they differ.
void printPlainFormCount(const WidgetTreeShape& floor);
