// SPDX-License-Identifier: MIT
#include "dialog/InformationWindow.h"

#include "dialog/InformationText.h"

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <array>
#include <string>

namespace qv::dialog {
namespace {

// Light on the window's black base.
const QColor kErrorColour(235, 0, 0, 255);
const QColor kWarningColour(235, 192, 0, 255);
const QColor kInformationColour(235, 255, 255, 255);

// Each message ends in a line break; the last one would only add an empty line to its paragraph.
QString paragraphText(const std::string& messages) {
    QString text = QString::fromUtf8(messages.data(), static_cast<qsizetype>(messages.size()));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

void InformationWindow::setColours(bool coloured) {
    QPalette palette = log_->palette();
    palette.setColor(QPalette::All, QPalette::Base, Qt::black);
    log_->setPalette(palette);
    error_ = coloured ? kErrorColour : kInformationColour;
    warning_ = coloured ? kWarningColour : kInformationColour;
    information_ = kInformationColour;
}

QColor InformationWindow::colour(MessageKind kind) const {
    switch (kind) {
    case MessageKind::Error:
        return error_;
    case MessageKind::Warning:
        return warning_;
    case MessageKind::Information:
        break;
    }
    return information_;
}

void InformationWindow::showReport(const qv::companions::MessageTexts& texts) {
    const std::array<InformationParagraph, 3> paragraphs{{
        {paragraphText(texts.warnings), warning_},
        {paragraphText(texts.errors), error_},
        {paragraphText(texts.informations), information_},
    }};
    writeInformationText(*log_->document(), paragraphs);
    showFrom(firstMessageLine());
}

void InformationWindow::prependLine(const QString& text, MessageKind kind) {
    QTextCursor cursor(log_->document());
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat format;
    format.setForeground(colour(kind));
    const bool empty = log_->document()->isEmpty();
    cursor.beginEditBlock();
    if (!empty) {
        // The new line becomes its own block in front of the first one, which keeps its own colour.
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::PreviousBlock);
    }
    cursor.setBlockCharFormat(format);
    // Plain text: a file name is never read as markup.
    cursor.insertText(text, format);
    // The block split off may be an empty paragraph that was hidden, and the one now holding the line
    // may have been that hidden paragraph.
    hideEmptyParagraphs();
    cursor.endEditBlock();
    showFrom(firstMessageLine());
}

// The window holds the warnings, then the errors, each message a line of its own and each kind at least one
// (maybe empty) line: the first error follows the warnings' lines.
void InformationWindow::showFirstError(const qv::companions::MessageTexts& texts) {
    const int warningLines = static_cast<int>(paragraphText(texts.warnings).count(QLatin1Char('\n'))) + 1;
    showFrom(texts.errors.empty() ? firstMessageLine() : warningLines);
}

void InformationWindow::keepTopLine() {
    showFrom(topLine_);
}

// A kind without messages keeps its paragraph but takes no room: no empty line above the messages.
void InformationWindow::hideEmptyParagraphs() {
    // Called inside the edit block that wrote the paragraphs, so their layout is redone once it ends.
    for (QTextBlock block = log_->document()->begin(); block.isValid(); block = block.next())
        block.setVisible(!block.text().isEmpty());
}

// The first line that holds a message: the paragraphs of kinds without messages are empty (and hidden).
int InformationWindow::firstMessageLine() const {
    for (QTextBlock block = log_->document()->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            return block.blockNumber();
    return 0;
}

// Scrolls the information window so that the line is its top line, shown whole; the window's own cursor
// goes there too, so that no later layout pass scrolls back to where the text ended. The window lays its
// text out again when it gets its size, so the line is kept and shown again whenever the range changes.
void InformationWindow::showFrom(int line) {
    topLine_ = line;
    const QTextBlock block = log_->document()->findBlockByNumber(line);
    QTextCursor start(log_->document());
    if (block.isValid())
        start.setPosition(block.position());
    log_->setTextCursor(start);
    const QRectF box = log_->document()->documentLayout()->blockBoundingRect(block);
    const int margin = static_cast<int>(log_->document()->documentMargin());
    QScrollBar* scroll = log_->verticalScrollBar();
    scroll->setValue(block.isValid() ? static_cast<int>(box.top()) - margin : scroll->minimum());
    log_->horizontalScrollBar()->setValue(0);
}

} // namespace qv::dialog
