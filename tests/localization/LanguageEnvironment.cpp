// SPDX-License-Identifier: MIT
#include "localization/LanguageEnvironment.h"

#include <array>

namespace qv::testing {

// Picks the texts and number format that the localization tests expect, by matching
// QV_TEST_LANGUAGE against a fixed table. The table is a local static, built on the first call and
// kept until the program ends, so callers may hold on to the returned reference. Its rows are
// filled by position and must follow the member order of LanguageExpectation. The French row pairs
// English texts with French digit grouping, because the locale formats numbers even where no
// translation exists.
const LanguageExpectation& expectedLanguage() {
    // clang-format off
    static const std::array<LanguageExpectation, 4> expectations{{
        {"de", QLocale::German, true, "Einheiten", "Konstante Bitrate",
         "Die Zielbitrate von 1 kbit/s liegt über der maximalen Bitrate von 2 kbit/s.", "Voreinstellung:", "Grundeinstellungen",
         "Erweiterte Einstellungen", "HRD-Konformität", "Deblocking-Filter", "Schnelle Intra-Entscheidungen",
         "Progressiv", "Variable Bitrate", "Stream: Profil High auf Level",
         "Ratensteuerung: variable Bitrate mit",
         "Die mittlere Rate, die die Ratensteuerung anstrebt, in Bit pro Sekunde. (Schlüssel: bit_rate)", "Bitratenpuffer [Bit]",
         "20.000.000"},
        {"jp", QLocale::Japanese, true, "単位", "固定ビットレート",
         "目標ビットレート 1 kbit/s が最大ビットレート 2 kbit/s を超えています。", "プリセット:", "基本設定", "詳細設定",
         "HRD 準拠", "デブロッキングフィルタ", "高速イントラ判定", "プログレッシブ", "可変ビットレート",
         "ストリーム：プロファイル High、レベル",
         "レート制御：可変ビットレート、",
         "レート制御が目指す平均レート (ビット/秒)。 (キー: bit_rate)", "ビットレートバッファ [ビット]", "20,000,000"},
        {"fr", QLocale::French, false, "Units", "Constant Bitrate",
         "Target bit rate of 1 kbit/s is above the maximum bit rate of 2 kbit/s.", "Preset:", "Basic Settings", "Advanced Settings",
         "HRD conformance", "Deblocking filter", "Fast intra decisions", "Progressive", "Variable Bitrate",
         "Stream: High profile at level",
         "Rate control: variable bit rate at",
         "The average rate the rate control aims for, in bits per second. (key: bit_rate)", "Bitrate buffer [bits]",
         "20\u202f000\u202f000"},
        {"", QLocale::C, false, "Units", "Constant Bitrate",
         "Target bit rate of 1 kbit/s is above the maximum bit rate of 2 kbit/s.", "Preset:", "Basic Settings", "Advanced Settings",
         "HRD conformance", "Deblocking filter", "Fast intra decisions", "Progressive", "Variable Bitrate",
         "Stream: High profile at level",
         "Rate control: variable bit rate at",
         "The average rate the rate control aims for, in bits per second. (key: bit_rate)", "Bitrate buffer [bits]",
         "20,000,000"},
    }};
    // clang-format on
    const QString wanted = qEnvironmentVariable("QV_TEST_LANGUAGE");
    // The variable is read on each call, but the rows are searched in order and the first match
    // wins.
    for (const auto& expectation : expectations) {
        // The comparison is exact and case-sensitive: "de" finds the German row, while "DE" or
        // "de_DE" falls through to the last one.
        if (expectation.name == wanted)
            return expectation;
    }
    // The C locale's row must stay last, since it is the fallback; add a new language above it and
    // raise the array size to match.
    return expectations.back();
}

} // namespace qv::testing
