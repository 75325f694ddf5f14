// SPDX-License-Identifier: MIT
#include "pages/ToolBox.h"

#include "pages/WheelGuard.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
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
    // No Tab stop of its own: it scrolls to each field the Tab key reaches.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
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
    button->setFocusPolicy(Qt::StrongFocus);
    label->installEventFilter(this);
    new WheelGuard(page, scrollArea_->verticalScrollBar());
    sections_.append({button, label, page});

    // The pages end in expanding spacers; the row below the last section takes the spare height instead,
    // so every section keeps its own height and collapsing one moves the others up.
    grid_->removeItem(spareSpace_);
    grid_->setRowStretch(spareRow_, 0);
    spareRow_ = row + 2;
    grid_->addItem(spareSpace_, spareRow_, 0, 1, 2);
    grid_->setRowStretch(spareRow_, 1);
}

bool ToolBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (const Section& section : sections_)
        if (section.title == watched && section.button->isEnabled())
            section.button->toggle();
    return false;
}

namespace {

// A field the Tab key stops at; the inner editor of a spin or combo box is reached through its box.
bool takesTabFocus(const QWidget* widget) {
    if ((widget->focusPolicy() & Qt::TabFocus) == 0)
        return false;
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (WheelGuard::isValueWidget(parent))
            return false;
    return true;
}

// The page's fields in the order they were made, which the forms keep to the order of their rows.
QList<QWidget*> fieldsInReadingOrder(QWidget* page) {
    QList<QWidget*> fields;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (takesTabFocus(widget))
            fields.append(widget);
    return fields;
}

} // namespace

QList<QWidget*> ToolBox::focusOrder() const {
    QList<QWidget*> order;
    for (const Section& section : sections_) {
        order.append(section.button);
        order.append(fieldsInReadingOrder(section.page));
    }
    return order;
}
