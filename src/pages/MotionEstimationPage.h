/* SPDX-License-Identifier: MIT */
#pragma once
// The "Motion Estimation" section: search block size and depth, reference frames, search range, weighted
// prediction and the fast searches.

#include "pages/SectionPage.h"

// Declares the form's widget pointers and the page that edits them. The list slots pass on text,
// the spin box slots a number and the check box slots a bool, and all of them end in sendChange,
// which adds the key. Filling the lists is a separate public step from construction, and it has to
// come before the first state is shown.
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// Holds only pointers and owns nothing: the widgets belong to the page through Qt's parent and
// child tree, so the struct needs no destructor.
struct IMotionEstimationPage {
    QVBoxLayout* vboxLayout;
    QGridLayout* gridLayout;
    QLabel* label;
    QComboBox* macroSearchList;
    QLabel* label_2;
    QComboBox* subSearchList;
    QLabel* label_3;
    QSpinBox* refFramesSpin;
    QLabel* label_4;
    QSpinBox* searchRangeSpin;
    QCheckBox* weightedPCheck;
    QCheckBox* fastRefCheck;
    QCheckBox* fastSubCheck;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class MotionEstimationPage : public SectionPage {
    Q_OBJECT
public:
    explicit MotionEstimationPage(QWidget* parent = nullptr);

    void fillLists();
    void slotReceiveState(const ConfigState& state);

public slots:
    void slotChangeMacroblockSearch(const QString& text) { sendChange(text); }
    void slotChangeSubpixelSearch(const QString& text) { sendChange(text); }
    void slotChangeNumReference(int value) { sendChange(value); }
    void slotChangeMotionSearch(int value) { sendChange(value); }
    void slotChangeWeightedP(bool on) { sendChange(on); }
    void slotChangeFastReference(bool on) { sendChange(on); }
    void slotChangeFastSubblock(bool on) { sendChange(on); }

private:
    IMotionEstimationPage form_;
};
