// SPDX-License-Identifier: MIT
// The dialog's form on a plain QDialog, its embedded resources and its skins.

#include "dialog/DialogForm.h"
#include "dialog/Skins.h"
#include "res_avc/ResourceRegistration.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QResource>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <memory>

namespace {

// A dialog with the form built on it.
struct FormFixture {
    // Declared before the form, so it is created first and destroyed last. The widgets that
    // setupUi builds belong to the dialog and go with it; the form only points at them.
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    Ui::IAVCVideoEncoderDlg form;
    FormFixture() { form.setupUi(dialog.get()); }
};

// Marks every text of one context, so a test can tell which context a text was looked up in.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : context_(context) {}
    // A translator that has loaded no file counts as empty, and installTranslator returns false
    // for an empty one. This override lets the installation succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        // The stored context is compared by content, not by address. In the right context
        // "Preset:" becomes "<Preset:>"; in another one the null string tells Qt that there is no
        // translation, so the source text shows.
        return context_ == context ? QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">")
                                   : QString();
    }

private:
    // Holds its own copy of the bytes, so the caller's string need not outlive the translator.
    QByteArray context_;
};

QString readSource(const char* relativePath) {
    // QV_SOURCE_DIR is joined to the path at compile time, so the files are read from the source
    // tree and not from the embedded resources.
    QFile file(QStringLiteral(QV_SOURCE_DIR "/") + QString::fromLatin1(relativePath));
    // Latin-1 turns each byte into one character, so the length of the text equals the file's size
    // in bytes; metalSkinIsStoredCompressed relies on that. A file that does not open gives an
    // empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Darkness of the banner's sky, well away from its text and border: the banner shows there.
bool bannerShows(QLabel* bannerFrame) {
    // Grabbing renders the label as it would be painted, style sheet included. The sample is taken
    // in the middle column, eight pixels down, and a grey value below 90 out of 255 counts as
    // dark.
    const QImage shot = bannerFrame->grab().toImage();
    return qGray(shot.pixel(shot.width() / 2, 8)) < 90;
}

// The widgets of `top` (itself included) that hold a sheet of their own, by object name.
QMap<QString, QString> sheetHolders(QWidget& top) {
    // findChildren searches all levels but leaves out the starting widget, hence the prepend.
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    // The map sorts by object name, so expected lists must be in alphabetical order. Widgets that
    // share a name, or have none, would fall together into one entry.
    QMap<QString, QString> holders;
    for (const QWidget* widget : widgets)
        if (!widget->styleSheet().isEmpty())
            holders.insert(widget->objectName(), widget->styleSheet());
    return holders;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// test of the same name runs once for each row of it. The class has no fields: tests build their
// dialogs locally, so one test's widgets cannot influence the next.
class DialogFormTest : public QObject {
    Q_OBJECT

private slots:
    void formObjects_data();
    void formObjects();
    void dialogSettings();
    void keepsTheDialogsOwnName();
    void layouts_data();
    void layouts();
    void layoutOrder();
    void frames();
    void informationWindow();
    void tabs();
    void retranslatingSparesTheDialogsTabs();
    void iconButtons_data();
    void iconButtons();
    void texts();
    void textsUseTheFormContext();
    void shortcutsClickTheirButtons();
    void resourceTree();
    void resourceImages_data();
    void resourceImages();
    void skinsReadBackWhole_data();
    void skinsReadBackWhole();
    void metalSkinIsStoredCompressed();
    void skinsStyleOnlyTheirWidgets_data();
    void skinsStyleOnlyTheirWidgets();
    void scopedRulesGoToTheOutermostWidgetTheyStartFrom();
    void skinsKeepButtonsAndBanner();
    void skinsLeaveTheButtonsOfAMessageBox_data();
    void skinsLeaveTheButtonsOfAMessageBox();
    void skinKeys();
    void dialogRegistrationKeepsTheModulesOne();
};

void DialogFormTest::formObjects_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    // Object names are part of what is tested: skins select widgets by them, and other tests here
    // look widgets up by them.
    const std::pair<const char*, const char*> objects[] = {
        {"vboxLayout", "QVBoxLayout"},   {"bannerFrame", "QLabel"},       {"presetFrame", "QFrame"},
        {"hboxLayout", "QHBoxLayout"},   {"presetLabel", "QLabel"},       {"presetList", "QComboBox"},
        {"presetButton", "QPushButton"}, {"buttonLoad", "QPushButton"},   {"buttonSave", "QPushButton"},
        {"splitter", "QSplitter"},       {"infoFrame", "QFrame"},         {"hboxLayout1", "QHBoxLayout"},
        {"errorLog", "QTextEdit"},       {"tabWidget", "QTabWidget"},     {"basicPage", "QWidget"},
        {"advancedPage", "QWidget"},     {"miscPage", "QWidget"},         {"buttonFrame", "QFrame"},
        {"hboxLayout2", "QHBoxLayout"},  {"buttonCancel", "QPushButton"}, {"buttonOk", "QPushButton"},
    };
    // The name doubles as the row's label, so a failure report says which object is concerned.
    for (const auto& [name, kind] : objects) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(kind);
    }
}

