/* SPDX-License-Identifier: MIT */
#pragma once
// The "GOP Structure" section: scene detection, I-frame interval and distance, IDR marking, B-frames.

#include "pages/SectionPage.h"

// A settings page whose widgets are held as plain pointers in a form struct, which the page class
// keeps by value. An edit reaches one of the change slots, and each slot hands its new value to
// sendChange, which looks up the setting's key by the signal's sender and emits a state with that
// one entry. States travelling the other way come in through slotReceiveState.
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

struct IGOPStructurePage {
    QVBoxLayout* vboxLayout;
    QGridLayout* gridLayout;
    QCheckBox* sceneDetectCheck;
    QGroupBox* groupBox;
    QGridLayout* gridLayout1;
    QLabel* pDistanceLabel;
    QSpinBox* iFrameIntervalSpin;
    QLabel* pDistanceLabel_2;
    QSpinBox* iFrameForceSpin;
    QHBoxLayout* hboxLayout;
    QLabel* label;
    QSpinBox* idrSpin;
    QLabel* label_2;
    QCheckBox* fixedICheck;
    QGroupBox* groupBox_2;
    QGridLayout* gridLayout2;
    QCheckBox* adaptiveBCheck;
    QCheckBox* piramydBCheck;
    QLabel* pDistanceLabel_3;
    QSpinBox* bBetweenIPSpin;
    QCheckBox* bAsReferenceCheck;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class GOPStructurePage : public SectionPage {
    Q_OBJECT
public:
    explicit GOPStructurePage(QWidget* parent = nullptr);

    // The page has no lists; kept so that every section page is set up alike.
    void fillLists() {}
    void slotReceiveState(const ConfigState& state);

public slots:
    // None of these slots names its key, because sendChange asks sender() for it. They therefore
    // have to be called by a bound widget's signal; a plain call has no sender, and its value
    // would go out under an empty key.
    void slotChangeSceneDetect(bool on) { sendChange(on); }
    void slotChangeIInterval(int value) { sendChange(value); }
    void slotChangeIForce(int value) { sendChange(value); }
    void slotChangeIDR(int value) { sendChange(value); }
    void slotChangeFixedI(bool on) { sendChange(on); }
    void slotChangeAdaptiveB(bool on) { sendChange(on); }
    void slotChangePiramydB(bool on) { sendChange(on); }
    void slotChangeBBetween(int value) { sendChange(value); }
    void slotChangeReferenceB(bool on) { sendChange(on); }

private:
    IGOPStructurePage form_;
};
