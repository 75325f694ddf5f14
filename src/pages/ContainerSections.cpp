// SPDX-License-Identifier: MIT
#include "pages/ContainerSections.h"

#include "pages/ToolBox.h"
#include "res_avc/ResourcePaths.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

namespace qv::pages {
namespace {

// The sections share the 400-pixel dialog with the tab frame, the container's margins and the vertical
// scroll bar; the style's default margins, nested up to three deep (page, group box, inner group box),
// would leave the widest check and radio texts no room.
constexpr int kPageMargin = 4;
constexpr int kGroupBoxMargin = 2;

void tightenMargins(QWidget* page) {
    if (QLayout* layout = page->layout())
        layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (QLayout* layout = box->layout())
            layout->setContentsMargins(kGroupBoxMargin, kGroupBoxMargin, kGroupBoxMargin, kGroupBoxMargin);
    }
}

} // namespace

ToolBox* stackSections(QWidget* container, QFrame* collectionFrame,
                       std::initializer_list<std::pair<QWidget*, QString>> sections) {
    auto* toolBox = new ToolBox(container);
    auto* layout = new QVBoxLayout(collectionFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBox);
    for (const auto& [page, title] : sections)
        toolBox->addItem(page, title, qv::res::kCollapsedIcon, qv::res::kExpandedIcon);

    // The pages take the normal weight first, so that the bold set on the ToolBox stops at them instead of
    // being carried into every widget of every page and taken out again.
    for (const auto& section : sections) {
        QFont normal = section.first->font();
        normal.setWeight(QFont::Normal);
        section.first->setFont(normal);
        tightenMargins(section.first);
    }
    QFont bold;
    bold.setWeight(QFont::Bold);
    toolBox->setFont(bold);
    return toolBox;
}

} // namespace qv::pages
