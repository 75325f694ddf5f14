// SPDX-License-Identifier: MIT
#include "dialog/DialogForm.h"

#include "dialog/ButtonIcons.h"
#include "res_avc/ResourcePaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace {

// Builds the dialog's widgets in code and sets their texts. setupUi creates the rows from top to
// bottom: the banner, the preset row, a vertical splitter with the message log above the tabs, and
// the row with Cancel and OK. It keeps the widgets in the form's members, which retranslateUi then
// reads to set titles, shortcuts and tooltips, so retranslateUi needs a finished setupUi but can
// run again after a language change. The helpers before them give layouts, panels and icon buttons
// a common look.
constexpr int kLayoutSpacing = 6;
constexpr int kLayoutMargin = 11;
constexpr int kIconButtonSide = 24;

// Passing the owner to the constructor installs the layout on it, so the owner must not have a
// layout yet, and it deletes this one with itself. The margins add up through nested panels: a
// dialog 400 wide leaves 400 - 22 = 378 for a panel and 378 - 22 = 356 for its contents, less the
// frame's border.
template <typename Layout>
Layout* makeLayout(QWidget* owner, const char* objectName) {
    auto* layout = new Layout(owner);
    layout->setSpacing(kLayoutSpacing);
    layout->setContentsMargins(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin);
    layout->setObjectName(objectName);
    return layout;
}

QFrame* makeSunkenPanel(QWidget* parent, const char* objectName) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The form's buttons show an icon only; their size holds whatever the skin says.
QPushButton* makeIconButton(QWidget* parent, const char* objectName, const char* iconPath) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setFixedSize(kIconButtonSide, kIconButtonSide);
    button->setIcon(qv::dialog::buttonIcon(iconPath));
    return button;
}

