// SPDX-License-Identifier: MIT
// The dialog as a user meets it: the information window's scroll position, a refused OK, the mouse wheel
// over the sections, the keys that switch tabs elsewhere, and the Tab key's way through the dialog.

#include "DialogDriver.h"
#include "TestEncoder.h"

#include "companions/CompanionLibraries.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kBothTabs = QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB;
constexpr uint32_t kCheckingStart = kBothTabs | QV_AVC_DLG_LOAD_SAVE;

// More lines than the 80-pixel window holds, warnings first as the window writes them.
void setManyMessages() {
    setMessages("warning one\nwarning two\nwarning three\nwarning four\nwarning five",
                "first error\nsecond error\nthird error",
                "summary one\nsummary two\nsummary three\nsummary four");
}

// The record the stand-in's H264_BD defaults write.
AVCEncoderSettings record() {
    AVCEncoderSettings settings{};
    const int32_t calls = encoder().defaultsCalls;
    qv::companions::encoderDefaultsFunction()(&settings, 8, 0);
    encoder().defaultsCalls = calls;
    return settings;
}

AVCEncoderSettings sampleRecord() {
    AVCEncoderSettings record{};
    qv::companions::encoderDefaultsFunction()(&record, 6, 0);
    return record;
}

struct Run : DialogRun {
    explicit Run(uint32_t flags) : DialogRun(flags, sampleRecord()) {
        QApplication::setActiveWindow(dialog.get());
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("the dialog did not become active");
    }
};

// Where the line of the window that reads `text` is in its viewport.
QRect lineInView(const QTextEdit* log, const QString& text) {
    const QTextBlock block = log->document()->find(text).block();
    if (!block.isValid() || block.text() != text)
        qFatal("the window has no line %s", qPrintable(text));
    return log->cursorRect(QTextCursor(block));
}

bool lineShownWhole(const QTextEdit* log, const QString& text) {
    const QRect line = lineInView(log, text);
    return line.top() >= 0 && line.bottom() < log->viewport()->height();
}

// The line is the window's top line.
bool lineOnTop(const QTextEdit* log, const QString& text) {
    const QRect line = lineInView(log, text);
    return line.top() >= 0 && line.top() < line.height();
}

QScrollBar* columnScrollOf(const QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            return area->verticalScrollBar();
    qFatal("%s is in no scroll area", qPrintable(widget->objectName()));
}

// The value a wheel turn or a key could change.
int valueOf(const QWidget* widget) {
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex();
    if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
        return spin->value();
    return qobject_cast<const QAbstractSlider*>(widget)->value();
}

void turnWheel(QWidget* widget, int notches) {
    const QPointF centre = QPointF(widget->rect().center());
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

// Where a widget is in the dialog with its column scrolled to the top.
QRect unscrolledPlace(const QWidget* widget, const QWidget* dialog) {
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(parent))
            return {widget->mapTo(area->widget(), QPoint()) + area->viewport()->mapTo(dialog, QPoint()),
                    widget->size()};
    return {widget->mapTo(dialog, QPoint()), widget->size()};
}

void showTabOf(const Run& run, const QWidget* widget) {
    auto* tabs = run.widget<QTabWidget>("tabWidget");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(widget))
            tabs->setCurrentIndex(i);
}

// The widget that has the focus, or the box whose inner editor has it.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return QStringLiteral("(none)");
    if (qobject_cast<QTabBar*>(focus) != nullptr)
        return QStringLiteral("tabBar");
    if (focus->objectName().isEmpty() && focus->parentWidget() != nullptr)
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

} // namespace

class DialogUsabilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qv::companions::loadCompanionLibraries(), 0); }
    void cleanupTestCase() { qv::companions::releaseCompanionLibraries(); }
    void init() { encoder() = TestEncoderControl{}; }

    void informationWindowShowsItsFirstLineAfterEveryRewrite();
    void refusedOkShowsTheFirstErrorAndBeeps();
    void wheelOverAnUnfocusedFieldScrollsTheColumn_data();
    void wheelOverAnUnfocusedFieldScrollsTheColumn();
    void tabSwitchingKeysChangeNoValue_data();
    void tabSwitchingKeysChangeNoValue();
    void tabKeyFollowsTheReadingOrder();
    void sectionsToggleBySpaceAndByTheirTitle();
    void presetItemsDescribeThemselvesWhenPointedAt_data();
    void presetItemsDescribeThemselvesWhenPointedAt();
    void buttonsNameWhatTheyDoAndTheirKey();
};

