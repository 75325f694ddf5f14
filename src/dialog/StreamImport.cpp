// SPDX-License-Identifier: MIT
#include "dialog/StreamImport.h"

#include "settings/FieldMeanings.h"
#include "settings/StreamPicture.h"

#include <QStringList>

#include <array>

namespace qv::dialog {
namespace {

// Ties one bit of the host's lock flags to the words that taken() shows for it. The name is
// untranslated source text, so it has to go through tr() where it is used.
struct LockName {
    uint32_t flag;
    const char* name;
};

// The order here is the order in which kept settings are listed. QT_TRANSLATE_NOOP only marks the
// words for extraction; its context must equal the one StreamImportTexts declares, or tr() finds
// no translation and shows the English.
constexpr std::array<LockName, 3> kLockNames{{
    {QV_AVC_DLG_LOCK_SIZE, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "picture size")},
    {QV_AVC_DLG_LOCK_FRAME_RATE, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "frame rate")},
    {QV_AVC_DLG_LOCK_PIXEL_ASPECT, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "pixel aspect ratio")},
}};

// One of the importer's codes and the words that stand for it.
struct CodeText {
    int32_t code;
    const char* text;
};

// 25, 29.97, 23.976: at most three decimals, none that are zero.
QString rateText(const MpegInStreamInfo& info) {
    // The cast comes before the division so that the fraction survives: 30000/1001 gives "29.970",
    // then "29.97".
    QString text = QString::number(static_cast<double>(info.frame_rate_num) / info.frame_rate_den, 'f', 3);
    // Three fixed decimals guarantee a decimal point, which stops this loop before it reaches the
    // whole number: "50.000" becomes "50." and then "50", not "5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Looked up by the reading's result code. A code without an entry shows the importer's reason
// alone.
constexpr std::array<CodeText, 4> kFailureSummaries{{
    {MPEGIN_ERROR_NOT_A_FILE, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "not a local file that can be read")},
    {MPEGIN_ERROR_UNREADABLE, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "not a video file that can be read")},
    {MPEGIN_ERROR_NO_VIDEO, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "no video stream")},
    {MPEGIN_ERROR_INTERRUPTED, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "reading the file took too long")},
}};

// The importer's own reason, in English; in another language the result's summary comes first.
QString reasonText(const qv::companions::StreamReading& reading) {
    const QString reason = QString::fromUtf8(reading.reason().c_str());
    for (const CodeText& failure : kFailureSummaries) {
        if (failure.code != reading.result)
            continue;
        const QString summary = StreamImportTexts::tr(failure.text);
        // tr() hands back its source text when no translation applies, so equality means the
        // dialog speaks English and the more specific reason is enough. The second test avoids
        // printing the same words twice, as in "x (x)".
        if (summary == QLatin1String(failure.text) || summary == reason)
            return reason;
        return QStringLiteral("%1 (%2)").arg(summary, reason);
    }
    return reason;
}

} // namespace

bool StreamImportTexts::takesWithCaveats(const MpegInStreamInfo& info) {
    // These three conditions are the ones for which taken() appends a closing sentence, so the
    // colour and the text must change together. Only the value 1 counts as a varying rate, and a
    // later size counts only when both its sides are known.
    return info.frame_rate_varies == 1 || qv::settings::hasUnusualFrameRate(info) ||
           (info.later_width > 0 && info.later_height > 0);
}

QString StreamImportTexts::failure(const QString& fileName, const companions::StreamReading& reading) {
    // Both values go into a single arg() call, which replaces them in one pass; with chained
    // calls, a "%2" inside the file name would be taken for the placeholder.
    return tr("Nothing was taken from %1: %2").arg(fileName, reasonText(reading));
}

