/* SPDX-License-Identifier: MIT */
#pragma once
// Hands one rule's message to the printer of its kind. The format always comes from the rules table and
// is passed on unformatted, so that the module can translate it before formatting; a format whose
// conversions do not match the arguments is printed as plain text instead of being formatted.

#include "FormatLimits.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace qv::encoder {

struct Printers {
    QvMessagePrinter error = nullptr;
    QvMessagePrinter warning = nullptr;
    QvMessagePrinter information = nullptr;

    static Printers from(QvResourceCallback callback);
};

enum class ArgKind { Int, Double, Text };

// The kinds of the conversions in a format, in order; false when the format holds a conversion other
// than d, i, f, g or s (with flags, width and precision, no length modifier) or more than kMaxArgs.
inline constexpr size_t kMaxArgs = 12;
struct Conversions {
    std::array<ArgKind, kMaxArgs> kinds{};
    size_t count = 0;
    bool valid = true;
};
Conversions conversionsOf(std::string_view format);

template <typename T>
constexpr ArgKind argKind() {
    if constexpr (std::is_same_v<T, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<T, double>)
        return ArgKind::Double;
    else {
        static_assert(std::is_same_v<T, const char*>, "message arguments are int, double or const char*");
        return ArgKind::Text;
    }
}

class Report {
public:
    Report(const Printers& printers, Severity severity, const char* format)
        : printer_(pick(printers, severity)), format_(format), isError_(severity == Severity::Error) {}

    template <typename... Args>
    void operator()(Args... args) {
        reported_ = true;
        if (!printer_)
            return;
        const Conversions conversions = conversionsOf(format_);
        constexpr std::array<ArgKind, sizeof...(Args)> expected{argKind<Args>()...};
        bool matches = conversions.valid && conversions.count == expected.size();
        for (size_t i = 0; matches && i < expected.size(); ++i)
            matches = conversions.kinds[i] == expected[i];
        if (matches)
            printer_(format_, args...);
        else
            printer_("%s", format_);
    }

    bool reportedError() const { return reported_ && isError_; }

private:
    static QvMessagePrinter pick(const Printers& printers, Severity severity);

    QvMessagePrinter printer_;
    const char* format_;
    bool isError_;
    bool reported_ = false;
};

} // namespace qv::encoder
