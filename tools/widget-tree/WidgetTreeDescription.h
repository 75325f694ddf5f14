/* SPDX-License-Identifier: MIT */
#pragma once
// A widget tree as readable text, one fact a line, for a description kept beside the code and compared
// line by line: every widget's kind, own classes and name, the properties its code set, its list items,
// its layout with each item's place, and the signals and slots of the program's own classes in order.

#include <QByteArray>
#include <QStringList>

#include <vector>

class QWidget;

struct DescriptionOptions {
    // Properties left out wherever they are set (facts that live elsewhere and are checked apart).
    std::vector<QByteArray> leftOutProperties;
    // Widgets of these own classes below the top are shown with their properties, but their layouts and
    // children are left out (each has a description of its own).
    std::vector<QByteArray> describedApart;
};

QStringList describeWidgetTree(QWidget& top, const DescriptionOptions& options = {});

// The lines of `actual` that differ from `expected`, as a short diff: each run of changes with the line
// numbers in both and the widget block it falls in ("-" expected, "+" actual); empty when they are equal.
QString describeDifference(const QStringList& expected, const QStringList& actual);
