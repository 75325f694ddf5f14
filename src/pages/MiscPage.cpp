#include "pages/MiscPage.h"

#include "pages/FormParts.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace qv::pages;
using namespace qv::state;

void IMiscPage::setupUi(QFrame* page) {
    if (page->objectName().isEmpty())
        page->setObjectName("IMiscPage");
    page->resize(304, 124);
    page->setFrameShape(QFrame::Panel);
    page->setFrameShadow(QFrame::Sunken);

    vboxLayout = new QVBoxLayout(page);
    vboxLayout->setObjectName("vboxLayout");
    gridLayout = new QGridLayout();
    gridLayout->setObjectName("gridLayout");

    deblockingCheck = makeCheck(page, "deblockingCheck");
    label = makeWrappingLabel(page, "label");
    entropyList = makeCombo(page, "entropyList", {});
    label_2 = makeWrappingLabel(page, "label_2");
    threadsSpin = makeSpin(page, "threadsSpin", {.minimum = 0, .maximum = 16, .value = 9});
    label_3 = makeWrappingLabel(page, "label_3");
    slicesSpin = makeSpin(page, "slicesSpin", {.minimum = 1, .maximum = 99999, .value = 1});

    gridLayout->addWidget(deblockingCheck, 0, 0, 1, 2);
    gridLayout->addWidget(label, 1, 0);
    gridLayout->addWidget(entropyList, 1, 1);
    gridLayout->addWidget(label_2, 2, 0);
    gridLayout->addWidget(threadsSpin, 2, 1);
    gridLayout->addWidget(label_3, 3, 0);
    gridLayout->addWidget(slicesSpin, 3, 1);

    vboxLayout->addLayout(gridLayout);
    vboxLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IMiscPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IMiscPage", "Miscallaneous Page"));
    deblockingCheck->setText(QCoreApplication::translate("IMiscPage", "Deblocking filter"));
    label->setText(QCoreApplication::translate("IMiscPage", "Entropy coding mode"));
    label_2->setText(QCoreApplication::translate("IMiscPage", "Threads"));
    threadsSpin->setSpecialValueText(QCoreApplication::translate("IMiscPage", "Auto"));
    label_3->setText(QCoreApplication::translate("IMiscPage", "Slices per picture"));
}

MiscPage::MiscPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);

    mapWidget(form_.deblockingCheck, "Deblocking");
    mapWidget(form_.entropyList, "Entropy");
    mapWidget(form_.slicesSpin, "Slices");
    mapWidget(form_.threadsSpin, "Threads");

    connect(form_.deblockingCheck, &QCheckBox::toggled, this, &MiscPage::slotChangeDeblocking);
    connect(form_.entropyList, &QComboBox::textActivated, this, &MiscPage::slotChangeEntropy);
    connect(form_.slicesSpin, &QSpinBox::valueChanged, this, &MiscPage::slotChangeSlices);
    connect(form_.threadsSpin, &QSpinBox::valueChanged, this, &MiscPage::slotChangeThreads);
}

void MiscPage::fillLists() {
    appendItems(form_.entropyList, entropyCodingList());
}

void MiscPage::slotChangeDeblocking(bool on) {
    sendChange(on);
}
void MiscPage::slotChangeEntropy(const QString& text) {
    sendChange(text);
}
void MiscPage::slotChangeSlices(int value) {
    sendChange(value);
}
void MiscPage::slotChangeThreads(int value) {
    sendChange(value);
}

void MiscPage::slotReceiveState(const ConfigState& state) {
    showEntries({form_.deblockingCheck, form_.entropyList, form_.slicesSpin, form_.threadsSpin}, state);
}
