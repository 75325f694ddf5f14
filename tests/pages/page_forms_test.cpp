// SPDX-License-Identifier: MIT
// The forms as built, held against their descriptions in forms/ (kinds, names, properties, list items,
// layout places, signals and slots), and what a description cannot show: every field's tip and the
// sections' arrows.

#include "PageForms.h"
#include "pages/ToolBox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

// Images in different formats compare as unequal even when they look the same, so both sides are
// brought to one format first. A pixmap that failed to load stays a null image, which
// sectionArrows() checks for.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The form descriptions cover sections and containers alike, the tips only the sections, and the
// arrows only the containers. Each test builds its page anew through makePage(), so lists are
// filled as in use.
class PageFormsTest : public QObject {
    Q_OBJECT
private slots:
    void formDescriptions_data();
    void formDescriptions();
    void everyFieldHasTip_data();
    void everyFieldHasTip();
    void sectionArrows_data();
    void sectionArrows();
};

void PageFormsTest::formDescriptions_data() {
    QTest::addColumn<QString>("page");
    for (const char* page : qv::testing::kDescribedPages)
        QTest::newRow(page) << page;
}

void PageFormsTest::formDescriptions() {
    QFETCH(QString, page);
    const QString path = qv::testing::descriptionPath(QV_SOURCE_DIR "/tests/pages/forms", page);
    const QStringList expected = qv::testing::readDescription(path);
    // readDescription() gives an empty list both for a file that cannot be opened and for one with
    // nothing but its header. Stopping here names the path, instead of reporting the whole form as
    // a difference.
    QVERIFY2(!expected.isEmpty(), qPrintable(path + " is missing or empty"));
    const auto built = qv::testing::makePage(page);
    const QString difference = describeDifference(expected, qv::testing::describePage(*built));
    // Both texts go into a single arg() call, so a "%1" or "%2" that happens to stand in the
    // difference is not taken for a place to fill.
    QVERIFY2(difference.isEmpty(),
             qPrintable(QString("the form differs from %1 (after a change on purpose, run "
                                "scripts/update-form-descriptions.sh); \"-\" described, \"+\" built:\n%2")
                            .arg(path, difference + "\n")));
}

void PageFormsTest::everyFieldHasTip_data() {
    QTest::addColumn<QString>("page");
    // makeSectionPage() gives null for the two containers, so the eight described pages yield six
    // rows. The page built for this check is thrown away at once.
    for (const char* page : qv::testing::kDescribedPages)
        if (qv::testing::makeSectionPage(page))
            QTest::newRow(page) << page;
}

// Every field, and every label that names one, says what its setting does.
void PageFormsTest::everyFieldHasTip() {
    QFETCH(QString, page);
    const auto built = qv::testing::makePage(page);
    QStringList untipped;
    for (QWidget* child : built->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(child);
        const bool field = qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
                           qobject_cast<QAbstractSlider*>(child) || qobject_cast<QAbstractButton*>(child);
        // A label counts only if it has a buddy, which is what ties it to a field. Plain text
        // labels may go without a tip.
        if ((field || (label && label->buddy())) && child->toolTip().isEmpty())
            untipped.append(child->objectName());
    }
    QCOMPARE(untipped, QStringList());
}

// The counts match the sections of each tab: video format and bit rate on one, GOP structure,
// motion estimation, rate distortion and misc on the other.
void PageFormsTest::sectionArrows_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("sections");
    QTest::newRow("basic") << "BasicPage" << 2;
    QTest::newRow("advanced") << "AdvancedPage" << 4;
}

// Each section's button shows the down arrow while off and the right arrow while on.
void PageFormsTest::sectionArrows() {
    QFETCH(QString, container);
    QFETCH(int, sections);
    const QImage collapsed = imageOf(QPixmap(":/res_avc/icons/down.png"));
    const QImage expanded = imageOf(QPixmap(":/res_avc/icons/right.png"));
    // Without these two checks the loop could pass for nothing: two null images are equal, and two
    // equal arrows would not tell the states apart.
    QVERIFY2(!collapsed.isNull() && !expanded.isNull(), "arrow icons in the resource tree");
    QVERIFY(collapsed != expanded);

    const auto built = qv::testing::makePage(container);
    auto* toolBox = built->findChild<ToolBox*>();
    QVERIFY(toolBox);
    const QList<QToolButton*> buttons = toolBox->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), sections);
    for (QToolButton* button : buttons) {
        const QIcon icon = button->icon();
        // The icon is asked for at the size of the picture itself, so it needs no scaling and the
        // pixels can be compared exactly.
        QCOMPARE(imageOf(icon.pixmap(collapsed.size(), QIcon::Normal, QIcon::Off)), collapsed);
        QCOMPARE(imageOf(icon.pixmap(collapsed.size(), QIcon::Normal, QIcon::On)), expanded);
    }
}

QTEST_MAIN(PageFormsTest)
#include "page_forms_test.moc"
