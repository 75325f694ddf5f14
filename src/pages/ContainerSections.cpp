#include "pages/ContainerSections.h"

#include "pages/ToolBox.h"

#include <QFont>
#include <QFrame>
#include <QVBoxLayout>

namespace qv::pages {

ToolBox* stackSections(QWidget* container, QFrame* collectionFrame,
                       std::initializer_list<std::pair<QWidget*, QString>> sections) {
    auto* toolBox = new ToolBox(container);
    auto* layout = new QVBoxLayout(collectionFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBox);
    for (const auto& [page, title] : sections)
        toolBox->addItem(page, title, kCollapsedIcon, kExpandedIcon);

    // The pages take the normal weight first, so that the bold set on the ToolBox stops at them instead of
    // being carried into every widget of every page and taken out again.
    for (const auto& section : sections) {
        QFont normal = section.first->font();
        normal.setWeight(QFont::Normal);
        section.first->setFont(normal);
    }
    QFont bold;
    bold.setWeight(QFont::Bold);
    toolBox->setFont(bold);
    return toolBox;
}

} // namespace qv::pages