void DialogFormTest::formObjects() {
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    FormFixture fixture;
    // The search covers the whole tree, so a count of one proves both that the object exists and
    // that no other object shares its name.
    const QList<QObject*> found = fixture.dialog->findChildren<QObject*>(name);
    QCOMPARE(found.size(), 1);
    // className() gives the object's actual class, so a subclass in its place would fail. Wrapping
    // it in QByteArray compares the characters instead of the pointers.
    QCOMPARE(QByteArray(found.front()->metaObject()->className()), kind);
}

void DialogFormTest::dialogSettings() {
    FormFixture fixture;
    QDialog& dialog = *fixture.dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("IAVCVideoEncoderDlg"));
    QCOMPARE(dialog.size(), QSize(400, 804));
    // Minimum and maximum width are both 400, which fixes the width. The height may go from 500 up
    // to QWIDGETSIZE_MAX, Qt's value for no limit.
    QCOMPARE(dialog.minimumSize(), QSize(400, 500));
    QCOMPARE(dialog.maximumSize(), QSize(400, QWIDGETSIZE_MAX));
    QCOMPARE(dialog.focusPolicy(), Qt::StrongFocus);
    QVERIFY(!dialog.isSizeGripEnabled());
    QCOMPARE(dialog.layout(), fixture.form.vboxLayout);
}

void DialogFormTest::keepsTheDialogsOwnName() {
    QDialog dialog;
    // A name set before setupUi must survive it. dialogSettings covers the other case, a dialog
    // without a name, which receives the form's.
    dialog.setObjectName(QStringLiteral("hostNamedDialog"));
    Ui::IAVCVideoEncoderDlg form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("hostNamedDialog"));
}

void DialogFormTest::layouts_data() {
    QTest::addColumn<QString>("name");
    // The owner is the widget whose contents the layout arranges, given by object name.
    QTest::addColumn<QString>("owner");
    QTest::newRow("vboxLayout") << "vboxLayout"
                                << "IAVCVideoEncoderDlg";
    QTest::newRow("hboxLayout") << "hboxLayout"
                                << "presetFrame";
    QTest::newRow("hboxLayout1") << "hboxLayout1"
                                 << "infoFrame";
    QTest::newRow("hboxLayout2") << "hboxLayout2"
                                 << "buttonFrame";
}

void DialogFormTest::layouts() {
    QFETCH(QString, name);
    QFETCH(QString, owner);
    FormFixture fixture;
    auto* layout = fixture.dialog->findChild<QLayout*>(name);
    // A failed QVERIFY returns from the test, so the lines below never use a null layout.
    QVERIFY(layout);
    // Checked in both directions: the layout sits in this widget, and it is the widget's main
    // layout, not one nested inside another.
    QCOMPARE(layout->parentWidget()->objectName(), owner);
    QCOMPARE(layout->parentWidget()->layout(), layout);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
}

