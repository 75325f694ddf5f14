// SPDX-License-Identifier: MIT
#include "DialogDriver.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace {

// takeFirst on an empty QStringList is not allowed, so an exhausted script answers with an empty
// name, which stands for a cancelled file dialog.
QString takeFirst(QStringList& answers) {
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace

// The record is copied into host first, and the dialog gets the address of that copy. The host
// must therefore stay where it is while the dialog lives.
DialogRun::DialogRun(uint32_t flags, const AVCEncoderSettings& record) : host(record) {
    dialog = std::make_unique<ScriptedDialog>(&host, flags);
    dialog->show();
}

QTextEdit* DialogRun::log() const {
    return widget<QTextEdit>("errorLog");
}

void DialogRun::clickOk() const {
    QTest::mouseClick(widget<QPushButton>("buttonOk"), Qt::LeftButton);
}

// Ends the whole test program when OK is refused, because a function that returns a value cannot
// leave through QVERIFY.
AVCEncoderSettings DialogRun::accepted() {
    clickOk();
    if (dialog->result() != QDialog::Accepted)
        qFatal("the dialog refused OK");
    return host;
}

QString ScriptedDialog::chooseLoadFile(const QString& caption, const QString& folder, const QString& filter) {
    loadCaptions.append(caption);
    loadFolders.append(folder);
    loadFilters.append(filter);
    return takeFirst(loadAnswers);
}

QString ScriptedDialog::chooseSaveFile(const QString& caption, const QString& folder, const QString& filter) {
    saveCaptions.append(caption);
    saveFolders.append(folder);
    saveFilters.append(filter);
    return takeFirst(saveAnswers);
}

bool ScriptedDialog::confirmOverwrite(const QString&, const QString& question) {
    overwriteQuestions.append(question);
    return overwriteAnswer;
}

void ScriptedDialog::reportSaveFailure(const QString&, const QString& message) {
    saveFailures.append(message);
}

// Setting the combo's index from code would not emit its activated signal, so the item is picked
// in the open list with Return. This also fires when the item is already the current one.
bool chooseItem(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // The list closes once the key is taken; a list still open means that nothing was chosen.
    return !view->isVisible();
}

bool dropFile(QWidget* target, const QString& path) {
    // sendEvent returns after the event is handled, so the data and both events can live on the
    // stack.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // As in a real drag, a refused enter event is not followed by a drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}
