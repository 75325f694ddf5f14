/* SPDX-License-Identifier: MIT */
#pragma once
// The "Bitrate" section: rate control mode, bit rates kept in order, buffers with their units, HRD,
// frame size limits and quantizers; which rows show depends on the received mode and HRD flag.

#include "pages/SectionPage.h"

#include <QButtonGroup>

// Declares the page and the plain struct of widget pointers it is built on. The page holds that
// struct by value and fills it through setupUi. User edits enter by the change slots, most of
// which pass the value straight to sendChange, while the two rate slots may adjust a second
// setting first. States from outside come in through slotReceiveState, which updates values,
// visible rows and units.
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The pointers have no initial values, so they may be used only after setupUi has run. The struct
// owns nothing: the widgets belong to their Qt parents.
struct IBitratePage {
    QGridLayout* gridLayout;
    QLabel* brModeLabel;
    QComboBox* bitrateModeList;
    QLabel* targetRateLabel;
    QSpinBox* targetRateSpin;
    QLabel* maxRateLabel;
    QSpinBox* maxRateSpin;
    QGroupBox* groupBox_2;
    QGridLayout* gridLayout1;
    QGroupBox* groupBox;
    QGridLayout* gridLayout2;
    QRadioButton* units1Radio;
    QRadioButton* units2Radio;
    QRadioButton* units3Radio;
    QLabel* bitrateBufferLabel;
    QSpinBox* bitrateBufferSpin;
    QLabel* vbvInitialLabel;
    QSpinBox* vbvInitialSpin;
    QLabel* vbvTargetLabel;
    QSpinBox* vbvTargetSpin;
    QCheckBox* hrdCheck;
    QFrame* line_2;
    QLabel* iSizeLabel;
    QSpinBox* iSizeSpin;
    QLabel* pSizeLabel;
    QSpinBox* pSizeSpin;
    QLabel* bSizeLabel;
    QSpinBox* bSizeSpin;
    QLabel* brSizeLabel;
    QSpinBox* brSizeSpin;
    QFrame* line_3;
    QLabel* quantILabel;
    QSpinBox* quantISpin;
    QLabel* quantPLabel;
    QSpinBox* quantPSpin;
    QLabel* quantBLabel;
    QSpinBox* quantBSpin;
    QLabel* maxQuantLabel;
    QSpinBox* maxQuantSpin;
    QLabel* minQuantLabel;
    QSpinBox* minQuantSpin;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class BitratePage : public SectionPage {
    Q_OBJECT
public:
    explicit BitratePage(QWidget* parent = nullptr);

    void fillLists();
    void slotReceiveState(const ConfigState& state);

public slots:
    // The mode leaves as the text shown in the list, not as a code, so showModeRows has to look
    // the code up again.
    void slotChangeBitrateMode(const QString& text) { sendChange(text); }
    void slotChangeTargetRate(int value);
    void slotChangeMaxRate(int value);
    void slotChangeBuffer(int value) { sendChange(value); }
    void slotChangeISize(int value) { sendChange(value); }
    void slotChangePSize(int value) { sendChange(value); }
    void slotChangeBSize(int value) { sendChange(value); }
    void slotChangeBrSize(int value) { sendChange(value); }
    void slotChangeQuantI(int value) { sendChange(value); }
    void slotChangeQuantP(int value) { sendChange(value); }
    void slotChangeQuantB(int value) { sendChange(value); }
    void slotChangeQuantMax(int value) { sendChange(value); }
    void slotChangeQuantMin(int value) { sendChange(value); }
    void slotChangeHRD(bool on) { sendChange(on); }
    void slotChangeVBVInitial(int value) { sendChange(value); }
    void slotChangeVBVTarget(int value) { sendChange(value); }
    // Sends the id set in the constructor, 0 to 2, so the stored choice does not depend on the
    // language.
    void slotChangeUnits(QAbstractButton* button) { sendChange(unitsGroup_.id(button)); }

private:
    void showModeRows(const ConfigState& state);
    void showUnits(int units);

    IBitratePage form_;
    // Groups the radios without owning them; their parent is the Units group box.
    QButtonGroup unitsGroup_;
};
