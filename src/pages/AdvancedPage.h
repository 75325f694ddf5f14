/* SPDX-License-Identifier: MIT */
#pragma once
// The "Advanced Settings" tab: profile and level above the GOP structure, motion estimation, rate
// distortion and miscellaneous sections.

#include "pages/SectionPage.h"

#include <QList>
#include <QMap>

class GOPStructurePage;
class MiscPage;
class MotionEstimationPage;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class RateDistortionPage;
class ToolBox;

struct IAdvancedPage {
    QVBoxLayout* vboxLayout;
    QGroupBox* groupBox;
    QVBoxLayout* vboxLayout1;
    QHBoxLayout* hboxLayout;
    QLabel* profileLabel;
    QComboBox* profileList;
    QHBoxLayout* hboxLayout1;
    QLabel* levelLabel;
    QComboBox* levelList;
    QFrame* collectionFrame;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class AdvancedPage : public SectionPage {
    Q_OBJECT
public:
    explicit AdvancedPage(QWidget* parent = nullptr);

    // Lists the names of both tables in their ascending text order; the ids stay with the dialog.
    void fillProfileLevelLists(const QMap<QString, int>& profiles, const QMap<QString, int>& levels);
    // Shows profile and level, then hands the state on to the four sections.
    void slotReceiveState(const ConfigState& state);
    // The widgets the keyboard reaches, in reading order.
    QList<QWidget*> focusOrder() const;

public slots:
    void slotChangeProfile(const QString& text) { sendChange(text); }
    void slotChangeLevel(const QString& text) { sendChange(text); }

private:
    IAdvancedPage form_;
    GOPStructurePage* gopStructurePage_;
    MotionEstimationPage* motionEstimationPage_;
    RateDistortionPage* rateDistortionPage_;
    MiscPage* miscPage_;
    ToolBox* toolBox_;
};
