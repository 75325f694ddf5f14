// SPDX-License-Identifier: MIT
// The information window's text written line by line: after any earlier text, the document must hold
// exactly what clearing it and inserting the paragraphs gives, and unchanged lines must stay untouched.

#include "dialog/InformationText.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace {

using Paragraphs = std::array<qv::dialog::InformationParagraph, 3>;

// These three colours serve both the paragraphs handed to the code under test and the expected
// blocks, where they appear as names such as #ebc000 for 235, 192, 0.
const QColor kAmber(235, 192, 0);
const QColor kRed(235, 0, 0);
const QColor kLight(235, 255, 255);

// The array order is the line order: warnings first, then errors, then informations. The warning
// colour can be varied on its own, so a row can change a format while every text stays the same.
Paragraphs report(const QString& warnings, const QString& errors, const QString& informations,
                  const QColor& warningColour = kAmber) {
    return {{{warnings, warningColour}, {errors, kRed}, {informations, kLight}}};
}

// How the window was written before it kept unchanged lines: cleared, then each paragraph inserted.
void writeInFull(QTextDocument& document, const Paragraphs& paragraphs) {
    QTextCursor cursor(&document);
    // Removing the selection leaves one empty block behind. The first paragraph goes into that
    // block, and this is why the loop inserts a block just before the later ones; otherwise the
    // document would start with an extra empty line.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    bool first = true;
    for (const auto& [text, colour] : paragraphs) {
        QTextCharFormat format;
        format.setForeground(colour);
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), format);
        // An empty paragraph has no fragment to carry its colour, so the block itself must hold
        // it. The first block also survives the clearing and would otherwise keep the colour of
        // the earlier text.
        cursor.setBlockCharFormat(format);
        // Line breaks inside the text start new blocks here, so one paragraph can become several:
        // "w1\nw2" gives two.
        cursor.insertText(text, format);
        first = false;
    }
    // Visibility is set in a pass of its own once all text is in, because insertText creates
    // blocks the loop above does not see. In "f\n\ng" the middle block is empty and gets hidden.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.setVisible(!block.text().isEmpty());
}

// Everything of a block that shows: text, formats of the block and of its fragments, visibility.
QStringList blocksOf(const QTextDocument& document) {
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList fragments;
        // A block has one fragment per run of equal character format, so a line wrongly pieced
        // together from two formats shows up as two entries even if its text is right.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            fragments << QStringLiteral("%1@%2").arg(it.fragment().text(),
                                                     it.fragment().charFormat().foreground().color().name());
        // The multi-argument arg() replaces all places in one pass, so a percent sign in a block's
        // text cannot be taken for a later placeholder.
        blocks << QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(block.text(), block.charFormat().foreground().color().name(),
                           QString::number(block.charFormat().properties().size()),
                           QString::number(block.blockFormat() == QTextBlockFormat()),
                           QString::number(block.isVisible()), fragments.join(QLatin1Char(',')));
    }
    return blocks;
}

} // namespace

// The first test compares the final state with writeInFull as reference, the second looks at how
// little is changed on the way there, and the third at the undo stack. All work on bare documents
// without a window.
class InformationTextTest : public QObject {
    Q_OBJECT
private slots:
    void leavesWhatAFullRewriteLeaves_data();
    void leavesWhatAFullRewriteLeaves();
    void touchesOnlyFromTheFirstChangedLine();
    void keepsNoHistory();
};