void DialogUsabilityTest::informationWindowShowsItsFirstLineAfterEveryRewrite() {
    setManyMessages();
    Run run(kCheckingStart);
    QTextEdit* log = run.log();
    QVERIFY2(log->verticalScrollBar()->maximum() > 0, "the messages must not fit the window");
    QCOMPARE(log->verticalScrollBar()->value(), 0);
    QVERIFY(lineOnTop(log, "warning one"));

    // The user scrolls down; the next rewrite (after any edit) starts at the top again.
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    run.widget<QSpinBox>("threadsSpin")->setValue(5);
    QCOMPARE(log->verticalScrollBar()->value(), 0);
    QVERIFY(lineOnTop(log, "warning one"));

    // Without warnings and errors their paragraphs are empty and take no room: the first message is on
    // top with nothing to scroll up to above it.
    setMessages("", "", "summary one\nsummary two\nsummary three\nsummary four");
    run.widget<QSpinBox>("threadsSpin")->setValue(6);
    QVERIFY(lineOnTop(log, "summary one"));
    QVERIFY(lineShownWhole(log, "summary two"));
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->minimum());

    // Also when the dialog opens on them: the check runs before the window has its size.
    Run opened(kCheckingStart);
    QVERIFY(lineOnTop(opened.log(), "summary one"));
}

void DialogUsabilityTest::refusedOkShowsTheFirstErrorAndBeeps() {
    setManyMessages();
    encoder().verdict = 1;
    Run run(kCheckingStart);
    const AVCEncoderSettings before = run.host;
    QTextEdit* log = run.log();
    QVERIFY(!lineShownWhole(log, "first error")); // below the five warnings

    QTest::mouseClick(run.widget<QPushButton>("buttonOk"), Qt::LeftButton);
    QVERIFY(run.dialog->isVisible());
    QCOMPARE(run.dialog->refusals, 1);
    QVERIFY(lineOnTop(log, "first error"));
    QVERIFY(std::memcmp(&run.host, &before, sizeof before) == 0);

    encoder().verdict = 0;
    QTest::mouseClick(run.widget<QPushButton>("buttonOk"), Qt::LeftButton);
    QCOMPARE(run.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(run.dialog->refusals, 1);
}

void DialogUsabilityTest::wheelOverAnUnfocusedFieldScrollsTheColumn_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("combo box") << "bitrateModeList";
    QTest::newRow("spin box") << "targetRateSpin";
    QTest::newRow("slider") << "brightnessSlider";
}

void DialogUsabilityTest::wheelOverAnUnfocusedFieldScrollsTheColumn() {
    QFETCH(QString, name);
    Run run(kBothTabs | QV_AVC_DLG_SKIP_FIRST_CHECK);
    auto* field = run.widget<QWidget>(qPrintable(name));
    showTabOf(run, field);
    QScrollBar* column = columnScrollOf(field);
    QVERIFY(column->maximum() > 0);
    column->setValue(0);
    const int value = valueOf(field);
    const int checks = encoder().checkCalls;

    turnWheel(field, 1);
    QCOMPARE(valueOf(field), value);
    QCOMPARE(encoder().checkCalls, checks);
    QVERIFY2(column->value() > 0, "the wheel must scroll the column");

    // With the keyboard focus the field takes the wheel.
    field->setFocus();
    QVERIFY(field->hasFocus());
    turnWheel(field, 1);
    if (valueOf(field) == value)
        turnWheel(field, -1); // the value was at the end the first turn goes to
    QVERIFY(valueOf(field) != value);
}

void DialogUsabilityTest::tabSwitchingKeysChangeNoValue_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("combo, Ctrl+PgDn") << "chromaList" << int(Qt::Key_PageDown);
    QTest::newRow("combo, Ctrl+PgUp") << "chromaList" << int(Qt::Key_PageUp);
    QTest::newRow("spin box, Ctrl+PgDn") << "widthSpin" << int(Qt::Key_PageDown);
    QTest::newRow("slider, Ctrl+PgUp") << "contrastSlider" << int(Qt::Key_PageUp);
}

void DialogUsabilityTest::tabSwitchingKeysChangeNoValue() {
    QFETCH(QString, name);
    QFETCH(int, key);
    Run run(kBothTabs | QV_AVC_DLG_SKIP_FIRST_CHECK);
    auto* field = run.widget<QWidget>(qPrintable(name));
    showTabOf(run, field);
    field->setFocus();
    const int value = valueOf(field);
    QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(valueOf(field), value);
    // The same key without Ctrl is the field's own.
    QTest::keyClick(field, key == Qt::Key_PageUp ? Qt::Key_PageDown : Qt::Key_PageUp);
    QVERIFY(valueOf(field) != value);
}

