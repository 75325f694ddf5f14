// SPDX-License-Identifier: MIT
// The order the Tab key takes through the dialog: the order a user reads it in.

#include "dialog/AVCVideoEncoderDlg.h"

#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

// The preset row, the information window, the tabs and the fields of each tab's sections, then OK and
// Cancel. Widgets a tab or a flag hides stay in the chain; the Tab key passes over them.
void AVCVideoEncoderDlg::setFocusOrder() {
    QList<QWidget*> order{form_.presetList, form_.presetButton, form_.buttonLoad,
                          form_.buttonSave, form_.errorLog,     form_.tabWidget};
    if (basicPage_ != nullptr)
        order += basicPage_->focusOrder();
    if (advancedPage_ != nullptr)
        order += advancedPage_->focusOrder();
    order += {form_.buttonOk, form_.buttonCancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
