/* SPDX-License-Identifier: MIT */
#pragma once
// A spin box of bits or bytes that also takes the short notation of the command line: 25M, 8000k, 1.5M.

#include <QSpinBox>

namespace qv::pages {

class RateSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

} // namespace qv::pages
