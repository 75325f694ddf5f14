// SPDX-License-Identifier: MIT
#include "dialog/DialogFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <array>

namespace qv::dialog {
namespace {

// Decides by suffix which paths the dialog takes, and turns lint findings into lines for the user.
// hasSuffixOf does the matching: isStreamFile tries the video table alone, isDroppable the config
// table and then the video one. firstLocalFile takes the path out of a drop, and fileWarnings
// translates, fills and numbers the findings.
constexpr std::array<const char*, 2> kConfigSuffixes{"cfg", "ini"};
// The video files the open dialog also offers, whose picture settings the importer library reads.
constexpr std::array<const char*, 14> kStreamSuffixes{
    "m2p", "m2t", "m2v", "m4p", "mp2", "mp4", "mpeg", "mpg", "mpv", "mxf", "trp", "ts", "vob", "ifo",
};

template <std::size_t N>
bool hasSuffixOf(const QString& path, const std::array<const char*, N>& suffixes) {
    // Only the part after the last dot counts: "a.b.CFG" gives "CFG" and matches "cfg", while a
    // name without a dot gives an empty suffix that matches nothing.
    const QString suffix = QFileInfo(path).suffix();
    for (const char* listed : suffixes)
        if (suffix.compare(QLatin1String(listed), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// More would bury the check's own messages and say nothing a user could take in.
constexpr std::size_t kMostFileWarnings = 100;

} // namespace

bool isStreamFile(const QString& path) {
    return hasSuffixOf(path, kStreamSuffixes);
}

bool isDroppable(const QString& path) {
    return hasSuffixOf(path, kConfigSuffixes) || hasSuffixOf(path, kStreamSuffixes);
}

QString firstLocalFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Further URLs are ignored, and a URL that is not a local file gives an empty path.
    return data->urls().constFirst().toLocalFile();
}

QStringList fileWarnings(const std::vector<settings::LintFinding>& findings) {
    QStringList warnings;
    for (const settings::LintFinding& finding : findings) {
        // With 250 findings, 100 are listed and one last line reports 150 more; exactly 100
        // findings get no such line.
        if (std::size_t(warnings.size()) == kMostFileWarnings) {
            warnings << QCoreApplication::translate("AVCVideoEncoderDlg",
                                                    "Not shown: %1 more of the file's warnings.")
                            .arg(findings.size() - kMostFileWarnings);
            break;
        }
        // Held in a variable because the string_view below points into its bytes.
        const QByteArray text =
            QCoreApplication::translate("AVCVideoEncoderDlg", settings::lintText(finding.kind).data())
                .toUtf8();
        const std::string filled = settings::fillPlaceholders(
            std::string_view(text.constData(), std::size_t(text.size())), finding.arguments);
        const QString message = QString::fromUtf8(filled.data(), static_cast<qsizetype>(filled.size()));
        warnings << (finding.line == 0 ? message
                                       : QCoreApplication::translate("AVCVideoEncoderDlg", "line %1: %2")
                                             .arg(QString::number(finding.line), message));
    }
    return warnings;
}

QString fileMessageTitle() {
    return QCoreApplication::translate("AVCVideoEncoderDlg", "Quorvane AVC Video Encoder");
}

} // namespace qv::dialog
