// SPDX-License-Identifier: MIT
#include "pages/RateSpinBox.h"

#include "settings/RateSuffix.h"

#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace qv::pages {

namespace {

// The text in the notation of the shared rule: the locale's group separators dropped where they group
// three digits (so that 6,000k is 6000k), its decimal point as ".". A "." the locale groups with but
// that groups nothing stays a decimal point, as the command line reads it.
QString inSharedNotation(const QString& text, const QLocale& locale) {
    const QString group = locale.groupSeparator();
    QString shared = text;
    if (!group.isEmpty()) {
        const QRegularExpression grouping(QRegularExpression::escape(group) +
                                          QStringLiteral("(?=\\d{3}(?!\\d))"));
        shared.remove(grouping);
    }
    const QString point = locale.decimalPoint();
    if (point != QLatin1String(".") && point != group)
        shared.replace(point, QStringLiteral("."));
    return shared;
}

std::optional<qint64> suffixedValue(const QString& text, const QLocale& locale) {
    const auto value = settings::suffixedRateValue(inSharedNotation(text, locale).toStdString());
    if (!value)
        return std::nullopt;
    return *value;
}

// A text on its way to a suffixed number: digits with at most one decimal point, perhaps its suffix.
bool mayBecomeSuffixed(const QString& text) {
    static const QRegularExpression partial(QStringLiteral("^\\s*-?\\d*\\.?\\d*\\s*[kKM]?\\s*$"));
    return partial.match(text).hasMatch();
}

} // namespace

QValidator::State RateSpinBox::validate(QString& input, int& pos) const {
    const QValidator::State plain = QSpinBox::validate(input, pos);
    if (plain == QValidator::Acceptable)
        return plain;
    if (const auto value = suffixedValue(input, locale()))
        return *value >= minimum() && *value <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
    if (plain == QValidator::Intermediate || mayBecomeSuffixed(inSharedNotation(input, locale())))
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

int RateSpinBox::valueFromText(const QString& text) const {
    if (const auto value = suffixedValue(text, locale()); value && *value >= minimum() && *value <= maximum())
        return static_cast<int>(*value);
    return QSpinBox::valueFromText(text);
}

} // namespace qv::pages
