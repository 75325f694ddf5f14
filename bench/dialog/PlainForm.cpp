// SPDX-License-Identifier: MIT
#include "PlainForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Builds a settings form and reports its widget counts from the same constants, so changing a
// constant moves both together. buildPlainForm first makes the empty sections and keeps their form
// layouts in an array, then fillSections deals the rows out over them. Widgets are created without
// a parent and get one when a layout or container takes them, so the returned dialog ends up
// owning the whole tree.
constexpr int kTabs = 2;
constexpr int kSectionsPerTab = 3;
constexpr int kSections = kTabs * kSectionsPerTab;
// The fields of all sections, dealt out over them in turn.
constexpr int kSpinBoxes = 26;
constexpr int kComboBoxes = 15;
constexpr int kSliders = 3;
constexpr int kCheckBoxes = 15;
constexpr int kRadioButtons = 3;
// Labels beyond the fields' own: notes under some fields.
constexpr int kNotes = 4;
// Frames beyond the sections' own and the scrolled pages: separators between fields.
constexpr int kSeparators = 14;
constexpr int kButtons = 5;
constexpr int kComboItems = 4;

// A section: a frame with a tool button that folds its group box of fields away, and a title.
struct Section {
    // Borrowed: the layout belongs to the section's group box. It must be set before fillSections
    // dereferences it.
    QFormLayout* fields = nullptr;
};

// Hands the whole section to the page and returns just the layout that later receives rows.
Section addSection(QVBoxLayout& page, int number) {
    auto* const frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* const layout = new QVBoxLayout(frame);
    auto* const header = new QHBoxLayout;
    auto* const fold = new QToolButton;
    fold->setArrowType(Qt::DownArrow);
    fold->setCheckable(true);
    header->addWidget(fold);
    header->addWidget(new QLabel(QStringLiteral("Section %1").arg(number)), 1);
    layout->addLayout(header);
    auto* const group = new QGroupBox;
    auto* const fields = new QFormLayout(group);
    // A checked button hides the group, so a section starts open because the button starts
    // unchecked.
    QObject::connect(fold, &QToolButton::toggled, group, &QWidget::setHidden);
    layout->addWidget(group);
    page.addWidget(frame);
    return {fields};
}

QWidget* makeSpinBox(int number) {
    auto* const spin = new QSpinBox;
    // The range comes first because a spin box stops at 99 by default and would clamp values such
    // as 2500 for number 25.
    spin->setRange(0, 100000);
    spin->setValue(number * 100);
    return spin;
}

QWidget* makeComboBox(int number) {
    auto* const combo = new QComboBox;
    for (int item = 1; item <= kComboItems; ++item)
        combo->addItem(QStringLiteral("Choice %1.%2").arg(number).arg(item));
    return combo;
}

QWidget* makeSlider(int number) {
    auto* const slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 51);
    slider->setValue(number);
    return slider;
}

// Each kind of labelled field and how many of it the form has.
struct LabelledField {
    // Receives the field's running number, which the makers turn into a value or a caption.
    QWidget* (*make)(int number);
    int count;
};
// The order fixes the numbering: spin boxes get 0 to 25, combo boxes 26 to 40 and sliders 41 to
// 43, which stays inside the sliders' range of 0 to 51.
constexpr std::array kLabelledFields{LabelledField{makeSpinBox, kSpinBoxes},
                                     LabelledField{makeComboBox, kComboBoxes},
                                     LabelledField{makeSlider, kSliders}};

void fillSections(std::array<Section, kSections>& sections) {
    int next = 0;
    // One call means one row, since it moves on to the next section. The counter runs on across
    // the kinds: after 44 labelled fields, the first check box lands in section index 44 % 6 = 2.
    // With 80 rows in total, the first two sections get 14 and the others 13.
    auto section = [&]() -> QFormLayout& { return *sections[size_t(next++ % kSections)].fields; };
    int number = 0;
    for (const LabelledField& field : kLabelledFields)
        for (int i = 0; i < field.count; ++i, ++number)
            section().addRow(QStringLiteral("Setting %1").arg(number), field.make(number));
    for (int i = 0; i < kCheckBoxes; ++i)
        section().addRow(new QCheckBox(QStringLiteral("Option %1").arg(i)));
    for (int i = 0; i < kRadioButtons; ++i)
        section().addRow(new QRadioButton(QStringLiteral("Mode %1").arg(i)));
    for (int i = 0; i < kNotes; ++i)
        section().addRow(new QLabel(QStringLiteral("Note %1 on the settings above").arg(i)));
    for (int i = 0; i < kSeparators; ++i) {
        // A separator is a plain QFrame, so it counts under that class along with the section
        // frames and pages.
        auto* const line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        section().addRow(line);
    }
}

} // namespace

// Counts go by exact class, so a QTextEdit is not also counted as a QFrame, though it derives from
// it. The QLabel sum includes the label that addRow makes for each captioned field: 26 + 15 + 3 +
// 6 + 4 = 54. A widget added to the form must be added here too.
const std::vector<std::pair<const char*, int>>& plainFormWidgetCounts() {
    static const std::vector<std::pair<const char*, int>> counts{
        {"QCheckBox", kCheckBoxes},
        {"QComboBox", kComboBoxes},
        {"QDialog", 1},
        {"QFrame", kSections + kTabs + kSeparators},
        {"QGroupBox", kSections},
        {"QLabel", kSpinBoxes + kComboBoxes + kSliders + kSections + kNotes},
        {"QPushButton", kButtons},
        {"QRadioButton", kRadioButtons},
        {"QScrollArea", kTabs},
        {"QSlider", kSliders},
        {"QSpinBox", kSpinBoxes},
        {"QSplitter", 1},
        {"QTabWidget", 1},
        {"QTextEdit", 1},
        {"QToolButton", kSections},
    };
    return counts;
}

std::unique_ptr<QWidget> buildPlainForm() {
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(QStringLiteral("Encoder settings"));
    auto* const layout = new QVBoxLayout(dialog.get());
    auto* const splitter = new QSplitter(Qt::Vertical);
    auto* const tabs = new QTabWidget;
    std::array<Section, kSections> sections;
    for (int tab = 0; tab < kTabs; ++tab) {
        auto* const area = new QScrollArea;
        area->setWidgetResizable(true);
        auto* const page = new QFrame;
        auto* const pageLayout = new QVBoxLayout(page);
        for (int section = 0; section < kSectionsPerTab; ++section) {
            // Runs from 0 to 5 over both tabs, so the array is completely filled before
            // fillSections reads it.
            const int number = tab * kSectionsPerTab + section;
            sections[size_t(number)] = addSection(*pageLayout, number + 1);
        }
        // The stretch takes the spare height, which keeps the sections at the top when some are
        // folded.
        pageLayout->addStretch();
        area->setWidget(page);
        tabs->addTab(area, QStringLiteral("Page %1").arg(tab + 1));
    }
    fillSections(sections);
    splitter->addWidget(tabs);
    auto* const messages = new QTextEdit;
    messages->setReadOnly(true);
    messages->setMaximumHeight(80);
    splitter->addWidget(messages);
    layout->addWidget(splitter);
    auto* const buttons = new QHBoxLayout;
    for (int i = 0; i < kButtons; ++i)
        buttons->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1)));
    layout->addLayout(buttons);
    // A settings dialog's usual size (the module's own dialog shows at it), so both paint as much.
    dialog->resize(400, 760);
    return dialog;
}
