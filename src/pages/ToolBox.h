#pragma once
// A scrollable column of collapsible sections: a check-style tool button and a bold title above each page.

#include <QFrame>

class QGridLayout;
class QScrollArea;
class QSpacerItem;

class ToolBox : public QFrame {
    Q_OBJECT
public:
    explicit ToolBox(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Appends a section that starts expanded; its button hides and shows the page.
    void addItem(QWidget* page, const QString& title, const QString& collapsedIcon,
                 const QString& expandedIcon);

private:
    QScrollArea* scrollArea_;
    QFrame* content_;
    QGridLayout* grid_;
    QSpacerItem* spareSpace_;
    int spareRow_ = 0;
};