// The width is only the preferred one: the Expanding policy lets the gap take up spare room or
// shrink, which pushes its neighbours apart.
void addHorizontalSpacer(QHBoxLayout* layout, int width) {
    layout->addItem(new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

QWidget* addPlaceholderTab(QTabWidget* tabs, const char* objectName) {
    // Made without a parent because addTab hands the page over to the tab widget. The title stays
    // empty until retranslateUi sets it.
    auto* page = new QWidget();
    page->setObjectName(objectName);
    tabs->addTab(page, QString());
    return page;
}

} // namespace

void Ui_IAVCVideoEncoderDlg::setupUi(QDialog* dialog) {
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty()) {
        dialog->setObjectName("IAVCVideoEncoderDlg");
    }
    // The minimum and maximum set next are both 400 wide, so only the height can change, from 500
    // upwards.
    dialog->resize(400, 804);
    dialog->setMinimumSize(400, 500);
    // The dialog lowers the unlimited height to fit the screen once it is built.
    dialog->setMaximumSize(400, QWIDGETSIZE_MAX);
    dialog->setFocusPolicy(Qt::StrongFocus);
    dialog->setSizeGripEnabled(false);

    vboxLayout = makeLayout<QVBoxLayout>(dialog, "vboxLayout");

    bannerFrame = new QLabel(dialog);
    bannerFrame->setObjectName("bannerFrame");
    bannerFrame->setMinimumWidth(16);
    bannerFrame->setFixedHeight(75);
    bannerFrame->setFrameShape(QFrame::Panel);
    bannerFrame->setFrameShadow(QFrame::Sunken);
    bannerFrame->setLineWidth(1);
    bannerFrame->setMidLineWidth(0);
    vboxLayout->addWidget(bannerFrame);

    presetFrame = makeSunkenPanel(dialog, "presetFrame");
    // Enough for the icon buttons: 24 plus the two margins of 11 makes 46.
    presetFrame->setMaximumHeight(50);
    hboxLayout = makeLayout<QHBoxLayout>(presetFrame, "hboxLayout");

    presetLabel = new QLabel(presetFrame);
    presetLabel->setObjectName("presetLabel");
    QFont boldFont;
    boldFont.setWeight(QFont::Bold);
    presetLabel->setFont(boldFont);
    presetLabel->setFrameShape(QFrame::NoFrame);
    presetLabel->setFrameShadow(QFrame::Plain);
    presetLabel->setWordWrap(false);
    hboxLayout->addWidget(presetLabel);
    addHorizontalSpacer(hboxLayout, 33);

    presetList = new QComboBox(presetFrame);
    presetList->setObjectName("presetList");
    presetList->setMinimumSize(140, 20);
    hboxLayout->addWidget(presetList);

    presetButton = makeIconButton(presetFrame, "presetButton", qv::res::kRestoreIcon);
    hboxLayout->addWidget(presetButton);
    addHorizontalSpacer(hboxLayout, 35);

    buttonLoad = makeIconButton(presetFrame, "buttonLoad", qv::res::kLoadIcon);
    buttonLoad->setAutoDefault(true);
    hboxLayout->addWidget(buttonLoad);

    buttonSave = makeIconButton(presetFrame, "buttonSave", qv::res::kSaveIcon);
    buttonSave->setAutoDefault(true);
    hboxLayout->addWidget(buttonSave);
    vboxLayout->addWidget(presetFrame);

    splitter = new QSplitter(dialog);
    splitter->setObjectName("splitter");
    splitter->setOrientation(Qt::Vertical);
    // Dragging the handle stops at a pane's minimum height, 24 for the log panel and 200 for the
    // tabs, instead of hiding the pane.
    splitter->setChildrenCollapsible(false);

    infoFrame = makeSunkenPanel(splitter, "infoFrame");
    // At this height the two margins of 11 leave 2 for the log, which is why the log's own minimum
    // height is 2. A larger minimum there would no longer fit the smallest panel.
    infoFrame->setMinimumHeight(24);
    infoFrame->setMaximumHeight(98);
    hboxLayout1 = makeLayout<QHBoxLayout>(infoFrame, "hboxLayout1");

    errorLog = new QTextEdit(infoFrame);
    errorLog->setObjectName("errorLog");
    errorLog->setMinimumSize(100, 2);
    errorLog->setMaximumHeight(80);
    errorLog->setReadOnly(true);
    errorLog->setAutoFormatting(QTextEdit::AutoBulletList);
    errorLog->setAutoFillBackground(false);
    // The check's messages are light colours written on black.
    QPalette logPalette = errorLog->palette();
    // The base colour is set for all three groups, so the log stays black when the window loses
    // focus or is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        logPalette.setColor(group, QPalette::Base, Qt::black);
    }
    errorLog->setPalette(logPalette);
    hboxLayout1->addWidget(errorLog);
    // The panel is already a child of the splitter, so this call settles the order: the log comes
    // first and the tabs, added later, go below it.
    splitter->addWidget(infoFrame);

    tabWidget = new QTabWidget(splitter);
    tabWidget->setObjectName("tabWidget");
    tabWidget->setMinimumSize(320, 200);
    tabWidget->setFocusPolicy(Qt::StrongFocus);
    tabWidget->setTabPosition(QTabWidget::North);
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setUsesScrollButtons(true);
    tabWidget->setAcceptDrops(true);
    // The order of these three calls gives the pages the tab indexes 0, 1 and 2, which the
    // setCurrentIndex call at the end relies on.
    basicPage = addPlaceholderTab(tabWidget, "basicPage");
    advancedPage = addPlaceholderTab(tabWidget, "advancedPage");
    miscPage = addPlaceholderTab(tabWidget, "miscPage");
    splitter->addWidget(tabWidget);
    vboxLayout->addWidget(splitter);

    buttonFrame = makeSunkenPanel(dialog, "buttonFrame");
    hboxLayout2 = makeLayout<QHBoxLayout>(buttonFrame, "hboxLayout2");
    addHorizontalSpacer(hboxLayout2, 299);

    buttonCancel = makeIconButton(buttonFrame, "buttonCancel", qv::res::kCancelIcon);
    buttonCancel->setAutoDefault(true);
    hboxLayout2->addWidget(buttonCancel);

    buttonOk = makeIconButton(buttonFrame, "buttonOk", qv::res::kOkIcon);
    buttonOk->setFocusPolicy(Qt::StrongFocus);
    buttonOk->setAutoDefault(true);
    // Return presses this button unless the focused widget uses the key itself. While another
    // auto-default button has the focus, that button takes over the role.
    buttonOk->setDefault(true);
    hboxLayout2->addWidget(buttonOk);
    vboxLayout->addWidget(buttonFrame);

    // Comes after the last widget and tab is made, because it uses them without checking that they
    // exist.
    retranslateUi(dialog);
    // Index 2 is miscPage, the last placeholder added.
    tabWidget->setCurrentIndex(2);
    // Looks up child widgets by object name to connect slots named on_<object>_<signal>, so it has
    // to follow every setObjectName call above.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets each text afresh through the current translators and creates nothing, so repeated calls are
