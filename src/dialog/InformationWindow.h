/* SPDX-License-Identifier: MIT */
#pragma once
// The dialog's information window: the check's messages, warnings first, then errors, then informations,
// each kind a paragraph in its own colour, and the line shown on top.

#include "companions/MessagePrinters.h"

#include <QtCore/QString>
#include <QtGui/QColor>

class QTextEdit;

namespace qv::dialog {

enum class MessageKind { Error, Warning, Information };

class InformationWindow {
public:
    // The form's text window, which the window writes into from then on.
    explicit InformationWindow(QTextEdit& log) : log_(&log) {}
    // The black base and the messages' colours; `coloured` follows the dialog's message colours flag.
    void setColours(bool coloured);

    QColor colour(MessageKind kind) const;
    // The check's report. An edit changes a line or two of it, so only those are written again.
    void showReport(const qv::companions::MessageTexts& texts);
    // A line of its own in front of the report, such as what an import took.
    void prependLine(const QString& text, MessageKind kind);
    // Scrolls to the report's first error, or to its first message when there is none.
    void showFirstError(const qv::companions::MessageTexts& texts);
    // Shows the top line again once the window has laid its text out anew.
    void keepTopLine();

private:
    void hideEmptyParagraphs();
    int firstMessageLine() const;
    void showFrom(int line);

    QTextEdit* log_;
    QColor error_;
    QColor warning_;
    QColor information_;
    int topLine_ = 0;
};

} // namespace qv::dialog
