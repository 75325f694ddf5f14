// SPDX-License-Identifier: MIT
#include "dialog/InformationText.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <vector>

namespace qv::dialog {

namespace {

// A line as the document should show it.
struct ShownLine {
    QStringView text;
    QTextCharFormat format;
    QTextBlockFormat blockFormat;
};

// The characters at which a text cursor's insertion starts a new block; "\r\n" counts as one.
bool startsNewBlock(QChar character) {
    return character == QLatin1Char('\n') || character == QLatin1Char('\r') ||
           character == QChar::ParagraphSeparator || character == QChar(0xfdd0) || character == QChar(0xfdd1);
}

// The lines of the paragraphs in order. The first paragraph's lines keep the first block's format, as
// clearing the document keeps it; the others start from the default one.
std::vector<ShownLine> shownLines(std::span<const InformationParagraph> paragraphs,
                                  const QTextBlockFormat& firstBlockFormat) {
    std::vector<ShownLine> lines;
    for (size_t index = 0; index < paragraphs.size(); ++index) {
        const InformationParagraph& paragraph = paragraphs[index];
        QTextCharFormat format;
        format.setForeground(paragraph.colour);
        const QTextBlockFormat blockFormat = index == 0 ? firstBlockFormat : QTextBlockFormat();
        const QString& text = paragraph.text;
        qsizetype start = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (!startsNewBlock(text[at]))
                continue;
            lines.push_back({QStringView(text).sliced(start, at - start), format, blockFormat});
            if (text[at] == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n'))
                ++at;
            start = at + 1;
        }
        lines.push_back({QStringView(text).sliced(start), format, blockFormat});
    }
    return lines;
}

bool showsLine(const QTextBlock& block, const ShownLine& line) {
    if (block.text() != line.text || block.charFormat() != line.format ||
        block.blockFormat() != line.blockFormat || block.isVisible() == line.text.isEmpty())
        return false;
    for (QTextBlock::iterator fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat() != line.format)
            return false;
    return true;
}

void insertLine(QTextCursor& cursor, const ShownLine& line) {
    if (!line.text.isEmpty())
        cursor.insertText(line.text.toString(), line.format);
    // An empty line takes no room, so that no empty line shows above the messages.
    cursor.block().setVisible(!line.text.isEmpty());
}

} // namespace

void writeInformationText(QTextDocument& document, std::span<const InformationParagraph> paragraphs) {
    if (document.isUndoRedoEnabled())
        document.setUndoRedoEnabled(false);
    const std::vector<ShownLine> lines = shownLines(paragraphs, document.begin().blockFormat());
    size_t kept = 0;
    QTextBlock block = document.begin();
    while (kept < lines.size() && block.isValid() && showsLine(block, lines[kept])) {
        ++kept;
        block = block.next();
    }
    if (kept == lines.size() && !block.isValid())
        return;

    QTextCursor cursor(&document);
    // One edit block: the document lays itself out and tells its views once.
    cursor.beginEditBlock();
    size_t next = kept;
    if (!block.isValid()) {
        cursor.movePosition(QTextCursor::End);
    } else if (kept == lines.size()) {
        // Only blocks beyond the last line remain: they go with the break in front of them (with no lines
        // at all, everything goes).
        cursor.setPosition(kept == 0 ? 0 : block.position() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        // The first differing block is emptied and reused, the ones after it go.
        cursor.setPosition(block.position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        const ShownLine& line = lines[next++];
        // Only where they differ: a block's formats belong to the break in front of it, so setting them
        // would change (and lay out again) the kept block before it as well.
        if (cursor.blockFormat() != line.blockFormat)
            cursor.setBlockFormat(line.blockFormat);
        if (cursor.blockCharFormat() != line.format)
            cursor.setBlockCharFormat(line.format);
        insertLine(cursor, line);
    }
    for (; next < lines.size(); ++next) {
        cursor.insertBlock(lines[next].blockFormat, lines[next].format);
        insertLine(cursor, lines[next]);
    }
    cursor.endEditBlock();
}

} // namespace qv::dialog