void InformationTextTest::leavesWhatAFullRewriteLeaves_data() {
    QTest::addColumn<Paragraphs>("before");
    QTest::addColumn<Paragraphs>("after");
    QTest::addColumn<bool>("importedLineFirst");
    // This makes five blocks: two empty hidden ones for warnings and errors, then the three
    // information lines as blocks 2 to 4.
    const Paragraphs typical = report("", "", "stream\nrate 20000 kbit/s\nprofile");
    QTest::newRow("same text") << typical << typical << false;
    QTest::newRow("one line in the middle")
        << typical << report("", "", "stream\nrate 19000 kbit/s\nprofile") << false;
    QTest::newRow("last line") << typical << report("", "", "stream\nrate 20000 kbit/s\nlevel") << false;
    QTest::newRow("lines dropped at the end") << typical << report("", "", "stream") << false;
    QTest::newRow("lines added at the end")
        << typical << report("", "", "stream\nrate 20000 kbit/s\nprofile\nx") << false;
    QTest::newRow("a warning appears")
        << typical << report("w", "", "stream\nrate 20000 kbit/s\nprofile") << false;
    // The text "e" moves from block 1 to block 0 and must turn from red to amber, so moving it
    // with its old format would fail.
    QTest::newRow("an error moves to the warnings") << report("", "e", "i") << report("e", "", "i") << false;
    // Here every text matches; a writer that compared texts alone would leave the warning amber.
    QTest::newRow("only a colour changes") << report("w", "e", "i") << report("w", "e", "i", kLight) << false;
    // Five blocks shrink to three empty ones, not to one: each empty paragraph keeps its block.
    QTest::newRow("everything goes") << report("w1\nw2", "e1\ne2", "i") << report("", "", "") << false;
    QTest::newRow("from nothing") << report("", "", "") << report("w1\nw2", "e1\ne2", "i") << false;
    // \r, \r\n and U+2029 each start a new block, while U+2028 stays inside its block. The
    // warnings thus take four blocks, the empty error one and the informations three, eight in
    // all.
    QTest::newRow("every way of breaking a line")
        << typical << report(QString("a\rb\r\nc") + QChar(0x2029) + "d" + QChar(0x2028) + "e", "", "f\n\ng")
        << false;
    QTest::newRow("markup stays text") << typical << report("", "<b>x</b>", "&amp;") << false;
    QTest::newRow("after an imported line") << typical << typical << true;
    QTest::newRow("after an imported line, changed") << typical << report("w", "", "stream") << true;
}

void InformationTextTest::leavesWhatAFullRewriteLeaves() {
    QFETCH(Paragraphs, before);
    QFETCH(Paragraphs, after);
    QFETCH(bool, importedLineFirst);
    QTextDocument written;
    QTextDocument reference;
    // Both documents go through the same two writes. Comparing after the first one as well makes
    // sure that a difference found at the end comes from the rewrite.
    qv::dialog::writeInformationText(written, before);
    writeInFull(reference, before);
    QCOMPARE(blocksOf(written), blocksOf(reference));
    // The extra line goes into one document alone, so the next write has to remove it to match the
    // reference again.
    if (importedLineFirst) {
        // What a video file's import puts in front of the check's report.
        QTextCursor cursor(&written);
        QTextCharFormat format;
        format.setForeground(kAmber);
        // The new cursor stands at position 0, so this pushes the whole report down by one block
        // and leaves the cursor in the old first line; stepping back reaches the empty block now
        // in front.
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::PreviousBlock);
        cursor.setBlockCharFormat(format);
        cursor.insertText("Taken from clip.mpg", format);
    }
    qv::dialog::writeInformationText(written, after);
    writeInFull(reference, after);
    QCOMPARE(blocksOf(written), blocksOf(reference));
    QCOMPARE(written.toPlainText(), reference.toPlainText());
}

void InformationTextTest::touchesOnlyFromTheFirstChangedLine() {
    QTextDocument document;
    document.documentLayout(); // a document tells of changes only once it has a layout
    qv::dialog::writeInformationText(document, report("", "", "stream\nrate 20000 kbit/s\nprofile"));
    // The spy starts after the first write, so it counts just the changes of the later ones.
    QSignalSpy changes(&document, &QTextDocument::contentsChange);
    qv::dialog::writeInformationText(document, report("", "", "stream\nrate 20000 kbit/s\nprofile"));
    QCOMPARE(changes.size(), 0);

    // Blocks 0 and 1 are empty and take one position each, and "stream" with its separator takes
    // seven, so the rate line starts at position 9.
    const int changedLine = document.findBlockByNumber(3).position(); // after the two empty paragraphs
    qv::dialog::writeInformationText(document, report("", "", "stream\nrate 19000 kbit/s\nprofile"));
    // One signal means the whole rewrite arrives as a single edit. Its first argument is the
    // position where the change begins, so an earlier start would show that unchanged lines were
    // rewritten.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toInt(), changedLine);
    QCOMPARE(document.toPlainText(), QString("\n\nstream\nrate 19000 kbit/s\nprofile"));
}

void InformationTextTest::keepsNoHistory() {
    QTextDocument document;
    // The last line differs in each round, so every write really edits the document and would
    // leave an undo step if undo were recorded.
    for (const char* rate : {"1", "2", "3"})
        qv::dialog::writeInformationText(document, report("w", "", rate));
    QVERIFY(!document.isUndoAvailable());
    QCOMPARE(document.availableUndoSteps(), 0);
}

QTEST_MAIN(InformationTextTest)
#include "information_text_test.moc"
