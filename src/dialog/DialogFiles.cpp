// SPDX-License-Identifier: MIT
// Loading and saving config files from the dialog, and files dropped on its tabs.

#include "dialog/AVCVideoEncoderDlg.h"

#include "settings/ConfigLint.h"
#include "settings/SettingsFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <array>

namespace {

constexpr std::array<const char*, 2> kConfigSuffixes{"cfg", "ini"};
// The video files the open dialog also offers, whose picture settings the importer library reads.
constexpr std::array<const char*, 14> kStreamSuffixes{
    "m2p", "m2t", "m2v", "m4p", "mp2", "mp4", "mpeg", "mpg", "mpv", "mxf", "trp", "ts", "vob", "ifo",
};

template <std::size_t N>
bool hasSuffixOf(const QString& path, const std::array<const char*, N>& suffixes) {
    const QString suffix = QFileInfo(path).suffix();
    for (const char* listed : suffixes)
        if (suffix.compare(QLatin1String(listed), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isDroppable(const QString& path) {
    return hasSuffixOf(path, kConfigSuffixes) || hasSuffixOf(path, kStreamSuffixes);
}

QString firstLocalFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    return data->urls().constFirst().toLocalFile();
}

// More would bury the check's own messages and say nothing a user could take in.
constexpr std::size_t kMostFileWarnings = 100;

// The lint's findings on a loaded file, their fixed words translated; the file's own text stays as it is.
QStringList fileWarnings(const std::vector<qv::settings::LintFinding>& findings) {
    QStringList warnings;
    for (const qv::settings::LintFinding& finding : findings) {
        if (std::size_t(warnings.size()) == kMostFileWarnings) {
            warnings << AVCVideoEncoderDlg::tr("Not shown: %1 more of the file's warnings.")
                            .arg(findings.size() - kMostFileWarnings);
            break;
        }
        const QByteArray text = AVCVideoEncoderDlg::tr(qv::settings::lintText(finding.kind).data()).toUtf8();
        const std::string filled = qv::settings::fillPlaceholders(
            std::string_view(text.constData(), std::size_t(text.size())), finding.arguments);
        const QString message = QString::fromUtf8(filled.data(), static_cast<qsizetype>(filled.size()));
        warnings << (finding.line == 0
                         ? message
                         : AVCVideoEncoderDlg::tr("line %1: %2").arg(QString::number(finding.line), message));
    }
    return warnings;
}

QString messageTitle() {
    return AVCVideoEncoderDlg::tr("Quorvane AVC Video Encoder");
}

} // namespace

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
    if (hasSuffixOf(path, kStreamSuffixes)) {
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
    checkSettings(fileWarnings(qv::settings::lintConfigFile(file.toStdString())));
    showSettings();
}

void AVCVideoEncoderDlg::saveFromDialog(const QString& path) {
    // The verdict is shown but does not stop the save.
    checkSettings();
    AVCEncoderSettings copy = working_;
    if (qv::settings::saveSettingsFile(&copy, QFile::encodeName(path).constData()) != QV_AVC_OK)
        reportSaveFailure(messageTitle(), tr("The settings could not be saved to\n%1").arg(path));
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
        !confirmOverwrite(messageTitle(), tr("File already exists.\nDo you want to overwrite it?")))
        return;
    saveFromDialog(path);
    lastSaveFolder_ = QFileInfo(path).absolutePath();
}

void AVCVideoEncoderDlg::handleDragEnter(QDragEnterEvent* event) const {
    if (isDroppable(firstLocalFile(event->mimeData())))
        event->acceptProposedAction();
}

void AVCVideoEncoderDlg::handleDrop(QDropEvent* event) {
    loadIntoDialog(firstLocalFile(event->mimeData()));
    event->acceptProposedAction();
}
