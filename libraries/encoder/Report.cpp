// SPDX-License-Identifier: MIT
#include "Report.h"

namespace qv::encoder {

// Fetches the host's error, warning and information printers by name, picks one for a message's
// severity and reads the argument kinds a format expects. A Report uses the last two: the picked
// printer may be null, which silences the message, and the kinds let it compare format and
// arguments before formatting.
Printers Printers::from(QvResourceCallback callback) {
    if (!callback)
        return {};
    return {reinterpret_cast<QvMessagePrinter>(callback("err_printf")),
            reinterpret_cast<QvMessagePrinter>(callback("wrn_printf")),
            reinterpret_cast<QvMessagePrinter>(callback("inf_printf"))};
}

QvMessagePrinter Report::pick(const Printers& printers, Severity severity) {
    switch (severity) {
    case Severity::Error:
        return printers.error;
    case Severity::Warning:
        return printers.warning;
    case Severity::Information:
        return printers.information;
    case Severity::FormatOwn:
        break;
    }
    return nullptr;
}

Conversions conversionsOf(std::string_view format) {
    Conversions result;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        ++i;
        if (i < format.size() && format[i] == '%')
            continue;
        // Flags, width and precision are skipped as one run, so %-8.3f counts as a single Double.
        while (i < format.size() &&
               std::string_view("-+ #0123456789.").find(format[i]) != std::string_view::npos)
            ++i;
        // A format that ends inside a conversion is invalid, and so is a thirteenth conversion,
        // which would overrun kinds.
        if (i >= format.size() || result.count == kMaxArgs) {
            result.valid = false;
            return result;
        }
        switch (format[i]) {
        case 'd':
        case 'i':
            result.kinds[result.count++] = ArgKind::Int;
            break;
        case 'f':
        case 'g':
            result.kinds[result.count++] = ArgKind::Double;
            break;
        case 's':
            result.kinds[result.count++] = ArgKind::Text;
            break;
        default:
            result.valid = false;
            return result;
        }
    }
    return result;
}

} // namespace qv::encoder
