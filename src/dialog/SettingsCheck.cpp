// The encoder library's verdict on the working copy and the information window that shows its messages.

#include "dialog/AVCVideoEncoderDlg.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <array>
#include <string>

namespace {

// Light on the window's black base.
const QColor kErrorColour(235, 0, 0, 255);
const QColor kWarningColour(235, 192, 0, 255);
const QColor kInformationColour(235, 255, 255, 255);

// The options the dialog's check always runs with.
constexpr int32_t kCheckOptions = 3;

// Each message ends in a line break; the last one would only add an empty line to its paragraph.
QString paragraphText(const std::string& messages) {
    QString text = QString::fromUtf8(messages.data(), static_cast<qsizetype>(messages.size()));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

void AVCVideoEncoderDlg::setMessageColours() {
    const bool coloured = (flags_ & QV_AVC_DLG_MESSAGE_COLOURS) != 0;
    colours_.error = coloured ? kErrorColour : kInformationColour;
    colours_.warning = coloured ? kWarningColour : kInformationColour;
    colours_.information = kInformationColour;
}

bool AVCVideoEncoderDlg::checkSettings() {
    if (checkSuppressed_)
        return false;
    qv::companions::clearMessageTexts();
    const H264OutVideoChkSettingsFn check = qv::companions::encoderCheckFunction();
    if (check == nullptr) {
        // Without the encoder library nothing can vouch for the settings.
        qv::companions::printError("%s", tr("The encoder library is not loaded.").toUtf8().constData());
    }
    const int32_t verdict =
        check != nullptr ? check(qv::companions::resourceCallback, &working_, kCheckOptions, 0) : 1;
    showSettings();
    writeInformationWindow();
    return verdict == 0;
}

// Warnings first, then errors, then informations, each kind a paragraph in its own colour.
void AVCVideoEncoderDlg::writeInformationWindow() {
    const qv::companions::MessageTexts& texts = qv::companions::messageTexts();
    const std::array<std::pair<const std::string*, QColor>, 3> paragraphs{{
        {&texts.warnings, colours_.warning},
        {&texts.errors, colours_.error},
        {&texts.informations, colours_.information},
    }};

    QTextEdit* log = form_.errorLog;
    // Rewritten on every edit: a history of the rewrites would only grow.
    log->document()->setUndoRedoEnabled(false);
    QTextCursor cursor(log->document());
    // One edit block: the document lays itself out and tells its views once, not once per insertion.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    bool first = true;
    for (const auto& [messages, colour] : paragraphs) {
        QTextCharFormat format;
        format.setForeground(colour);
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.setBlockCharFormat(format);
        // Inserted as plain text: a message is never read as markup.
        cursor.insertText(paragraphText(*messages), format);
        first = false;
    }
    cursor.endEditBlock();
}