void DialogFormTest::layoutOrder() {
    FormFixture fixture;
    const auto& form = fixture.form;
    // Collects pointers only; the items stay the layout's property. Spacers are included, since
    // they are layout items as well.
    const auto itemsOf = [](QLayout* layout) {
        QList<QLayoutItem*> items;
        for (int i = 0; i < layout->count(); ++i) {
            items.append(layout->itemAt(i));
        }
        return items;
    };

    // From top to bottom. The size is compared first because a mismatch ends the test before the
    // list is indexed.
    const QList<QLayoutItem*> column = itemsOf(form.vboxLayout);
    QCOMPARE(column.size(), 4);
    QCOMPARE(column[0]->widget(), form.bannerFrame);
    QCOMPARE(column[1]->widget(), form.presetFrame);
    QCOMPARE(column[2]->widget(), form.splitter);
    QCOMPARE(column[3]->widget(), form.buttonFrame);

    // Widgets and spacers (by their size) along the preset row and the button row.
    const auto describe = [&](QLayout* layout) {
        // Turns a row into one line of text, so a single comparison checks order, widgets and
        // spacers together. An expanding spacer with a hint of 33 by 20 reads "33x20"; with any
        // other policy it would read "33x20(fixed)" and the comparison would fail.
        QStringList parts;
        for (QLayoutItem* item : itemsOf(layout)) {
            if (QSpacerItem* spacer = item->spacerItem()) {
                const bool stretches = spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding &&
                                       spacer->sizePolicy().verticalPolicy() == QSizePolicy::Minimum;
                parts << QStringLiteral("%1x%2%3")
                             .arg(spacer->sizeHint().width())
                             .arg(spacer->sizeHint().height())
                             .arg(stretches ? "" : "(fixed)");
            } else {
                // widget() is null for a nested layout, so this works for rows that consist of
                // widgets and spacers alone.
                parts << item->widget()->objectName();
            }
        }
        return parts.join(QLatin1Char(' '));
    };
    QCOMPARE(describe(form.hboxLayout),
             QStringLiteral("presetLabel 33x20 presetList presetButton 35x20 buttonLoad buttonSave"));
    QCOMPARE(describe(form.hboxLayout1), QStringLiteral("errorLog"));
    QCOMPARE(describe(form.hboxLayout2), QStringLiteral("299x20 buttonCancel buttonOk"));

    QCOMPARE(form.splitter->orientation(), Qt::Vertical);
    // With collapsing off, dragging the handle cannot shrink the information window or the tabs to
    // nothing.
    QVERIFY(!form.splitter->childrenCollapsible());
    QCOMPARE(form.splitter->count(), 2);
    QCOMPARE(form.splitter->widget(0), form.infoFrame);
    QCOMPARE(form.splitter->widget(1), form.tabWidget);
}

void DialogFormTest::frames() {
    FormFixture fixture;
    const auto& form = fixture.form;

    // Equal minimum and maximum fix the height at 75, which is also the height of the banner image
    // checked in resourceImages.
    QCOMPARE(form.bannerFrame->minimumHeight(), 75);
    QCOMPARE(form.bannerFrame->maximumHeight(), 75);
    QCOMPARE(form.bannerFrame->minimumWidth(), 16);
    QCOMPARE(form.bannerFrame->frameShape(), QFrame::Panel);
    QCOMPARE(form.bannerFrame->frameShadow(), QFrame::Sunken);
    QCOMPARE(form.bannerFrame->lineWidth(), 1);
    QCOMPARE(form.bannerFrame->midLineWidth(), 0);

    for (QFrame* panel : {form.presetFrame, form.infoFrame, form.buttonFrame}) {
        QCOMPARE(panel->frameShape(), QFrame::StyledPanel);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    }
    QCOMPARE(form.presetFrame->maximumHeight(), 50);
    QCOMPARE(form.infoFrame->minimumHeight(), 24);
    QCOMPARE(form.infoFrame->maximumHeight(), 98);

    QVERIFY(form.presetLabel->font().bold());
    QCOMPARE(form.presetLabel->frameShape(), QFrame::NoFrame);
    QCOMPARE(form.presetLabel->frameShadow(), QFrame::Plain);
    QVERIFY(!form.presetLabel->wordWrap());
    QCOMPARE(form.presetList->minimumSize(), QSize(140, 20));
    // The form adds no presets of its own; the list starts out empty.
    QCOMPARE(form.presetList->count(), 0);
}

