/* SPDX-License-Identifier: MIT */
#pragma once
// An independent peer for building the dialog: a plain Qt dialog written apart from the module and from the
// floor (no captured shape, no names, sheets or contents taken from the dialog), with as many widgets of
// each kind as the dialog has, laid out as a settings form: two tabs of scrolled, collapsible sections of
// labelled fields over a message box and a row of buttons.

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

// How many widgets of each Qt class the plain form builds, the top included.
const std::vector<std::pair<const char*, int>>& plainFormWidgetCounts();

std::unique_ptr<QWidget> buildPlainForm();
