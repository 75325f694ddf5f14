/* SPDX-License-Identifier: MIT */
#pragma once
// A scrollable column of collapsible sections: a check-style tool button and a bold title above each page.

#include <QFrame>

#include <QList>

class QGridLayout;
class QLabel;
class QToolButton;
class QScrollArea;
class QSpacerItem;

class ToolBox : public QFrame {
    Q_OBJECT
public:
    explicit ToolBox(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Appends a section that starts expanded; its button (or a click on its title) hides and shows the
    // page. The page's value widgets take the wheel only while they have the focus.
    void addItem(QWidget* page, const QString& title, const QString& collapsedIcon,
                 const QString& expandedIcon);

    // The widgets the keyboard reaches, in reading order: each section's button, then its page's fields
    // from top to bottom.
    QList<QWidget*> focusOrder() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Section {
        QToolButton* button;
        QLabel* title;
        QWidget* page;
    };
    QList<Section> sections_;
    QScrollArea* scrollArea_;
    QFrame* content_;
    QGridLayout* grid_;
    QSpacerItem* spareSpace_;
    int spareRow_ = 0;
};
