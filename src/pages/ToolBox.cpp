#include "pages/ToolBox.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

ToolBox::ToolBox(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), scrollArea_(new QScrollArea(this)), content_(new QFrame(this)),
      grid_(new QGridLayout(content_)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(content_);
    outer->addWidget(scrollArea_);
    grid_->setAlignment(Qt::AlignTop);
}

void ToolBox::addItem(QWidget* page, const QString& title, const QString& collapsedIcon,
                      const QString& expandedIcon) {
    const int row = grid_->rowCount();
    auto* button = new QToolButton(content_);
    button->setCheckable(true);
    button->setChecked(true);
    QIcon icon;
    icon.addPixmap(QPixmap(collapsedIcon), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(expandedIcon), QIcon::Normal, QIcon::On);
    button->setIcon(icon);

    auto* label = new QLabel(title, content_);
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);

    grid_->addWidget(button, row, 0, 1, 1);
    grid_->addWidget(label, row, 1, 1, 1);
    grid_->addWidget(page, row + 1, 0, 1, 2);
    connect(button, &QToolButton::toggled, page, &QWidget::setVisible);
}
