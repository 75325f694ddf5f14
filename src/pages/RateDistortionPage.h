/* SPDX-License-Identifier: MIT */
#pragma once
// The "Rate Distortion" section: four coding decisions and three adaptive quantization sliders, each
// with a label that shows its value.

#include "pages/SectionPage.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSlider;
class QVBoxLayout;

struct IRateDistortionPage {
    QVBoxLayout* vboxLayout;
    QCheckBox* fastIntraCheck;
    QCheckBox* fastInterCheck;
    QCheckBox* simpleRDCheck;
    QCheckBox* hadamardCheck;
    QFrame* line;
    QGroupBox* groupBox;
    QVBoxLayout* vboxLayout1;
    QVBoxLayout* vboxLayout2;
    QHBoxLayout* hboxLayout;
    QLabel* label;
    QHBoxLayout* hboxLayout1;
    QVBoxLayout* vboxLayout3;
    QSlider* brightnessSlider;
    QLabel* brightnessLabel;
    QVBoxLayout* vboxLayout4;
    QHBoxLayout* hboxLayout2;
    QLabel* label_2;
    QHBoxLayout* hboxLayout3;
    QVBoxLayout* vboxLayout5;
    QSlider* contrastSlider;
    QLabel* contrastLabel;
    QVBoxLayout* vboxLayout6;
    QHBoxLayout* hboxLayout4;
    QLabel* label_3;
    QHBoxLayout* hboxLayout5;
    QVBoxLayout* vboxLayout7;
    QSlider* complexitySlider;
    QLabel* complexityLabel;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class RateDistortionPage : public SectionPage {
    Q_OBJECT
public:
    explicit RateDistortionPage(QWidget* parent = nullptr);

    // The page has no lists; kept so that every section page is set up alike.
    void fillLists() {}
    void slotReceiveState(const ConfigState& state);

public slots:
    void slotChangeIntra(bool on) { sendChange(on); }
    void slotChangeInter(bool on) { sendChange(on); }
    void slotChangeRD(bool on) { sendChange(on); }
    void slotChangeHadamard(bool on) { sendChange(on); }
    void slotChangeBrightness(int value) { sendChange(value); }
    void slotChangeContrast(int value) { sendChange(value); }
    void slotChangeComplexity(int value) { sendChange(value); }

private:
    IRateDistortionPage form_;
};
