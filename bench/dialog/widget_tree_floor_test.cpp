// SPDX-License-Identifier: MIT
// The floor's capture and build: a small form of every kind of content the capture knows, rebuilt as a
// plain tree, must look the same pixel for pixel, also through its file; damaged files read as nothing.
#include "WidgetTreeFloor.h"

#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

// A class of the form's own, styled by a type selector of the sheet.
class Panel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

namespace {

const QString kSheet = QStringLiteral("Panel { background: #c04040; } #title { color: #2050a0; }");

QIcon swatch(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A form as a program writes it: nested box, form and grid layouts with spans, stretches and a spacer; a
// spin box whose value lies beyond the default range; list items with icons; tab pages with titles;
// a splitter, a scroll area, a hidden and a disabled widget, a text with an invisible paragraph.
std::unique_ptr<QDialog> sampleForm() {
    auto form = std::make_unique<QDialog>();
    form->setObjectName(QStringLiteral("form"));
    auto* outer = new QVBoxLayout(form.get());
    outer->setContentsMargins(3, 5, 7, 9);
    outer->setSpacing(2);

    auto* title = new QLabel(QStringLiteral("Sample"), form.get());
    title->setObjectName(QStringLiteral("title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    outer->addWidget(title, 0, Qt::AlignHCenter);

    auto* fields = new QFormLayout;
    auto* rate = new QSpinBox(form.get());
    rate->setRange(100, 50000);
    rate->setValue(20000);
    rate->setSuffix(QStringLiteral(" kbit/s"));
    fields->addRow(QStringLiteral("Rate"), rate);
    auto* list = new QComboBox(form.get());
    list->addItem(swatch(Qt::red), QStringLiteral("red"), 1);
    list->addItem(swatch(Qt::green), QStringLiteral("green"), 2);
    list->addItem(swatch(Qt::blue), QStringLiteral("blue"), 3);
    list->setCurrentIndex(2);
    fields->addRow(QStringLiteral("Colour"), list);
    outer->addLayout(fields);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(11);
    grid->addWidget(new QCheckBox(QStringLiteral("wide option across two columns"), form.get()), 0, 0, 1, 2);
    auto* hidden = new QCheckBox(QStringLiteral("hidden"), form.get());
    hidden->hide();
    grid->addWidget(hidden, 1, 0);
    auto* off = new QPushButton(QStringLiteral("off"), form.get());
    off->setEnabled(false);
    grid->addWidget(off, 1, 1);
    grid->addItem(new QSpacerItem(30, 12, QSizePolicy::Fixed, QSizePolicy::Fixed), 2, 0);
    grid->setColumnStretch(1, 3);
    outer->addLayout(grid);

    auto* splitter = new QSplitter(Qt::Vertical, form.get());
    auto* text = new QTextEdit(splitter);
    text->setHtml(QStringLiteral("<p>kept away</p><p><b>first</b> line</p><p>second line</p>"));
    text->document()->firstBlock().setVisible(false);
    text->setReadOnly(true);
    auto* tabs = new QTabWidget(splitter);
    auto* first = new Panel;
    first->setMinimumHeight(40);
    tabs->addTab(first, QStringLiteral("First"));
    auto* second = new QWidget;
    auto* secondLayout = new QVBoxLayout(second);
    auto* area = new QScrollArea(second);
    area->setWidgetResizable(true);
    auto* content = new QLabel(QStringLiteral("inside the scroll area"));
    area->setWidget(content);
    secondLayout->addWidget(area);
    auto* stack = new QStackedWidget(second);
    stack->addWidget(new QLabel(QStringLiteral("behind")));
    stack->addWidget(new QLabel(QStringLiteral("in front")));
    stack->setCurrentIndex(1);
    secondLayout->addWidget(stack);
    tabs->addTab(second, swatch(Qt::yellow), QStringLiteral("Second"));
    tabs->setTabToolTip(1, QStringLiteral("the second page"));
    tabs->setCurrentIndex(1);
    outer->addWidget(splitter, 1);
    return form;
}

struct Rendered {
    QImage form;
    QImage floor;
};

// A window's picture without a focused field: where a window's focus lands depends on the order the
// windows were shown and activated in, not on the tree.
QImage unfocusedGrab(QWidget& window) {
    if (QWidget* focus = window.focusWidget())
        focus->clearFocus();
    return window.grab().toImage();
}

// Both trees with the sheet on their tops, shown at the form's size and grabbed.
Rendered render(QDialog& form, const WidgetTreeShape& shape) {
    const std::unique_ptr<QWidget> floor = buildFloorTree(shape);
    floor->show();
    floor->resize(form.size());
    QCoreApplication::processEvents();
    return {unfocusedGrab(form), unfocusedGrab(*floor)};
}

qint64 differingPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size())
        return -1;
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace

class WidgetTreeFloorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QDialog> form_;
    WidgetTreeShape shape_;

private slots:
    void init() {
        // A layout set twice, or an item the floor cannot place, is a fault even where it shows nothing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QLayout|QFormLayout|QGridLayout")));
        form_ = sampleForm();
        form_->setStyleSheet(kSheet);
        form_->resize(360, 420);
        form_->show();
        QCoreApplication::processEvents();
        shape_ = shapeOf(*form_);
        shape_.styleSheet = kSheet;
    }

    void cleanup() { form_.reset(); }

    void capturesOnlyWhatTheProgramMade() {
        // The form, its title, spin box, list, three grid widgets, the form layout's two labels, splitter,
        // text, tabs, two pages, scroll area and its label, stacked widget and its two labels: no
        // editors, views, bars or stacks of Qt's own.
        QCOMPARE(shape_.nodes.size(), size_t(19));
        for (const WidgetShape& node : shape_.nodes)
            QVERIFY(!node.objectName.startsWith(QLatin1String("qt_")));
        bool panelFound = false;
        for (const WidgetShape& node : shape_.nodes)
            panelFound = panelFound || (node.ownClasses == std::vector<QByteArray>{"Panel"});
        QVERIFY(panelFound);
    }

    void floorLooksLikeTheForm() {
        const Rendered rendered = render(*form_, shape_);
        QCOMPARE(differingPixels(rendered.form, rendered.floor), qint64(0));
    }

    void floorDropsTheWidgetsOwnSheets() {
        form_->findChild<QLabel*>(QStringLiteral("title"))->setStyleSheet(QStringLiteral("color: green;"));
        WidgetTreeShape shape = shapeOf(*form_);
        shape.styleSheet = kSheet;
        const std::unique_ptr<QWidget> floor = buildFloorTree(shape);
        QCOMPARE(floor->styleSheet(), kSheet);
        for (const QWidget* widget : floor->findChildren<QWidget*>())
            QVERIFY(widget->styleSheet().isEmpty());
    }

    void shapeSurvivesItsFile() {
        const qv::testing::TempFolder folder;
        const QString path = QString::fromStdString(folder.file("form.shape"));
        QVERIFY(writeShape(shape_, path));
        const std::optional<WidgetTreeShape> read = readShape(path);
        QVERIFY(read.has_value());
        const Rendered rendered = render(*form_, *read);
        QCOMPARE(differingPixels(rendered.form, rendered.floor), qint64(0));
    }

    void damagedFilesReadAsNothing() {
        const qv::testing::TempFolder folder;
        const QString path = QString::fromStdString(folder.file("form.shape"));
        QVERIFY(writeShape(shape_, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();

        const QString damaged = QString::fromStdString(folder.file("damaged.shape"));
        auto readsAsNothing = [&](const QByteArray& bytes) {
            QFile out(damaged);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() &&
                   (out.close(), !readShape(damaged).has_value());
        };
        QVERIFY(readsAsNothing(QByteArray()));
        QVERIFY(readsAsNothing(whole + QByteArray(1, '\0')));
        QByteArray otherMagic = whole;
        otherMagic[0] = char(otherMagic[0] ^ 0x20);
        QVERIFY(readsAsNothing(otherMagic));
        for (qsizetype length = 1; length < whole.size(); length += 97)
            QVERIFY2(readsAsNothing(whole.left(length)), qPrintable(QString::number(length)));
        QVERIFY(!readShape(QString::fromStdString(folder.file("missing.shape"))).has_value());
    }

    void inconsistentShapesReadAsNothing_data() {
        QTest::addColumn<int>("damage");
        QTest::newRow("parent after its child") << 0;
        QTest::newRow("unknown kind") << 1;
        QTest::newRow("property the class lacks") << 2;
        QTest::newRow("layout item beyond the tree") << 3;
        QTest::newRow("nested layout before its holder") << 4;
    }

    void inconsistentShapesReadAsNothing() {
        QFETCH(int, damage);
        WidgetTreeShape shape = shape_;
        switch (damage) {
        case 0:
            shape.nodes[1].parent = 5;
            break;
        case 1:
            shape.nodes[2].kind = int(widgetKinds().size());
            break;
        case 2:
            shape.nodes[0].properties.push_back({"noSuchProperty", 1, 0});
            break;
        case 3:
            shape.layouts[0].items.front().kind = LayoutItemShape::Kind::Widget;
            shape.layouts[0].items.front().target = int(shape.nodes.size());
            break;
        case 4:
            shape.layouts[1].items.push_back({});
            shape.layouts[1].items.back().kind = LayoutItemShape::Kind::Layout;
            shape.layouts[1].items.back().target = 0;
            break;
        }
        const qv::testing::TempFolder folder;
        const QString path = QString::fromStdString(folder.file("form.shape"));
        QVERIFY(writeShape(shape, path));
        QVERIFY(!readShape(path).has_value());
    }
};

QTEST_MAIN(WidgetTreeFloorTest)
#include "widget_tree_floor_test.moc"
