/* SPDX-License-Identifier: MIT */
#pragma once
// The "Basic Settings" tab: the video format and bitrate sections in a ToolBox.

#include "state/ConfigState.h"

#include <QList>

#include <QFrame>

class BitratePage;
class QVBoxLayout;
class ToolBox;
class VideoFormatPage;

struct IBasicPage {
    QVBoxLayout* vboxLayout;
    QFrame* collectionFrame;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class BasicPage : public QFrame {
    Q_OBJECT
public:
    explicit BasicPage(QWidget* parent = nullptr);

    // Hands the state on to both sections.
    void slotReceiveState(const ConfigState& state);
    // The widgets the keyboard reaches, in reading order.
    QList<QWidget*> focusOrder() const;
    // A frame rate outside the standard list becomes the one extra frame-rate item.
    void addFramerateItem(const QString& text);

signals:
    void stateChanged(const ConfigState& state);

private:
    IBasicPage form_;
    VideoFormatPage* videoFormatPage_;
    BitratePage* bitratePage_;
    ToolBox* toolBox_;
};
