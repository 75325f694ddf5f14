// SPDX-License-Identifier: MIT
#include "pages/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool isTabSwitchingKey(const QKeyEvent& key) {
    // Tests the Ctrl bit alone, so Ctrl+Shift+Tab, which Qt reports as Key_Backtab, matches too.
    if ((key.modifiers() & Qt::ControlModifier) == 0)
        return false;
    switch (key.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

WheelGuard::WheelGuard(QWidget* page, QScrollBar* scroll) : QObject(page), scroll_(scroll) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!isValueWidget(widget))
            continue;
        // No focus from the wheel: a turn over the widget must not make it take the next turn.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
    }
}

bool WheelGuard::isValueWidget(const QObject* object) {
    // A scroll bar is also a QAbstractSlider and must stay out: if scroll_ were guarded, an
    // unfocused wheel turn would be sent back to it endlessly.
    return qobject_cast<const QComboBox*>(object) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(object) != nullptr ||
           (qobject_cast<const QAbstractSlider*>(object) != nullptr &&
            !qobject_cast<const QScrollBar*>(object));
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    // The cast holds because the constructor installs the filter on widgets only.
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Wheel && !widget->hasFocus()) {
        QCoreApplication::sendEvent(scroll_, event);
        return true;
    }
    if (event->type() == QEvent::KeyPress && isTabSwitchingKey(*static_cast<QKeyEvent*>(event))) {
        // Handed on to the widgets around, as a key the widget does not use.
        if (widget->parentWidget() != nullptr)
            QCoreApplication::sendEvent(widget->parentWidget(), event);
        return true;
    }
    return false;
}
