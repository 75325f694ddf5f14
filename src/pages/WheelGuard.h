/* SPDX-License-Identifier: MIT */
#pragma once
// Keeps the value widgets of a scrolled column from changing under the user's hand: a combo box, spin box
// or slider takes the wheel only while it has the keyboard focus (otherwise the wheel scrolls the column),
// and the keys that switch tabs elsewhere (Ctrl with Page Up, Page Down or Tab) never change its value.

#include <QObject>

class QScrollBar;
class QWidget;

class WheelGuard : public QObject {
    Q_OBJECT
public:
    // Guards the value widgets under `page`; an unfocused widget's wheel turns go to `scroll`.
    WheelGuard(QWidget* page, QScrollBar* scroll);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True for the widgets whose value the wheel and the paging keys change.
    static bool isValueWidget(const QObject* object);

private:
    QScrollBar* scroll_;
};
