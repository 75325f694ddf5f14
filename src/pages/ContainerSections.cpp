#include "pages/ContainerSections.h"

#include "pages/ToolBox.h"
#include "res_avc/ResourcePaths.h"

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
        toolBox->addItem(page, title, qv::res::kCollapsedIcon, qv::res::kExpandedIcon);

    QFont bold;
    bold.setWeight(QFont::Bold);
    toolBox->setFont(bold);
    for (const auto& section : sections) {
        QFont normal = section.first->font();
        normal.setWeight(QFont::Normal);
        section.first->setFont(normal);
    }
    return toolBox;
}

} // namespace qv::pages
