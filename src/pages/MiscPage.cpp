// SPDX-License-Identifier: MIT
#include "pages/MiscPage.h"

#include "pages/FormParts.h"
#include "settings/SettingRanges.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

using namespace qv::pages;
using qv::settings::kThreadRange;
using namespace qv::state;

// Builds the form of the page, ties four widgets to their setting keys and shows received states.
// The constructor runs setupUi before bindSettings, because the rows take the widget pointers that
// setupUi fills in. The entropy list stays empty until fillLists runs, and since a received value
// is shown by finding the item with its text, the list has to be filled before slotReceiveState
// can select anything in it.
void IMiscPage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IMiscPage", 304, 124);
    setUpTopGrid(page, vboxLayout, gridLayout);

    addCheckRows(page, gridLayout, 2, {{0, {&deblockingCheck, "deblockingCheck"}}});
    addComboRows(page, gridLayout, {}, {},
                 {{1, makeWrappingLabel, {&label, "label"}, {&entropyList, "entropyList"}}});
    addSpinRows(page, gridLayout, {},
                {{2,
                  makeWrappingLabel,
                  {&label_2, "label_2"},
                  {&threadsSpin, "threadsSpin"},
                  {.minimum = kThreadRange.minimum, .maximum = kThreadRange.maximum, .value = 9}},
                 {3,
                  makeWrappingLabel,
                  {&label_3, "label_3"},
                  {&slicesSpin, "slicesSpin"},
                  {.minimum = 1, .maximum = 99999, .value = 1}}});

    // Comes after the rows are added, because it writes through the widget pointers they fill in.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IMiscPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IMiscPage", "Miscallaneous Page"));
    deblockingCheck->setText(QCoreApplication::translate("IMiscPage", "Deblocking filter"));
    label->setText(QCoreApplication::translate("IMiscPage", "Entropy coding mode"));
    label_2->setText(QCoreApplication::translate("IMiscPage", "Threads"));
    // Qt shows this text instead of the number while the box stands at its minimum, here
    // kThreadRange.minimum; the value sent is still the number.
    threadsSpin->setSpecialValueText(QCoreApplication::translate("IMiscPage", "Auto"));
    label_3->setText(QCoreApplication::translate("IMiscPage", "Slices per picture"));
}

MiscPage::MiscPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);
    // The start values, such as 1 for slices, are set before the signals are connected, so they
    // send no change.
    bindSettings({
        {"Deblocking", form_.deblockingCheck, &MiscPage::slotChangeDeblocking},
        {"Entropy", form_.entropyList, &MiscPage::slotChangeEntropy},
        {"Slices", form_.slicesSpin, &MiscPage::slotChangeSlices},
        {"Threads", form_.threadsSpin, &MiscPage::slotChangeThreads},
    });
}

void MiscPage::fillLists() {
    // Appends without clearing, so a second call would list every mode twice.
    appendItems(form_.entropyList, entropyCodingList());
}

void MiscPage::slotReceiveState(const ConfigState& state) {
    showSettings(state);
}