void DialogFormTest::informationWindow() {
    FormFixture fixture;
    QTextEdit* log = fixture.form.errorLog;
    QCOMPARE(log->minimumSize(), QSize(100, 2));
    QCOMPARE(log->maximumHeight(), 80);
    QVERIFY(log->isReadOnly());
    QCOMPARE(log->autoFormatting(), QTextEdit::AutoBulletList);
    QVERIFY(!log->autoFillBackground());
    // A palette stores its colours per group, so each one is checked: the log must stay black when
    // the window loses the focus or is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(log->palette().color(group, QPalette::Base), QColor(Qt::black));
    }
}

void DialogFormTest::tabs() {
    FormFixture fixture;
    QTabWidget* tabs = fixture.form.tabWidget;
    QCOMPARE(tabs->minimumSize(), QSize(320, 200));
    QCOMPARE(tabs->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    QCOMPARE(tabs->tabShape(), QTabWidget::Rounded);
    QVERIFY(tabs->usesScrollButtons());
    QVERIFY(tabs->acceptDrops());
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->widget(0), fixture.form.basicPage);
    QCOMPARE(tabs->widget(1), fixture.form.advancedPage);
    QCOMPARE(tabs->widget(2), fixture.form.miscPage);
    // After setup the last page is the current one, not the first.
    QCOMPARE(tabs->currentIndex(), 2);
    // The pages are bare placeholders: children() would list a layout as well as any widget.
    for (QWidget* placeholder : {fixture.form.basicPage, fixture.form.advancedPage, fixture.form.miscPage}) {
        QVERIFY(placeholder->children().isEmpty());
    }
}

// The dialog swaps the placeholders for its pages; a later retranslation must leave those tabs' titles.
void DialogFormTest::retranslatingSparesTheDialogsTabs() {
    FormFixture fixture;
    auto& form = fixture.form;
    // clear() takes the pages out of the tab widget without deleting them, so the placeholders are
    // destroyed separately. retranslateUi then runs with none of the three pages left.
    form.tabWidget->clear();
    delete form.basicPage.data();
    delete form.advancedPage.data();
    delete form.miscPage.data();
    form.tabWidget->addTab(new QWidget(), QStringLiteral("Basic Settings"));
    form.tabWidget->addTab(new QWidget(), QStringLiteral("Advanced Settings"));
    form.retranslateUi(fixture.dialog.get());
    QCOMPARE(form.tabWidget->count(), 2);
    QCOMPARE(form.tabWidget->tabText(0), QStringLiteral("Basic Settings"));
    // This tab shows the difference: had the form written its own title here, it would read
    // "Advanced Video Settings". The title of tab 0 is the same in both cases.
    QCOMPARE(form.tabWidget->tabText(1), QStringLiteral("Advanced Settings"));
}

void DialogFormTest::iconButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("iconPath");
    // An auto-default button reacts to Enter while it has the focus; the default button does so
    // when no auto-default button has it.
    QTest::addColumn<bool>("autoDefault");
    QTest::addColumn<bool>("isDefault");
    // Push buttons on a dialog are auto-default unless told otherwise.
    QTest::newRow("presetButton") << "presetButton"
                                  << ":/res_avc/icons/restore.png" << true << false;
    QTest::newRow("buttonLoad") << "buttonLoad"
                                << ":/res_avc/icons/load.png" << true << false;
    QTest::newRow("buttonSave") << "buttonSave"
                                << ":/res_avc/icons/save.png" << true << false;
    QTest::newRow("buttonCancel") << "buttonCancel"
                                  << ":/res_avc/icons/cancel.png" << true << false;
    // The one default button of the form, so Enter accepts the dialog unless another button has
    // the focus.
    QTest::newRow("buttonOk") << "buttonOk"
                              << ":/res_avc/icons/ok.png" << true << true;
}

