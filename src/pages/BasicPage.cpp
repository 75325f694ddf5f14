// SPDX-License-Identifier: MIT
#include "pages/BasicPage.h"

#include "pages/BitratePage.h"
#include "pages/ContainerSections.h"
#include "pages/ToolBox.h"
#include "pages/VideoFormatPage.h"

#include <QCoreApplication>
#include <QVBoxLayout>

void IBasicPage::setupUi(QFrame* page) {
    if (page->objectName().isEmpty())
        page->setObjectName("IBasicPage");
    page->resize(419, 354);
    page->setAutoFillBackground(false);
    page->setStyleSheet(QString());
    vboxLayout = new QVBoxLayout(page);
    vboxLayout->setObjectName("vboxLayout");
    // Stays empty here; the BasicPage constructor passes it to stackSections(), which gives it a
    // layout holding the tool box.
    collectionFrame = new QFrame(page);
    collectionFrame->setObjectName("collectionFrame");
    collectionFrame->setFrameShape(QFrame::NoFrame);
    collectionFrame->setFrameShadow(QFrame::Raised);
    vboxLayout->addWidget(collectionFrame);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IBasicPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IBasicPage", "Basic Page"));
}

BasicPage::BasicPage(QWidget* parent) : QFrame(parent) {
    form_.setupUi(this);
    videoFormatPage_ = new VideoFormatPage(this);
    bitratePage_ = new BitratePage(this);
    // Both lists are filled before the stateChanged connections below exist, so nothing sent
    // during filling can leave this page as an edit.
    videoFormatPage_->fillLists();
    bitratePage_->fillLists();
    toolBox_ = qv::pages::stackSections(
        this, form_.collectionFrame, {{videoFormatPage_, tr("Video Format")}, {bitratePage_, tr("Bitrate")}});
    // Signal to signal: a section's state is passed on as it stands, without a slot in between.
    connect(videoFormatPage_, &VideoFormatPage::stateChanged, this, &BasicPage::stateChanged);
    connect(bitratePage_, &BitratePage::stateChanged, this, &BasicPage::stateChanged);
}

void BasicPage::slotReceiveState(const ConfigState& state) {
    videoFormatPage_->slotReceiveState(state);
    bitratePage_->slotReceiveState(state);
}

void BasicPage::addFramerateItem(const QString& text) {
    videoFormatPage_->addFramerateItem(text);
}

QList<QWidget*> BasicPage::focusOrder() const {
    return toolBox_->focusOrder();
}
