// SPDX-License-Identifier: MIT
#include "dialog/AVCVideoEncoderDlg.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/PresetDescription.h"
#include "dialog/DialogFiles.h"
#include "dialog/FocusOrder.h"
#include "dialog/SettingsCheck.h"
#include "dialog/Skins.h"
#include "dialog/StreamImport.h"
#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "res_avc/ResourceRegistration.h"
#include "settings/SettingsFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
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
    : QDialog(parent), mapping_(record != nullptr ? flags : 0) {
    form_.setupUi(this);
    information_.emplace(*form_.errorLog);
    connect(form_.buttonOk, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotAccept);
    connect(form_.buttonCancel, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotReject);
    connect(form_.buttonLoad, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotLoadSettings);
    connect(form_.buttonSave, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotSaveSettings);
    form_.tabWidget->setCurrentIndex(2);

    qv::res::registerResources();
    setWindowTitle(tr("Quorvane AVC Video Encoder Dialog"));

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

    // Set in full before the first check, so that its messages already follow flag 0x40.
    information_->setColours((flags_ & QV_AVC_DLG_MESSAGE_COLOURS) != 0);

    if ((flags_ & QV_AVC_DLG_HIDE_BANNER) != 0)
        form_.bannerFrame->hide();

    connect(form_.presetList, &QComboBox::textActivated, this, &AVCVideoEncoderDlg::slotChangePreset);
    connect(form_.presetButton, &QPushButton::clicked, this, &AVCVideoEncoderDlg::slotRestorePreset);
    connect(this, &AVCVideoEncoderDlg::stateChanged, this, &AVCVideoEncoderDlg::slotReceiveState);
    connect(form_.errorLog->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { information_->keepTopLine(); });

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
        advancedPage_->fillProfileLevelLists(mapping_.profileNames(), mapping_.levelNames());
        addPage(advancedPage_, tr("Advanced Settings"));
        connect(advancedPage_, &AdvancedPage::stateChanged, this, &AVCVideoEncoderDlg::slotReceiveState);
    }

    qv::dialog::setFocusOrder(form_, basicPage_, advancedPage_);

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
        information_->showFirstError(qv::companions::messageTexts());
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

void AVCVideoEncoderDlg::showSettings() {
    showPreset();
    // Each state is built only when its page is about to show it: a page may send a state back while
    // showing (a clamped buffer value), and the next state must see the record that results.
    const qv::state::PageState basic = mapping_.pageState(working_, qv::state::Tab::Basic);
    if (basicPage_ != nullptr) {
        if (!basic.customFrameRate.isEmpty())
            basicPage_->addFramerateItem(basic.customFrameRate);
        basicPage_->slotReceiveState(basic.state);
    }
    const qv::state::PageState advanced = mapping_.pageState(working_, qv::state::Tab::Advanced);
    if (advancedPage_ != nullptr)
        advancedPage_->slotReceiveState(advanced.state);
}

void AVCVideoEncoderDlg::applyState(const ConfigState& state) {
    mapping_.applyState(working_, state, presetDefaults());
    showSettings();
}

void AVCVideoEncoderDlg::fillPresetList() {
    QComboBox* combo = form_.presetList;
    combo->clear();
    combo->addItems(mapping_.presetNames().keys());
    combo->installEventFilter(this);
}

// The combo box builds its open list only when something asks for it, and polishes it before it first
// shows: that is when its viewport starts to be watched for the items' tips.
void AVCVideoEncoderDlg::watchPresetPopup(const QObject* polishedChild) {
    if (presetTipsViewport_ != nullptr || !polishedChild->isWidgetType() ||
        !static_cast<const QWidget*>(polishedChild)->isWindow())
        return;
    QWidget* const viewport = form_.presetList->view()->viewport();
    viewport->installEventFilter(this);
    presetTipsViewport_ = viewport;
}

// An item of the open list gets its description when the user first points at it: the encoder library's
// defaults of all presets are not asked for while nobody looks.
void AVCVideoEncoderDlg::describePresetAt(const QPoint& position) {
    QComboBox* combo = form_.presetList;
    const QModelIndex index = combo->view()->indexAt(position);
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return;
    const auto translate = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    };
    const int videoType = mapping_.presetNames().value(index.data(Qt::DisplayRole).toString());
    combo->setItemData(index.row(),
                       QString::fromStdString(qv::companions::describePreset(videoType, translate)),
                       Qt::ToolTipRole);
}

void AVCVideoEncoderDlg::showPreset() {
    const ConfigEntry preset = mapping_.presetState(working_).entry(QStringLiteral("Video Type"));
    QComboBox* combo = form_.presetList;
    combo->blockSignals(true);
    combo->setCurrentIndex(combo->findText(preset.value.toString()));
    combo->setEnabled(preset.enabled);
    combo->blockSignals(false);
}

qv::settings::PresetDefaults AVCVideoEncoderDlg::presetDefaults() {
    const H264OutVideoDefaultsFn defaults = qv::companions::encoderDefaultsFunction();
    if (!defaults)
        return {};
    return [defaults](AVCEncoderSettings& record, int32_t videoType, bool pal) {
        defaults(&record, videoType, pal ? 1 : 0);
    };
}

void AVCVideoEncoderDlg::slotChangePreset(const QString& text) {
    ConfigState state;
    state.insert(keys_.value(sender()), text, true);
    emit stateChanged(state);
}

void AVCVideoEncoderDlg::slotRestorePreset() {
    ConfigState state;
    state.insert(keys_.value(sender()), form_.presetList->currentText(), true);
    emit stateChanged(state);
}