QString StreamImportTexts::taken(const QString& fileName, const MpegInStreamInfo& info, uint32_t keptLocks) {
    QStringList parts;
    // A value that is not positive adds no part, so the list holds just what the importer found.
    if (info.width > 0 && info.height > 0)
        parts << tr("%1 × %2").arg(info.width).arg(info.height);
    if (info.rotation != 0)
        parts << tr("turned %1° for display").arg(info.rotation);
    // Both halves of the fraction are tested because rateText() divides by the second.
    if (info.frame_rate_num > 0 && info.frame_rate_den > 0) {
        QString rate = tr("%1 fps").arg(rateText(info));
        // Pulldown is tested first and replaces the scan word: 24000/1001 with pulldown reads
        // "23.976 fps with 3:2 pulldown", whatever the scan says.
        if (info.pulldown == MPEGIN_PULLDOWN_3_2)
            rate = tr("%1 with 3:2 pulldown").arg(rate);
        else if (info.scan == MPEGIN_SCAN_INTERLACED)
            rate = tr("%1 interlaced").arg(rate);
        else if (info.scan == MPEGIN_SCAN_PROGRESSIVE)
            rate = tr("%1 progressive").arg(rate);
        parts << rate;
        if (info.frame_rate_varies == 1)
            parts << tr("variable frame rate");
    }
    // Field order means something only for interlaced pictures, so it is left out for other scans
    // even when the importer reports one.
    if (info.scan == MPEGIN_SCAN_INTERLACED && info.field_order == MPEGIN_FIELDS_TOP_FIRST)
        parts << tr("top field first");
    if (info.scan == MPEGIN_SCAN_INTERLACED && info.field_order == MPEGIN_FIELDS_BOTTOM_FIRST)
        parts << tr("bottom field first");
    // The importer's chroma codes are the record's.
    if (const auto chroma = qv::settings::codeName("chroma_format", info.chroma_format))
        parts << QString::fromLatin1(chroma->data(), qsizetype(chroma->size()));
    // Two depths appear only when both are known and differ, such as "10/8 bits". Otherwise luma
    // speaks for both, and an unknown luma depth adds nothing.
    if (info.bit_depth_luma > 0 && info.bit_depth_chroma > 0 && info.bit_depth_luma != info.bit_depth_chroma)
        parts << tr("%1/%2 bits").arg(info.bit_depth_luma).arg(info.bit_depth_chroma);
    else if (info.bit_depth_luma > 0)
        parts << tr("%1 bits").arg(info.bit_depth_luma);

    QString text = tr("Taken from %1: %2").arg(fileName, parts.join(QLatin1String(", ")));
    QStringList kept;
    // Bits in keptLocks without an entry in the table are passed over silently.
    for (const LockName& lock : kLockNames)
        if ((keptLocks & lock.flag) != 0)
            kept << tr(lock.name);
    if (!kept.isEmpty())
        text +=
            QLatin1Char(' ') + tr("Kept as the host locked them: %1.").arg(kept.join(QLatin1String(", ")));
    if (info.frame_rate_varies == 1)
        text += QLatin1Char(' ') +
                tr("Its frame rate varies: %1 fps is the rate most of its frames keep.").arg(rateText(info));
    if (qv::settings::hasUnusualFrameRate(info))
        text += QLatin1Char(' ') + tr("%1 fps is no broadcast or film frame rate.").arg(rateText(info));
    if (info.later_width > 0 && info.later_height > 0)
        text += QLatin1Char(' ') +
                tr("Its picture size changes further on, to %1 × %2; the first size was taken.")
                    .arg(info.later_width)
                    .arg(info.later_height);
    return text;
}

QString StreamImportTexts::movedGop(const std::vector<settings::MovedGopField>& moved, double frameRate) {
    QStringList changes;
    for (const auto& field : moved)
        changes << tr("%1 %2 to %3")
                       .arg(QLatin1String(field.key.data(), qsizetype(field.key.size())))
                       .arg(field.from)
                       .arg(field.to);
    // Every family other than Pal is worded as NTSC. The rate must be the new one, since the
    // sentence names the variant moved to.
    const bool pal = qv::settings::rateFamily(frameRate) == qv::settings::RateFamily::Pal;
    return tr("The GOP follows the new rate into the preset's %1 variant: %2.")
        .arg(pal ? QStringLiteral("PAL") : QStringLiteral("NTSC"), changes.join(QLatin1String(", ")));
}

} // namespace qv::dialog