void DialogUsabilityTest::tabKeyFollowsTheReadingOrder() {
    Run run(kCheckingStart);
    auto* tabs = run.widget<QTabWidget>("tabWidget");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        run.widget<QComboBox>("presetList")->setFocus();
        QStringList visited{focusName()};
        QList<QWidget*> fields;
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (visited.last() == "buttonCancel")
                break;
            visited.append(focusName());
            if (tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()))
                fields.append(QApplication::focusWidget());
        }
        const QStringList head{"presetList", "presetButton", "buttonLoad",
                               "buttonSave", "errorLog",     "tabBar"};
        QCOMPARE(visited.mid(0, head.size()), head);
        QCOMPARE(visited.mid(visited.size() - 2), (QStringList{"buttonOk", "buttonCancel"}));
        QVERIFY2(fields.size() > 10, qPrintable(visited.join(' ')));
        // Every section's button is a stop: the Basic tab has two sections, the Advanced tab four.
        const qsizetype buttons = std::count_if(fields.begin(), fields.end(), [](QWidget* w) {
            return qobject_cast<QToolButton*>(w) != nullptr;
        });
        QCOMPARE(buttons, tab == 0 ? 2 : 4);
        QCOMPARE(visited.size(), head.size() + fields.size() + 2);

        // Down the tab: each field is below the one before, or beside it on the same row.
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QRect before = unscrolledPlace(fields[i - 1], run.dialog.get());
            const QRect after = unscrolledPlace(fields[i], run.dialog.get());
            const bool sameRow = after.top() < before.bottom() && after.left() >= before.right();
            QVERIFY2(after.top() >= before.bottom() || sameRow,
                     qPrintable(QStringLiteral("%1 comes after %2")
                                    .arg(fields[i]->objectName(), fields[i - 1]->objectName())));
        }
    }
}

void DialogUsabilityTest::sectionsToggleBySpaceAndByTheirTitle() {
    Run run(kBothTabs | QV_AVC_DLG_SKIP_FIRST_CHECK);
    auto* page = run.widget<QWidget>("IBitratePage");
    QToolButton* button = nullptr;
    QLabel* title = nullptr;
    // The section's button and title sit in the row above its page.
    for (auto* candidate : page->parentWidget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (candidate->y() < page->y() && (button == nullptr || candidate->y() > button->y()))
            button = candidate;
    for (auto* candidate : page->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (candidate->y() < page->y() && (title == nullptr || candidate->y() > title->y()))
            title = candidate;
    QVERIFY(button != nullptr && title != nullptr);
    QVERIFY(page->isVisible());

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(!page->isVisible());
    QTest::mouseClick(title, Qt::LeftButton);
    QVERIFY(page->isVisible());
    QTest::mouseClick(title, Qt::LeftButton);
    QVERIFY(!page->isVisible());
}

// The open list is built on demand: when it is first asked for, or earlier by a skin switch, which makes
// every combo box build its list.
void DialogUsabilityTest::presetItemsDescribeThemselvesWhenPointedAt_data() {
    QTest::addColumn<int>("skinKey");
    QTest::newRow("default skin") << 0;
    QTest::newRow("metal skin first") << int(Qt::Key_F6);
}

void DialogUsabilityTest::presetItemsDescribeThemselvesWhenPointedAt() {
    QFETCH(int, skinKey);
    Run run(kBothTabs | QV_AVC_DLG_SKIP_FIRST_CHECK);
    if (skinKey != 0)
        QTest::keyClick(run.dialog.get(), Qt::Key(skinKey));
    const int32_t defaultsBefore = encoder().defaultsCalls;
    auto* presets = run.widget<QComboBox>("presetList");
    QAbstractItemView* view = presets->view();
    const int row = presets->findText("H264_BD");
    QVERIFY(presets->itemData(row, Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(encoder().defaultsCalls, defaultsBefore); // nothing asked while nobody points

    presets->showPopup();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, point, view->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view->viewport(), &help);
    presets->hidePopup();

    // The stand-in's defaults, NTSC and PAL: what the preset is, from the encoder library itself.
    const QString tip = presets->itemData(row, Qt::ToolTipRole).toString();
    QCOMPARE(encoder().lastPreset, 8);
    QVERIFY2(tip.contains(
                 QStringLiteral("%1 x %2").arg(record().def_horizontal_size).arg(record().def_vertical_size)),
             qPrintable(tip));
    QVERIFY2(tip.contains("fps") && tip.contains("profile at level") && tip.contains("bit/s"),
             qPrintable(tip));
    QCOMPARE(presets->currentText(), QStringLiteral("H264_DVD")); // pointing chose nothing
}

void DialogUsabilityTest::buttonsNameWhatTheyDoAndTheirKey() {
    Run run(kCheckingStart);
    const struct {
        const char* button;
        const char* key;
    } buttons[] = {{"buttonOk", "(Return)"},
                   {"buttonCancel", "(Esc)"},
                   {"buttonLoad", "(Alt+L)"},
                   {"buttonSave", "(Alt+S)"}};
    for (const auto& button : buttons) {
        const QString tip = run.widget<QPushButton>(button.button)->toolTip();
        QVERIFY2(tip.endsWith(QLatin1String(button.key)), qPrintable(tip));
    }
}

QTEST_MAIN(DialogUsabilityTest)
#include "dialog_usability_test.moc"
