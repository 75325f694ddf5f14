// SPDX-License-Identifier: MIT
// The settings pages in the 400-pixel dialog, in the language the run's environment names: every section
// page fits the width its tab gives it, so that nothing needs a horizontal scroll bar and no widget is cut
// off or squeezed below its minimum.

#include "DialogDriver.h"

#include "companions/CompanionLibraries.h"
#include "localization/LanguageEnvironment.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

using qv::testing::expectedLanguage;

namespace {

// The two tab flags account for the two tabs that the test counts and walks through.
constexpr uint32_t kFlags =
    QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_SKIP_FIRST_CHECK;

// The width a widget needs at least, as a layout reckons it.
int neededWidth(const QWidget* widget) {
    // An explicit minimum replaces the hint, even a larger one: minimum 80 with hint 95 gives 80.
    // A minimum of 0 means none was set, and then the hint counts; a widget without a hint reports
    // -1, which any width satisfies.
    const int minimum = widget->minimumWidth();
    return minimum > 0 ? minimum : widget->minimumSizeHint().width();
}

// Every shown widget of the page, with where it ends up in the scroll area's viewport.
void checkWidgetsInside(const QWidget* page, const QWidget* viewport) {
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        // isVisibleTo(page) asks whether the widget would show if the page did, so hidden controls
        // are left out. The inner parts of spin boxes and combo boxes are placed by their parents,
        // which are checked themselves.
        if (!widget->isVisibleTo(page) || widget->parentWidget()->inherits("QAbstractSpinBox") ||
            widget->parentWidget()->inherits("QComboBox"))
            continue;
        // mapTo requires the viewport to be an ancestor of the widget, which holds because the
        // page lies in the scroll area's column.
        const QRect inViewport(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        const QString where = QStringLiteral("%1 %2 at %3..%4 of %5")
                                  .arg(page->objectName(), widget->objectName())
                                  .arg(inViewport.left())
                                  .arg(inViewport.right())
                                  .arg(viewport->width());
        // QRect::right() is left + width - 1, hence the strict comparison: a widget at 0 that is
        // 300 wide ends at 299 and just fits a viewport of 300.
        QVERIFY2(inViewport.left() >= 0 && inViewport.right() < viewport->width(), qPrintable(where));
        QVERIFY2(widget->width() >= neededWidth(widget), qPrintable(QStringLiteral("%1 is %2 wide, needs %3")
                                                                        .arg(where)
                                                                        .arg(widget->width())
                                                                        .arg(neededWidth(widget))));
    }
}

} // namespace

// One run covers one language, and the data rows repeat the same measurements under two skins. The
// libraries and the translator are set up once, before the first dialog is built.
class PageFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(qv::companions::loadCompanionLibraries(), 0);
        const QString language = expectedLanguage().name;
        // A language without a translation needs no .qm file; the source texts then stand as they
        // are.
        if (expectedLanguage().translated) {
            QVERIFY(translator_.load(QStringLiteral(QV_BIN_DIR "/gui_avc_%1.qm").arg(language)));
            QApplication::installTranslator(&translator_);
        }
    }
    void cleanupTestCase() { qv::companions::releaseCompanionLibraries(); }

    void everySectionPageFitsItsTab_data() {
        QTest::addColumn<Qt::Key>("skinKey");
        QTest::newRow("default skin") << Qt::Key_F5;
        QTest::newRow("metal skin") << Qt::Key_F6;
    }
    void everySectionPageFitsItsTab() {
        QFETCH(Qt::Key, skinKey);
        // The dialog works on a pointer to this record, so the record is declared first and
        // thereby destroyed last.
        AVCEncoderSettings record{};
        qv::companions::encoderDefaultsFunction()(&record, 6, 0);
        auto dialog = std::make_unique<ScriptedDialog>(&record, kFlags);
        dialog->show();
        // Sizes are final only when the window is really shown, so nothing is measured before
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The key goes to the shown dialog, so the width below is the one after the skin was
        // chosen.
        QTest::keyClick(dialog.get(), skinKey);
        QCOMPARE(dialog->width(), 400);

        auto* tabs = findWidget<QTabWidget>(dialog.get(), "tabWidget");
        QCOMPARE(tabs->count(), 2);
        // The run really is in its language: the tab titles are translated.
        QCOMPARE(tabs->tabText(0), expectedLanguage().basicTab);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Switching the tab posts layout work; it must be done before any width of the newly
            // shown page is read.
            QApplication::processEvents();
            QWidget* container = tabs->widget(tab);
            QVERIFY2(container->minimumSizeHint().width() <= container->width(),
                     qPrintable(QStringLiteral("%1 needs %2 of %3")
                                    .arg(container->objectName())
                                    .arg(container->minimumSizeHint().width())
                                    .arg(container->width())));

            const auto* scrollArea = container->findChild<QScrollArea*>();
            QVERIFY(scrollArea != nullptr);
            const QWidget* viewport = scrollArea->viewport();
            const QWidget* column = scrollArea->widget();
            QVERIFY2(column->minimumSizeHint().width() <= viewport->width(),
                     qPrintable(QStringLiteral("%1: the sections need %2 of %3")
                                    .arg(container->objectName())
                                    .arg(column->minimumSizeHint().width())
                                    .arg(viewport->width())));
            // Equality catches both directions: a wider column would have to scroll, and a
            // narrower one would leave part of the tab unused.
            QCOMPARE(column->width(), viewport->width());
            // A maximum of 0 says there is nothing to scroll. The visibility is checked as well,
            // since a bar can be shown without any range.
            QCOMPARE(scrollArea->horizontalScrollBar()->maximum(), 0);
            QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());

            int sections = 0;
            // Many plain widgets, labels among them, are QFrames too. Taking direct children alone
            // and then filtering by the first letter of the name keeps those out of the section
            // count.
            for (const QWidget* page : column->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
                if (!page->objectName().startsWith(QLatin1Char('I')))
                    continue;
                ++sections;
                QVERIFY2(page->minimumSizeHint().width() <= viewport->width(),
                         qPrintable(QStringLiteral("%1 needs %2 of %3")
                                        .arg(page->objectName())
                                        .arg(page->minimumSizeHint().width())
                                        .arg(viewport->width())));
                checkWidgetsInside(page, viewport);
            }
            // Without this count the loop would pass with no section found at all, for instance
            // after the object names had changed.
            QCOMPARE(sections, tab == 0 ? 2 : 4);
        }
    }

private:
    // Qt keeps just a pointer to an installed translator, so it has to live as long as the test
    // object and not end with initTestCase.
    QTranslator translator_;
};

QTEST_MAIN(PageFitTest)
#include "page_fit_test.moc"
