/* SPDX-License-Identifier: MIT */
#pragma once
// The information window's text: paragraphs of messages, each in its own colour, written into a document
// so that only the lines whose text or colour changed are touched.

#include <QtCore/QString>
#include <QtGui/QColor>

#include <span>

class QTextDocument;

namespace qv::dialog {

// One kind of message: its lines (separated as a text cursor separates inserted text into blocks) and
// their colour.
struct InformationParagraph {
    QString text;
    QColor colour;
};

// Leaves `document` as clearing it and inserting the paragraphs would: each paragraph's lines as blocks
// in its colour, given as plain text, a line without text hidden. Blocks that already show their line are
// kept, so an unchanged text causes no change at all and a changed one lays out only the blocks from the
// first change on. Keeps no undo history.
void writeInformationText(QTextDocument& document, std::span<const InformationParagraph> paragraphs);

} // namespace qv::dialog
