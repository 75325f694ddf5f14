// SPDX-License-Identifier: MIT
#include "dialog/FocusOrder.h"

#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace qv::dialog {

// Widgets a tab or a flag hides stay in the chain; the Tab key passes over them.
void setFocusOrder(const Ui::IAVCVideoEncoderDlg& form, const BasicPage* basicPage,
                   const AdvancedPage* advancedPage) {
    QList<QWidget*> order{form.presetList, form.presetButton, form.buttonLoad,
                          form.buttonSave, form.errorLog,     form.tabWidget};
    if (basicPage != nullptr)
        order += basicPage->focusOrder();
    if (advancedPage != nullptr)
        order += advancedPage->focusOrder();
    order += {form.buttonOk, form.buttonCancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace qv::dialog