void DialogFormTest::iconButtons() {
    QFETCH(QString, name);
    QFETCH(QString, iconPath);
    QFETCH(bool, autoDefault);
    QFETCH(bool, isDefault);
    FormFixture fixture;
    auto* button = fixture.dialog->findChild<QPushButton*>(name);
    QVERIFY(button);
    // Equal minimum and maximum pin the button to 24 by 24, whatever its layout or style would
    // prefer.
    QCOMPARE(button->minimumSize(), QSize(24, 24));
    QCOMPARE(button->maximumSize(), QSize(24, 24));
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->autoDefault(), autoDefault);
    QCOMPARE(button->isDefault(), isDefault);
    // Loaded from the same resource path the button should use. A null image would mean that the
    // path is wrong, so that is ruled out before comparing.
    const QImage expected(iconPath);
    QVERIFY(!expected.isNull());
    // Images of different formats never compare equal, and a pixmap may hold its pixels in another
    // format than the loaded PNG. Both sides are therefore brought to one format first.
    const auto premultiplied = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Asking for the pixmap at the image's own size avoids scaling, which would change the pixels.
    QCOMPARE(premultiplied(button->icon().pixmap(expected.size()).toImage()), premultiplied(expected));
}

void DialogFormTest::texts() {
    FormFixture fixture;
    const auto& form = fixture.form;
    // No translator is installed here, so these are the source texts themselves.
    QCOMPARE(fixture.dialog->windowTitle(), QStringLiteral("Quorvane AVC Video Encoder Dialog"));
    QCOMPARE(form.presetLabel->text(), QStringLiteral("Preset:"));
    QCOMPARE(form.presetButton->toolTip(),
             QStringLiteral("Click this button to load/restore the default settings for selected preset."));
    QCOMPARE(form.infoFrame->toolTip(), QStringLiteral("Info Window"));
    QCOMPARE(form.buttonLoad->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
    QCOMPARE(form.buttonSave->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(form.tabWidget->tabText(0), QStringLiteral("Basic Settings"));
    QCOMPARE(form.tabWidget->tabText(1), QStringLiteral("Advanced Video Settings"));
    QCOMPARE(form.tabWidget->tabText(2), QStringLiteral("Miscellaneous"));
}

void DialogFormTest::textsUseTheFormContext() {
    // The translator has to be in place before the fixture is built, because setupUi looks the
    // texts up at that moment.
    MarkingTranslator translator("IAVCVideoEncoderDlg");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    FormFixture fixture;
    // Removing it does not touch texts already set: a plain QDialog does not retranslate itself,
    // so the marked ones stay until retranslateUi is called below.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(fixture.dialog->windowTitle(), QStringLiteral("<Quorvane AVC Video Encoder Dialog>"));
    QCOMPARE(fixture.form.presetLabel->text(), QStringLiteral("<Preset:>"));
    QCOMPARE(fixture.form.infoFrame->toolTip(), QStringLiteral("<Info Window>"));
    QCOMPARE(fixture.form.tabWidget->tabText(1), QStringLiteral("<Advanced Video Settings>"));

    // Switching back retranslates every text to its source.
    fixture.form.retranslateUi(fixture.dialog.get());
    QCOMPARE(fixture.form.presetLabel->text(), QStringLiteral("Preset:"));
    QCOMPARE(fixture.form.tabWidget->tabText(1), QStringLiteral("Advanced Video Settings"));
}

void DialogFormTest::shortcutsClickTheirButtons() {
    FormFixture fixture;
    fixture.dialog->show();
    fixture.dialog->activateWindow();
    // Shortcuts work in the active window only, so keys sent before activation would be lost.
    QVERIFY(QTest::qWaitForWindowActive(fixture.dialog.get()));
    // The spies must exist before the keys are sent, since they record only what is emitted after
    // their creation.
    QSignalSpy loadClicks(fixture.form.buttonLoad, &QPushButton::clicked);
    QSignalSpy saveClicks(fixture.form.buttonSave, &QPushButton::clicked);
    // A shortcut animates the click, which lands a moment later.
    QTest::keyClick(fixture.dialog.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(loadClicks.size(), 1);
    // By now the load click has arrived, so this shows that Alt+L did not reach the save button
    // too.
    QCOMPARE(saveClicks.size(), 0);
    QTest::keyClick(fixture.dialog.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(saveClicks.size(), 1);

    // Hidden buttons take no shortcut.
    fixture.form.buttonLoad->hide();
    QTest::keyClick(fixture.dialog.get(), Qt::Key_L, Qt::AltModifier);
    // A click that must not come cannot be polled for. The fixed wait gives an animated click time
    // to land, and the count must still be 1 afterwards.
    QTest::qWait(300);
    QCOMPARE(loadClicks.size(), 1);
}

void DialogFormTest::resourceTree() {
    // NoFilter lists files and folders alike, sorted by name. The lists are compared whole, so
    // adding, removing or renaming a resource means changing the expectation here.
    const auto entries = [](const char* folder) {
        return QDir(QStringLiteral(":/res_avc/") + QLatin1String(folder))
            .entryList(QDir::NoFilter, QDir::Name);
    };
    QCOMPARE(entries(""), QStringList({"backgrounds", "banners", "icons", "skins"}));
    QCOMPARE(entries("icons"), QStringList({"cancel.png", "down.png", "load.png", "next.png", "ok.png",
                                            "prev.png", "restore.png", "right.png", "save.png", "up.png"}));
    QCOMPARE(entries("skins"), QStringList({"default.qss", "metal.qss"}));
    QCOMPARE(entries("banners"), QStringList({"banner.png"}));
    QCOMPARE(entries("backgrounds"), QStringList({"box.png", "main.png"}));
}

void DialogFormTest::resourceImages_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The same ten names as in the icon folder listing of resourceTree; an icon added there needs
    // an entry here to have its size checked.
    for (const char* icon :
         {"load", "restore", "down", "ok", "up", "save", "prev", "cancel", "next", "right"}) {
        QTest::newRow(icon) << QStringLiteral(":/res_avc/icons/%1.png").arg(QLatin1String(icon))
                            << QSize(32, 32);
    }
    // At 382 by 75 the banner fits the dialog's fixed width of 400 with room at the sides.
    QTest::newRow("banner") << ":/res_avc/banners/banner.png" << QSize(382, 75);
    // The dialog's background runs the dialog's full width.
    QTest::newRow("main") << ":/res_avc/backgrounds/main.png" << QSize(400, 804);
    QTest::newRow("box") << ":/res_avc/backgrounds/box.png" << QSize(128, 128);
}

void DialogFormTest::resourceImages() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    // The reader reports an empty format when it cannot make out the data, so a missing or damaged
    // image already fails here.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void DialogFormTest::skinsReadBackWhole_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("source");
    // The expected text comes from the skin's source file, so editing a skin needs no change in
    // this test.
    QTest::newRow("default") << "default" << readSource("src/res_avc/skins/default.qss");
    QTest::newRow("metal") << "metal" << readSource("src/res_avc/skins/metal.qss");
}

void DialogFormTest::skinsReadBackWhole() {
    QFETCH(QString, skin);
    QFETCH(QString, source);
    // Without this check, an unreadable source file and a skin that came back empty would match
    // each other and the test would pass.
    QVERIFY(!source.isEmpty());
    QCOMPARE(qv::dialog::skinStyleSheet(skin), source);
}

void DialogFormTest::metalSkinIsStoredCompressed() {
    const QResource metal(QStringLiteral(":/res_avc/skins/metal.qss"));
    QVERIFY(metal.isValid());
    // The algorithm itself does not matter, only that some compression was applied; the size below
    // is that of the unpacked text.
    QVERIFY(metal.compressionAlgorithm() != QResource::NoCompression);
    QCOMPARE(metal.uncompressedSize(), readSource("src/res_avc/skins/metal.qss").size());
}

void DialogFormTest::skinsStyleOnlyTheirWidgets_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QStringList>("holders");
    // In alphabetical order, as sheetHolders returns them. The default skin leaves the dialog
    // itself without a sheet and puts its rules on these six widgets.
    QTest::newRow("default") << "default" << QStringList{"bannerFrame", "buttonCancel", "buttonLoad",
                                                         "buttonOk",    "buttonSave",   "presetButton"};
    // The dialog's own rule holds the whole sheet on the dialog.
    QTest::newRow("metal") << "metal" << QStringList{"IAVCVideoEncoderDlg"};
    // An unknown skin gives an empty list. Since the test applies metal first, this also shows
    // that the earlier sheets are removed.
    QTest::newRow("unknown") << "no-such-skin" << QStringList{};
}

void DialogFormTest::skinsStyleOnlyTheirWidgets() {
    QFETCH(QString, skin);
    QFETCH(QStringList, holders);
    FormFixture fixture;
    // Whatever came before goes: start from the other skin.
    qv::dialog::applySkin(*fixture.dialog, skin == QLatin1String("metal") ? "default" : "metal");
    // The starting skin differs from the one under test in every row, so a sheet left over from it
    // would show up among the holders.
    qv::dialog::applySkin(*fixture.dialog, skin);
    const QMap<QString, QString> sheets = sheetHolders(*fixture.dialog);
    QCOMPARE(sheets.keys(), holders);
    // Every rule but those starting from the pages' tool boxes, which the bare form does not have.
    if (skin == QLatin1String("metal")) {
        // Opening braces stand for rules. If the source had 10 and 2 of its lines began with
        // ToolBox, the sheet on the dialog would have to contain 8.
        const QString source = qv::dialog::skinStyleSheet(skin);
        // The multiline option makes ^ match at the start of each line; without it only the very
        // beginning of the text would count.
        const QRegularExpression toolBoxRule(QStringLiteral("^ToolBox"), QRegularExpression::MultilineOption);
        QCOMPARE(sheets.first().count(QLatin1Char('{')),
                 source.count(QLatin1Char('{')) - source.count(toolBoxRule));
    }
}

// Rules reach the widgets their selectors start from; one inside another's widget travels with it; a
// comment is no rule; a rule that starts from no widget is dropped; the next sheet replaces them all.
void DialogFormTest::scopedRulesGoToTheOutermostWidgetTheyStartFrom() {
    // The tree under test: "outer" contains an unnamed button, while "side" and "label" sit beside
    // it directly under "top".
    QWidget top;
    top.setObjectName("top");
    auto* outer = new QFrame(&top);
    outer->setObjectName("outer");
    new QPushButton(outer);
    (new QPushButton(&top))->setObjectName("side");
    (new QLabel(&top))->setObjectName("label");
    const QString red = "#outer { color: red; }";
    // A selector list with two starting points: any push button, and any label. The hover state
    // and the part after ">" do not change where the rule starts.
    const QString blue = "QPushButton:hover, QLabel > QWidget { color: blue; }";
    qv::dialog::applyScopedStyleSheet(top, "/* QWidget { } */ " + red + "\n" + blue +
                                               "\nQToolButton { color: green; }");
    // Red starts from "outer". Blue starts from both buttons and the label, but the unnamed button
    // lies inside "outer", so blue joins red there in source order. "side" and "label" get blue
    // alone. No tool button exists, so the green rule is gone, and "top" holds nothing, which
    // shows that the commented rule was skipped.
    const QMap<QString, QString> expected{{"outer", red + "\n" + blue}, {"side", blue}, {"label", blue}};
    QCOMPARE(sheetHolders(top), expected);

    // The second sheet names "side" only, so "outer" and "label" must lose what the first one gave
    // them.
    qv::dialog::applyScopedStyleSheet(top, "#side { color: red; }");
    QCOMPARE(sheetHolders(top), (QMap<QString, QString>{{"side", "#side { color: red; }"}}));
}

// F6 then F5: the metal skin and back, with icon-only 24-pixel buttons and the banner visible throughout.
void DialogFormTest::skinsKeepButtonsAndBanner() {
    FormFixture fixture;
    fixture.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.dialog.get()));
    const auto buttons = fixture.dialog->findChildren<QPushButton*>();
    // Makes sure that the loop below really covers the five buttons and does not pass on an empty
    // list.
    QCOMPARE(buttons.size(), 5);
    // Starts with F5 so that both changes are seen: default to metal, then metal back to default.
    for (const int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F5}) {
        const auto skin = qv::dialog::skinForKey(key);
        // skinForKey returns an optional, so it is checked before it is dereferenced.
        QVERIFY(skin);
        qv::dialog::applySkin(*fixture.dialog, *skin);
        // Lets pending layout and style changes take effect; without it the sizes read below could
        // still be those of the previous skin.
        QApplication::processEvents();
        for (QPushButton* button : buttons) {
            // On failure the message gives the skin, the button and the size found.
            QVERIFY2(button->size() == QSize(24, 24), qPrintable(QStringLiteral("%1 %2 %3x%4")
                                                                     .arg(*skin, button->objectName())
                                                                     .arg(button->width())
                                                                     .arg(button->height())));
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
        }
        QVERIFY2(bannerShows(fixture.form.bannerFrame), qPrintable(*skin));
    }
}