QString AVCVideoEncoderDlg::chooseLoadFile(const QString& caption, const QString& folder,
                                           const QString& filter) {
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

QString AVCVideoEncoderDlg::chooseSaveFile(const QString& caption, const QString& folder,
                                           const QString& filter) {
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool AVCVideoEncoderDlg::confirmOverwrite(const QString& title, const QString& question) {
    return QMessageBox::question(nullptr, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton) != QMessageBox::No;
}

void AVCVideoEncoderDlg::reportSaveFailure(const QString& title, const QString& message) {
    QMessageBox::warning(this, title, message);
}

void AVCVideoEncoderDlg::loadIntoDialog(const QString& path) {
    if (qv::dialog::isStreamFile(path)) {
        importStream(path);
        return;
    }
    // Keys the file lacks, and the reserved stretches, start from zero rather than from the old copy.
    AVCEncoderSettings loaded{};
    const QByteArray file = QFile::encodeName(path);
    if (qv::settings::loadSettingsFile(&loaded, file.constData()) != QV_AVC_OK)
        return;
    working_ = loaded;
    // What the load read where the file may not say what its writer meant, before the check's verdict.
    checkSettings(qv::dialog::fileWarnings(qv::settings::lintConfigFile(file.toStdString())));
    showSettings();
}

void AVCVideoEncoderDlg::saveFromDialog(const QString& path) {
    // The verdict is shown but does not stop the save.
    checkSettings();
    AVCEncoderSettings copy = working_;
    if (qv::settings::saveSettingsFile(&copy, QFile::encodeName(path).constData()) != QV_AVC_OK)
        reportSaveFailure(qv::dialog::fileMessageTitle(),
                          tr("The settings could not be saved to\n%1").arg(path));
}

void AVCVideoEncoderDlg::slotLoadSettings() {
    const QString path = chooseLoadFile(
        tr("Load Config File..."), lastLoadFolder_,
        tr("Config Files (*.cfg *.ini);;MPEG Files (*.m2p *.m2t *.m2v *.m4p *.mp2 *.mp4 *.mpeg *.mpg *.mpv "
           "*.mxf *.trp *.ts *.vob *.ifo)"));
    if (path.isEmpty())
        return;
    loadIntoDialog(path);
    lastLoadFolder_ = QFileInfo(path).absolutePath();
}

void AVCVideoEncoderDlg::slotSaveSettings() {
    QString path =
        chooseSaveFile(tr("Save Config File..."), lastSaveFolder_, tr("Config Files (*.cfg *.ini)"));
    if (path.isEmpty())
        return;
    const QString lower = path.toLower();
    if (!lower.endsWith(QLatin1String(".cfg")) && !lower.endsWith(QLatin1String(".ini")))
        path += QLatin1String(".ini");
    if (QFileInfo::exists(path) &&
        !confirmOverwrite(qv::dialog::fileMessageTitle(),
                          tr("File already exists.\nDo you want to overwrite it?")))
        return;
    saveFromDialog(path);
    lastSaveFolder_ = QFileInfo(path).absolutePath();
}

void AVCVideoEncoderDlg::handleDragEnter(QDragEnterEvent* event) const {
    if (qv::dialog::isDroppable(qv::dialog::firstLocalFile(event->mimeData())))
        event->acceptProposedAction();
}

void AVCVideoEncoderDlg::handleDrop(QDropEvent* event) {
    loadIntoDialog(qv::dialog::firstLocalFile(event->mimeData()));
    event->acceptProposedAction();
}

// The importer library reads a video file's picture settings into the working copy, and the information
// window says what was taken.
void AVCVideoEncoderDlg::importStream(const QString& path) {
    using qv::dialog::StreamImportTexts;
    // Without an importer library a video file changes nothing.
    const auto importer = qv::companions::StreamImporter::fromLoadedLibrary();
    if (!importer)
        return;
    const QString fileName = QFileInfo(path).fileName();
    const qv::companions::StreamReading reading = importer->read(QFile::encodeName(path).toStdString());
    if (!reading.ok()) {
        information_->prependLine(StreamImportTexts::failure(fileName, reading),
                                  qv::dialog::MessageKind::Error);
        return;
    }
    const qv::state::ImportedPicture imported =
        mapping_.importPicture(working_, reading.info, presetDefaults());
    checkSettings();
    showSettings();
    QString text = StreamImportTexts::taken(fileName, reading.info, imported.keptLocks);
    if (!imported.movedGop.empty())
        text += QLatin1Char(' ') + StreamImportTexts::movedGop(imported.movedGop, working_.frame_rate);
    information_->prependLine(text, StreamImportTexts::takesWithCaveats(reading.info)
                                        ? qv::dialog::MessageKind::Warning
                                        : qv::dialog::MessageKind::Information);
}

bool AVCVideoEncoderDlg::checkSettings(const QStringList& fileWarnings, RecordShown shown) {
    if (checkSuppressed_)
        return false;
    // The library may correct the record it checks.
    const AVCEncoderSettings checked = working_;
    const bool passed = qv::dialog::checkWithEncoderLibrary(working_, fileWarnings);
    // An edit has just shown the working copy; showing the same record again would change nothing.
    if (shown == RecordShown::No || std::memcmp(&checked, &working_, sizeof working_) != 0)
        showSettings();
    information_->showReport(qv::companions::messageTexts());
    return passed;
}

void AVCVideoEncoderDlg::signalRefusal() {
    QApplication::beep();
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
