// SPDX-License-Identifier: MIT
// The encoder library's verdict on the working copy and the information window that shows its messages.

#include "dialog/AVCVideoEncoderDlg.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"
#include "dialog/InformationText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <array>
#include <cstring>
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

bool AVCVideoEncoderDlg::checkSettings(const QStringList& fileWarnings, RecordShown shown) {
    if (checkSuppressed_)
        return false;
    qv::companions::clearMessageTexts();
    for (const QString& warning : fileWarnings)
        qv::companions::printWarning("%s", warning.toUtf8().constData());
    const H264OutVideoChkSettingsFn check = qv::companions::encoderCheckFunction();
    if (check == nullptr) {
        // Without the encoder library nothing can vouch for the settings.
        qv::companions::printError("%s", tr("The encoder library is not loaded.").toUtf8().constData());
    }
    // The library may correct the record it checks.
    const AVCEncoderSettings checked = working_;
    const int32_t verdict =
        check != nullptr ? check(qv::companions::resourceCallback, &working_, kCheckOptions, 0) : 1;
    // An edit has just shown the working copy; showing the same record again would change nothing.
    if (shown == RecordShown::No || std::memcmp(&checked, &working_, sizeof working_) != 0)
        showSettings();
    writeInformationWindow();
    return verdict == 0;
}

// Warnings first, then errors, then informations, each kind a paragraph in its own colour. An edit
// changes a line or two of the check's report, so only those are written again.
void AVCVideoEncoderDlg::writeInformationWindow() {
    const qv::companions::MessageTexts& texts = qv::companions::messageTexts();
    const std::array<qv::dialog::InformationParagraph, 3> paragraphs{{
        {paragraphText(texts.warnings), colours_.warning},
        {paragraphText(texts.errors), colours_.error},
        {paragraphText(texts.informations), colours_.information},
    }};
    qv::dialog::writeInformationText(*form_.errorLog->document(), paragraphs);
    showInformationFrom(firstMessageLine());
}

// A kind without messages keeps its paragraph but takes no room: no empty line above the messages.
void AVCVideoEncoderDlg::hideEmptyParagraphs() {
    // Called inside the edit block that wrote the paragraphs, so their layout is redone once it ends.
    for (QTextBlock block = form_.errorLog->document()->begin(); block.isValid(); block = block.next())
        block.setVisible(!block.text().isEmpty());
}

// The first line that holds a message: the paragraphs of kinds without messages are empty (and hidden).
int AVCVideoEncoderDlg::firstMessageLine() const {
    for (QTextBlock block = form_.errorLog->document()->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            return block.blockNumber();
    return 0;
}

// Scrolls the information window so that the line is its top line, shown whole; the window's own cursor
// goes there too, so that no later layout pass scrolls back to where the text ended. The window lays its
// text out again when it gets its size, so the line is kept and shown again whenever the range changes.
void AVCVideoEncoderDlg::showInformationFrom(int line) {
    informationTopLine_ = line;
    QTextEdit* log = form_.errorLog;
    const QTextBlock block = log->document()->findBlockByNumber(line);
    QTextCursor start(log->document());
    if (block.isValid())
        start.setPosition(block.position());
    log->setTextCursor(start);
    const QRectF box = log->document()->documentLayout()->blockBoundingRect(block);
    const int margin = static_cast<int>(log->document()->documentMargin());
    QScrollBar* scroll = log->verticalScrollBar();
    scroll->setValue(block.isValid() ? static_cast<int>(box.top()) - margin : scroll->minimum());
    log->horizontalScrollBar()->setValue(0);
}

// The window holds the warnings, then the errors, each message a line of its own and each kind at least one
// (maybe empty) line: the first error follows the warnings' lines.
void AVCVideoEncoderDlg::showFirstError() {
    const qv::companions::MessageTexts& texts = qv::companions::messageTexts();
    const int warningLines = static_cast<int>(paragraphText(texts.warnings).count(QLatin1Char('\n'))) + 1;
    showInformationFrom(texts.errors.empty() ? firstMessageLine() : warningLines);
}

void AVCVideoEncoderDlg::signalRefusal() {
    QApplication::beep();
}