void DialogFormTest::skinsLeaveTheButtonsOfAMessageBox_data() {
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("metal") << "metal";
}

// The skins' button rules are for the dialog's icon buttons: a message box the dialog opens (a failed save's
// warning) keeps buttons of their own size.
void DialogFormTest::skinsLeaveTheButtonsOfAMessageBox() {
    QFETCH(QString, skin);
    FormFixture fixture;
    // The skin goes on before the boxes are created, so the dialog's sheets are in force when the
    // first box is styled.
    qv::dialog::applySkin(*fixture.dialog, skin);
    fixture.dialog->show();
    const auto warning = [](QWidget* parent) {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, "Save",
                                                 "The file could not be written.", QMessageBox::Ok, parent);
        // show() returns at once, where exec() would block the test. The events are processed so
        // that the box is laid out before its button is measured.
        box->show();
        QApplication::processEvents();
        return box;
    };
    // A child window takes part in its parent's style sheets, so this box would pick up any button
    // rule that reaches too far. It is declared after the fixture and therefore destroyed before
    // the dialog, which would otherwise delete it a second time.
    const auto own = warning(fixture.dialog.get());
    // Without a parent the box is out of reach of the dialog's sheets, which makes its button the
    // reference. Comparing the two avoids a fixed size that would vary with platform and font.
    const auto plain = warning(nullptr);
    QCOMPARE(own->button(QMessageBox::Ok)->size(), plain->button(QMessageBox::Ok)->size());
}

