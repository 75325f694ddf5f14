// SPDX-License-Identifier: MIT
#include "dialog/AVCVideoEncoderDlg.h"

#include "dialog/Skins.h"
#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "res_avc/ResourceRegistration.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <cstring>

namespace {

// The dialog never grows past this share of the screen, so OK and Cancel stay reachable.
constexpr int kMaximumHeightPercent = 95;

} // namespace

AVCVideoEncoderDlg::AVCVideoEncoderDlg(AVCEncoderSettings* record, uint32_t flags, QWidget* parent)
    : QDialog(parent) {
    form_.setupUi(this);
    connect(form_.buttonOk, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotAccept);
    connect(form_.buttonCancel, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotReject);
    connect(form_.buttonLoad, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotLoadSettings);
    connect(form_.buttonSave, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotSaveSettings);
    form_.tabWidget->setCurrentIndex(2);

    qv::res::registerResources();
    setWindowTitle(tr("Quorvane AVC Video Encoder Dialog"));

    fillNameTables();
    keys_.insert(form_.presetList, QStringLiteral("Video Type"));
    keys_.insert(form_.presetButton, QStringLiteral("Restore Preset"));
    fillPresetList();

    if (record == nullptr) {
        qv::dialog::applySkin(*this, QString::fromLatin1(qv::dialog::kDefaultSkinName));
        return;
    }
    hostRecord_ = record;
    flags_ = flags;
    std::memcpy(&working_, record, sizeof working_);

    QPalette palette = form_.errorLog->palette();
    palette.setColor(QPalette::All, QPalette::Base, Qt::black);
    form_.errorLog->setPalette(palette);
    // Set in full before the first check, so that its messages already follow flag 0x40.
    setMessageColours();

    if ((flags_ & QV_AVC_DLG_HIDE_BANNER) != 0)
        form_.bannerFrame->hide();

    connect(form_.presetList, &QComboBox::textActivated, this, &AVCVideoEncoderDlg::slotChangePreset);
    connect(form_.presetButton, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotRestorePreset);
    connect(this, &AVCVideoEncoderDlg::stateChanged, this, &AVCVideoEncoderDlg::slotReceiveState);
    connect(form_.errorLog->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { showInformationFrom(informationTopLine_); });

    // The form's placeholder tabs give way to the pages the flags ask for.
    while (form_.tabWidget->count() > 0)
        delete form_.tabWidget->widget(0);
    if ((flags_ & QV_AVC_DLG_BASIC_TAB) != 0) {
        basicPage_ = new BasicPage();
        addPage(basicPage_, tr("Basic Settings"));
        connect(basicPage_, &BasicPage::stateChanged, this, &AVCVideoEncoderDlg::slotReceiveState);
    }
    if ((flags_ & QV_AVC_DLG_ADVANCED_TAB) != 0) {
        advancedPage_ = new AdvancedPage();
        advancedPage_->fillProfileLevelLists(profileNames_, levelNames_);
        addPage(advancedPage_, tr("Advanced Settings"));
        connect(advancedPage_, &AdvancedPage::stateChanged, this, &AVCVideoEncoderDlg::slotReceiveState);
    }

    setFocusOrder();

    if ((flags_ & QV_AVC_DLG_LOAD_SAVE) == 0) {
        form_.buttonLoad->hide();
        form_.buttonSave->hide();
    } else if ((flags_ & QV_AVC_DLG_SKIP_FIRST_CHECK) == 0) {
        checkSettings();
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setMaximumHeight(screen->availableGeometry().height() * kMaximumHeightPercent / 100);

    // A buffer value clamped by the bitrate page during this first display must not run a check yet.
    checkSuppressed_ = true;
    showSettings();
    checkSuppressed_ = false;

    // Last, so that the skin finds every widget it styles.
    qv::dialog::applySkin(*this, QString::fromLatin1(qv::dialog::kDefaultSkinName));

    form_.tabWidget->setAcceptDrops(true);
    form_.tabWidget->installEventFilter(this);
    installEventFilter(this);
}

// The tab widget shows a page it takes at once, and a page shown lays itself out, measuring every text,
// although the dialog is not visible yet; showing the dialog lays it out again at its real size. So the
// page's layout waits until then.
void AVCVideoEncoderDlg::addPage(QWidget* page, const QString& title) {
    QLayout* const layout = page->layout();
    if (layout != nullptr)
        layout->setEnabled(false);
    form_.tabWidget->addTab(page, title);
    if (layout != nullptr)
        layout->setEnabled(true);
}

AVCVideoEncoderDlg::~AVCVideoEncoderDlg() {
    qv::res::unregisterResources();
}

void AVCVideoEncoderDlg::slotAccept() {
    if (!checkSettings()) {
        showFirstError();
        signalRefusal();
        return;
    }
    if (hostRecord_ != nullptr)
        std::memcpy(hostRecord_, &working_, sizeof working_);
    accept();
}

void AVCVideoEncoderDlg::slotReject() {
    reject();
}

void AVCVideoEncoderDlg::slotReceiveState(const ConfigState& state) {
    applyState(state);
    checkSettings({}, RecordShown::Yes);
}

bool AVCVideoEncoderDlg::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    if (watched == this && event->type() == QEvent::KeyPress) {
        if (const auto skin = qv::dialog::skinForKey(static_cast<QKeyEvent*>(event)->key()))
            qv::dialog::applySkin(*this, *skin);
    } else if (watched == form_.presetList && event->type() == QEvent::ChildPolished) {
        watchPresetPopup(static_cast<QChildEvent*>(event)->child());
    } else if (event->type() == QEvent::ToolTip && watched == presetTipsViewport_) {
        describePresetAt(static_cast<QHelpEvent*>(event)->pos());
    } else if (watched == form_.tabWidget && event->type() == QEvent::DragEnter) {
        handleDragEnter(static_cast<QDragEnterEvent*>(event));
    } else if (watched == form_.tabWidget && event->type() == QEvent::Drop) {
        handleDrop(static_cast<QDropEvent*>(event));
    }
    return false;
}