// harmless to the widget tree. The shortcuts are set before the tooltips that quote them; in the
// other order a tooltip would show the previous key.
void Ui_IAVCVideoEncoderDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(
        QCoreApplication::translate("IAVCVideoEncoderDlg", "Quorvane AVC Video Encoder Dialog"));
    presetLabel->setText(QCoreApplication::translate("IAVCVideoEncoderDlg", "Preset:"));
    presetButton->setToolTip(QCoreApplication::translate(
        "IAVCVideoEncoderDlg",
        "Click this button to load/restore the default settings for selected preset."));
    presetButton->setText(QString());
    buttonLoad->setText(QString());
    // Has to follow setText: setting a button's text also resets its shortcut to the text's
    // mnemonic, and an empty text has none. The key sequence is itself translated, so a language
    // can choose another key.
    buttonLoad->setShortcut(QKeySequence(QCoreApplication::translate("IAVCVideoEncoderDlg", "Alt+L")));
    buttonSave->setText(QString());
    buttonSave->setShortcut(QKeySequence(QCoreApplication::translate("IAVCVideoEncoderDlg", "Alt+S")));
    infoFrame->setToolTip(QCoreApplication::translate("IAVCVideoEncoderDlg", "Info Window"));
    // A placeholder the dialog has taken out is found nowhere (index -1) and keeps no title.
    tabWidget->setTabText(tabWidget->indexOf(basicPage.data()),
                          QCoreApplication::translate("IAVCVideoEncoderDlg", "Basic Settings"));
    tabWidget->setTabText(tabWidget->indexOf(advancedPage.data()),
                          QCoreApplication::translate("IAVCVideoEncoderDlg", "Advanced Video Settings"));
    tabWidget->setTabText(tabWidget->indexOf(miscPage.data()),
                          QCoreApplication::translate("IAVCVideoEncoderDlg", "Miscellaneous"));
    buttonCancel->setText(QString());
    buttonOk->setText(QString());

    // Each button says what it does and which key does the same.
    const auto keyName = [](const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); };
    presetLabel->setToolTip(QCoreApplication::translate(
        "IAVCVideoEncoderDlg", "The preset whose defaults the settings start from: choosing one replaces "
                               "every setting. Point at a preset in the open list to see what it is."));
    // Copies the label's tooltip, so the label's must be set first.
    presetList->setToolTip(presetLabel->toolTip());
    // The key is read back from the button, so the tooltip follows a translated shortcut: with
    // Alt+L the text ends in "(Alt+L)" on platforms that write it that way.
    buttonLoad->setToolTip(
        QCoreApplication::translate("IAVCVideoEncoderDlg",
                                    "Load the settings of a config file (.cfg or .ini) (%1)")
            .arg(keyName(buttonLoad->shortcut())));
    buttonSave->setToolTip(
        QCoreApplication::translate("IAVCVideoEncoderDlg", "Save the settings to a config file (%1)")
            .arg(keyName(buttonSave->shortcut())));
    // OK has no shortcut of its own to read back; Return reaches it as the default button, so the
    // key is named here directly.
    buttonOk->setToolTip(QCoreApplication::translate(
                             "IAVCVideoEncoderDlg", "Accept the settings and close the dialog; refused while "
                                                    "the check finds errors (%1)")
                             .arg(keyName(QKeySequence(Qt::Key_Return))));
    // Escape is likewise named directly: QDialog itself turns that key into a reject, without a
    // shortcut on the button.
    buttonCancel->setToolTip(
        QCoreApplication::translate("IAVCVideoEncoderDlg",
                                    "Close the dialog and keep the settings as they were (%1)")
            .arg(keyName(QKeySequence(Qt::Key_Escape))));
}