void DialogFormTest::skinKeys() {
    QCOMPARE(qv::dialog::skinForKey(Qt::Key_F5), std::optional<QString>(QStringLiteral("default")));
    QCOMPARE(qv::dialog::skinForKey(Qt::Key_F6), std::optional<QString>(QStringLiteral("metal")));
    // Ties the default name to the F5 skin: both must be "default".
    QCOMPARE(QString::fromLatin1(qv::dialog::kDefaultSkinName), QStringLiteral("default"));
    // The neighbours of F5 and F6, a common dialog key and zero must give no skin, which catches a
    // range check that is too wide.
    for (const int other : {int(Qt::Key_F4), int(Qt::Key_F7), int(Qt::Key_Escape), 0}) {
        QVERIFY(!qv::dialog::skinForKey(other));
    }
}

// A dialog's own registration comes and goes; the tree the module registered at load time stays.
void DialogFormTest::dialogRegistrationKeepsTheModulesOne() {
    const QString banner = QStringLiteral(":/res_avc/banners/banner.png");
    // Shows that the tree is present before this test registers anything.
    QVERIFY(QFile::exists(banner));
    {
        // Lives only for this block, so the check after the closing brace runs once the object is
        // gone.
        const qv::res::ResourceRegistration dialogsOwn;
        QVERIFY(QFile::exists(banner));
    }
    QVERIFY(QFile::exists(banner));
    // The same round trip through the free functions, without the object.
    qv::res::registerResources();
    qv::res::unregisterResources();
    QVERIFY(QFile::exists(banner));
}

// Supplies main() with an application object and runs the slots. The moc file is included after it
// because the class is defined in a .cpp file, and the generated code needs to see that
// definition.
QTEST_MAIN(DialogFormTest)
#include "dialog_form_test.moc"
