/* SPDX-License-Identifier: MIT */
#pragma once
// The "Miscellaneous" section: deblocking, entropy coding, threads (0 is automatic) and slices.

#include "pages/SectionPage.h"

// A form struct of widget pointers and the page class that owns it, for two numbers, one switch
// and one choice from a list. Edits leave through the change slots as one-entry states, and
// slotReceiveState shows incoming ones.
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

struct IMiscPage {
    QVBoxLayout* vboxLayout;
    QGridLayout* gridLayout;
    QCheckBox* deblockingCheck;
    QLabel* label;
    QComboBox* entropyList;
    QLabel* label_2;
    QSpinBox* threadsSpin;
    QLabel* label_3;
    QSpinBox* slicesSpin;

    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
};

class MiscPage : public SectionPage {
    Q_OBJECT
public:
    explicit MiscPage(QWidget* parent = nullptr);

    void fillLists();
    void slotReceiveState(const ConfigState& state);

public slots:
    void slotChangeDeblocking(bool on) { sendChange(on); }
    // Sends the text of the chosen item as displayed, not its index.
    void slotChangeEntropy(const QString& text) { sendChange(text); }
    void slotChangeSlices(int value) { sendChange(value); }
    void slotChangeThreads(int value) { sendChange(value); }

private:
    // Its pointers have no initializers and become valid in setupUi, which the constructor calls
    // first.
    IMiscPage form_;
};
