/* SPDX-License-Identifier: MIT */
#pragma once
// The form of the configuration dialog, built in code the way a designer-generated form class is: a set
// of widget pointers filled by setupUi, and retranslateUi for every text, translated in the form's own
// context "IAVCVideoEncoderDlg".
//
// The form only builds and names the widgets. The dialog connects the four buttons to its slots, sets the
// style sheet (see Skins.h) and replaces the placeholder tabs with its pages.

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QComboBox;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;

class Ui_IAVCVideoEncoderDlg {
public:
    QVBoxLayout* vboxLayout = nullptr;
    QLabel* bannerFrame = nullptr;
    QFrame* presetFrame = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* presetLabel = nullptr;
    QComboBox* presetList = nullptr;
    QPushButton* presetButton = nullptr;
    QPushButton* buttonLoad = nullptr;
    QPushButton* buttonSave = nullptr;
    QSplitter* splitter = nullptr;
    QFrame* infoFrame = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QTextEdit* errorLog = nullptr;
    QTabWidget* tabWidget = nullptr;
    // Empty placeholder tabs. The dialog removes them and adds "Basic Settings" (BasicPage) and
    // "Advanced Settings" (AdvancedPage) to tabWidget in their place. Guarded, so that retranslating after
    // they are deleted never names one of the dialog's own tabs.
    QPointer<QWidget> basicPage;
    QPointer<QWidget> advancedPage;
    QPointer<QWidget> miscPage;
    QFrame* buttonFrame = nullptr;
    QHBoxLayout* hboxLayout2 = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonOk = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class IAVCVideoEncoderDlg : public Ui_IAVCVideoEncoderDlg {};
} // namespace Ui
