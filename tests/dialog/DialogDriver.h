/* SPDX-License-Identifier: MIT */
#pragma once
// Drives the dialog as a user does: widgets found by object name, combo items chosen so that their
// activation fires, and the file dialogs and message boxes answered from a script.

#include "dialog/AVCVideoEncoderDlg.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>

#include <memory>

class QTextEdit;

class ScriptedDialog : public AVCVideoEncoderDlg {
public:
    using AVCVideoEncoderDlg::AVCVideoEncoderDlg;

    // Answers of the file dialogs, taken in order; an exhausted list answers with no file.
    QStringList loadAnswers;
    QStringList saveAnswers;
    bool overwriteAnswer = true;

    // What the dialog asked.
    QStringList loadCaptions;
    QStringList saveCaptions;
    QStringList loadFolders;
    QStringList saveFolders;
    QStringList loadFilters;
    QStringList saveFilters;
    QStringList overwriteQuestions;
    QStringList saveFailures;
    int refusals = 0; // beeps of a refused OK

protected:
    QString chooseLoadFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& folder, const QString& filter) override;
    bool confirmOverwrite(const QString& title, const QString& question) override;
    void reportSaveFailure(const QString& title, const QString& message) override;
    void signalRefusal() override { ++refusals; }
};

template <typename Widget>
Widget* findWidget(const QWidget* root, const char* name) {
    Widget* widget = root->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no widget named %s", name);
    return widget;
}

// One shown dialog over a host's record: its widgets by name, and OK clicked as a user does.
struct DialogRun {
    AVCEncoderSettings host;
    std::unique_ptr<ScriptedDialog> dialog;

    DialogRun(uint32_t flags, const AVCEncoderSettings& record);
    template <typename Widget>
    Widget* widget(const char* name) const {
        return findWidget<Widget>(dialog.get(), name);
    }
    QTextEdit* log() const;
    void clickOk() const;
    // Accepts (the check must pass) and hands back what the host then holds.
    AVCEncoderSettings accepted();
};

// Drags (and, when the drag is taken, drops) one file onto the widget; true when the drag was taken.
bool dropFile(QWidget* target, const QString& path);

// Opens the combo's list and picks the item with the keyboard, as a user would.
bool chooseItem(QComboBox* combo, const QString& text);
