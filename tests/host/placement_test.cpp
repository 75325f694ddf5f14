// SPDX-License-Identifier: MIT
// Centring over the host window, with the native rectangle's exclusive right and bottom edges.
#include "host/DialogPlacement.h"

#include <QTest>

// Feeds host frames and dialog sizes through edgesOf() and centredOver() and compares the
// resulting top-left corner. Qt Test pairs centresOverHost with its _data slot by name and runs it
// once per row, so the column names must match those fetched.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centresOverHost_data() {
        QTest::addColumn<QRect>("hostFrame");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("800 wide at left 100")
            << QRect(100, 50, 800, 600) << QSize(400, 300) << QPoint(300, 200);
        // (0 + 801) / 2 = 400 and 401 / 2 = 200: each half truncated, not the difference.
        QTest::newRow("odd widths") << QRect(0, 0, 801, 601) << QSize(401, 301) << QPoint(200, 150);
        // (-101 + 0) / 2 is -50 toward zero, not -51.
        QTest::newRow("left of the screen") << QRect(-101, -101, 101, 101) << QSize(1, 1) << QPoint(-50, -50);
        // 200 / 2 - 400 / 2 = -100 and 100 / 2 - 804 / 2 = -352: a negative position is kept, not
        // clamped to the host's corner.
        QTest::newRow("dialog larger than host")
            << QRect(0, 0, 200, 100) << QSize(400, 804) << QPoint(-100, -352);
    }
    void centresOverHost() {
        QFETCH(QRect, hostFrame);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, expected);
        QCOMPARE(qv::host::centredOver(qv::host::edgesOf(hostFrame), dialog), expected);
    }

    // QRect::right() is left + width - 1, here 899; the edge has to be 900 for the difference to
    // equal the width.
    void edgesAreExclusive() {
        const qv::host::WindowEdges edges = qv::host::edgesOf(QRect(100, 20, 800, 600));
        QCOMPARE(edges.right - edges.left, 800);
        QCOMPARE(edges.bottom - edges.top, 600);
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "placement_test.moc"
