// SPDX-License-Identifier: MIT
#include "PlainFormCount.h"

#include "PlainForm.h"

#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <cstdio>
#include <map>
#include <string>

namespace {

using KindCounts = std::map<std::string, int>;

// What a Qt widget makes for itself: children named "qt_...", scroll bars (the form makes none) and a tab
// bar's scroll buttons; the editors, views and stacks inside have classes the form does not use.
bool madeByQt(const QWidget& widget) {
    return widget.objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar*>(&widget) ||
           qobject_cast<const QTabBar*>(widget.parentWidget());
}

// The form's own widgets by their exact class.
KindCounts builtCounts(QWidget& top) {
    KindCounts counts{{top.metaObject()->className(), 1}};
    for (const QWidget* widget : top.findChildren<QWidget*>())
        if (!madeByQt(*widget))
            ++counts[widget->metaObject()->className()];
    return counts;
}

int total(const KindCounts& counts) {
    int sum = 0;
    for (const auto& [kind, count] : counts)
        sum += count;
    return sum;
}

int countOf(const KindCounts& counts, const std::string& kind) {
    const auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

// "QLabel 53 (floor 54)" for every kind whose counts differ from the reference's.
std::string differences(const KindCounts& floor, const char* reference, const KindCounts& form) {
    KindCounts kinds = floor;
    kinds.insert(form.begin(), form.end());
    std::string text;
    for (const auto& [kind, unused] : kinds)
        if (countOf(form, kind) != countOf(floor, kind))
            text += " " + kind + " " + std::to_string(countOf(form, kind)) + " (" + reference + " " +
                    std::to_string(countOf(floor, kind)) + ")";
    return text;
}

} // namespace

void printPlainFormCount(const WidgetTreeShape& floor) {
    KindCounts floorCounts;
    for (const WidgetShape& node : floor.nodes)
        ++floorCounts[widgetKinds()[size_t(node.kind)].className];
    KindCounts declared;
    for (const auto& [kind, count] : plainFormWidgetCounts())
        declared[kind] = count;
    const std::unique_ptr<QWidget> form = buildPlainForm();
    // What the form says it builds must be what it builds.
    const std::string built = differences(declared, "declared", builtCounts(*form));
    const std::string differing = differences(floorCounts, "floor", declared) + built;
    std::printf("plain form: %d widgets against the floor's %d, %s\n", total(declared), total(floorCounts),
                differing.empty() ? "the same kinds, as many of each" : ("differing:" + differing).c_str());
    std::fflush(stdout);
}
