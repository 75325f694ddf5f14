// SPDX-License-Identifier: MIT
#include "pages/AdvancedPage.h"

#include "pages/ContainerSections.h"
#include "pages/GOPStructurePage.h"
#include "pages/MiscPage.h"
#include "pages/MotionEstimationPage.h"
#include "pages/RateDistortionPage.h"
#include "pages/ToolBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* boldLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The label's font can only be changed by setting a new one, so a copy is made bold and set
    // back.
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    label->setFrameShape(QFrame::NoFrame);
    label->setFrameShadow(QFrame::Plain);
    label->setWordWrap(false);
    return label;
}

// Only the keys are shown; the numbers stay in the caller's table. QMap iterates in key order, so
// "3.1" comes before "4" whatever the order of insertion.
void fillNames(QComboBox* combo, const QMap<QString, int>& table) {
    // Without this a second fill would append the names again.
    combo->clear();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        combo->addItem(it.key());
}

} // namespace

void IAdvancedPage::setupUi(QFrame* page) {
    if (page->objectName().isEmpty())
        page->setObjectName("IAdvancedPage");
    page->resize(406, 716);
    vboxLayout = new QVBoxLayout(page);
    vboxLayout->setObjectName("vboxLayout");

    groupBox = new QGroupBox(page);
    groupBox->setObjectName("groupBox");
    vboxLayout1 = new QVBoxLayout(groupBox);
    vboxLayout1->setObjectName("vboxLayout1");

    // Created without a parent; vboxLayout1 takes ownership when both rows are added to it below.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName("hboxLayout");
    profileLabel = boldLabel(groupBox, "profileLabel");
    profileList = new QComboBox(groupBox);
    profileList->setObjectName("profileList");
    profileList->setMinimumWidth(120);
    hboxLayout->addWidget(profileLabel);
    // The expanding spacer takes the spare width, which keeps the label at the left edge and the
    // list at the right.
    hboxLayout->addItem(new QSpacerItem(151, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hboxLayout->addWidget(profileList);
    profileLabel->setBuddy(profileList);

    hboxLayout1 = new QHBoxLayout();
    hboxLayout1->setObjectName("hboxLayout1");
    levelLabel = boldLabel(groupBox, "levelLabel");
    levelList = new QComboBox(groupBox);
    levelList->setObjectName("levelList");
    levelList->setMinimumWidth(120);
    levelList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hboxLayout1->addWidget(levelLabel);
    hboxLayout1->addItem(new QSpacerItem(131, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hboxLayout1->addWidget(levelList);
    levelLabel->setBuddy(levelList);

    vboxLayout1->addLayout(hboxLayout);
    vboxLayout1->addLayout(hboxLayout1);

    // Left empty here: the constructor passes it to stackSections, which needs it to exist
    // already. Its expanding policy lets it take the height the group box leaves over.
    collectionFrame = new QFrame(page);
    collectionFrame->setObjectName("collectionFrame");
    collectionFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    collectionFrame->setFrameShape(QFrame::NoFrame);
    collectionFrame->setFrameShadow(QFrame::Raised);

    vboxLayout->addWidget(groupBox);
    vboxLayout->addWidget(collectionFrame);

    retranslateUi(page);
    // This connects only slots named on_<object>_<signal>. The slots for the two lists are not
    // named so, and the constructor connects them explicitly.
    QMetaObject::connectSlotsByName(page);
}

// Sets texts only and creates nothing, so it can run again after a language change, but not before
// setupUi has made the widgets. The section titles are not among these texts; the constructor
// supplies them.
void IAdvancedPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IAdvancedPage", "Advanced Page"));
    groupBox->setTitle(QString());
    profileLabel->setText(QCoreApplication::translate("IAdvancedPage", "Profile:"));
    levelLabel->setText(QCoreApplication::translate("IAdvancedPage", "Level:"));
}

AdvancedPage::AdvancedPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);
    bindSettings({
        {"Profile", form_.profileList, &AdvancedPage::slotChangeProfile},
        {"Level", form_.levelList, &AdvancedPage::slotChangeLevel},
    });

    gopStructurePage_ = new GOPStructurePage(this);
    gopStructurePage_->fillLists();
    motionEstimationPage_ = new MotionEstimationPage(this);
    motionEstimationPage_->fillLists();
    rateDistortionPage_ = new RateDistortionPage(this);
    rateDistortionPage_->fillLists();
    miscPage_ = new MiscPage(this);
    miscPage_->fillLists();

    toolBox_ = qv::pages::stackSections(this, form_.collectionFrame,
                                        {{gopStructurePage_, tr("GOP Structure")},
                                         {motionEstimationPage_, tr("Motion Estimation")},
                                         {rateDistortionPage_, tr("Rate Distortion")},
                                         {miscPage_, tr("Miscellaneous")}});

    connect(gopStructurePage_, &SectionPage::stateChanged, this, &SectionPage::stateChanged);
    connect(motionEstimationPage_, &SectionPage::stateChanged, this, &SectionPage::stateChanged);
    connect(rateDistortionPage_, &SectionPage::stateChanged, this, &SectionPage::stateChanged);
    connect(miscPage_, &SectionPage::stateChanged, this, &SectionPage::stateChanged);
}

// Replaces all entries, so a selection made earlier is lost and a state has to be shown again
// afterwards.
void AdvancedPage::fillProfileLevelLists(const QMap<QString, int>& profiles,
                                         const QMap<QString, int>& levels) {
    fillNames(form_.profileList, profiles);
    fillNames(form_.levelList, levels);
}

void AdvancedPage::slotReceiveState(const ConfigState& state) {
    showSettings(state);
    gopStructurePage_->slotReceiveState(state);
    motionEstimationPage_->slotReceiveState(state);
    rateDistortionPage_->slotReceiveState(state);
    miscPage_->slotReceiveState(state);
}

QList<QWidget*> AdvancedPage::focusOrder() const {
    // Follows the layout from top to bottom: the two lists first, then whatever order the tool box
    // reports for its sections.
    return QList<QWidget*>{form_.profileList, form_.levelList} + toolBox_->focusOrder();
}
