#include "pages/ToolBox.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumnMargin = 4;

} // namespace

ToolBox::ToolBox(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), scrollArea_(new QScrollArea(this)), content_(new QFrame(this)),
      grid_(new QGridLayout(content_)),
      spareSpace_(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scrollArea_->setWidgetResizable(true);
    // The column scrolls only vertically and takes the viewport's width: each page's own sunken panel
    // frames it, so the scroll area draws no frame and the column no side margins of its own.
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidget(content_);
    outer->addWidget(scrollArea_);
    grid_->setAlignment(Qt::AlignTop);
    grid_->setContentsMargins(0, kColumnMargin, 0, kColumnMargin);
    grid_->addItem(spareSpace_, spareRow_, 0);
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

    // The pages end in expanding spacers; the row below the last section takes the spare height instead,
    // so every section keeps its own height and collapsing one moves the others up.
    grid_->removeItem(spareSpace_);
    grid_->setRowStretch(spareRow_, 0);
    spareRow_ = row + 2;
    grid_->addItem(spareSpace_, spareRow_, 0, 1, 2);
    grid_->setRowStretch(spareRow_, 1);
}
