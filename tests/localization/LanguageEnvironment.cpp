#include "localization/LanguageEnvironment.h"

#include <array>

namespace qv::testing {

const LanguageExpectation& expectedLanguage() {
    // clang-format off
    static const std::array<LanguageExpectation, 4> expectations{{
        {"de", QLocale::German, true, "Einheiten", "Konstante Bitrate",
         "Die Zielbitrate von 1 kbit/s liegt über der maximalen Bitrate von 2 kbit/s.", "Voreinstellung:", "Grundeinstellungen",
         "Erweiterte Einstellungen", "HRD-Konformität", "Deblocking-Filter", "Schnelle Intra-Entscheidungen",
         "Progressiv", "Variable Bitrate", "Stream: Profil High auf Level",
         "Ratensteuerung: variable Bitrate mit"},
        {"jp", QLocale::Japanese, true, "単位", "固定ビットレート",
         "目標ビットレート 1 kbit/s が最大ビットレート 2 kbit/s を超えています。", "プリセット:", "基本設定", "詳細設定",
         "HRD 準拠", "デブロッキングフィルタ", "高速イントラ判定", "プログレッシブ", "可変ビットレート",
         "ストリーム：プロファイル High、レベル",
         "レート制御：可変ビットレート、"},
        {"fr", QLocale::French, false, "Units", "Constant Bitrate",
         "Target bit rate of 1 kbit/s is above the maximum bit rate of 2 kbit/s.", "Preset:", "Basic Settings", "Advanced Settings",
         "HRD conformance", "Deblocking filter", "Fast intra decisions", "Progressive", "Variable Bitrate",
         "Stream: High profile at level",
         "Rate control: variable bit rate at"},
        {"", QLocale::C, false, "Units", "Constant Bitrate",
         "Target bit rate of 1 kbit/s is above the maximum bit rate of 2 kbit/s.", "Preset:", "Basic Settings", "Advanced Settings",
         "HRD conformance", "Deblocking filter", "Fast intra decisions", "Progressive", "Variable Bitrate",
         "Stream: High profile at level",
         "Rate control: variable bit rate at"},
    }};
    // clang-format on
    const QString wanted = qEnvironmentVariable("QV_TEST_LANGUAGE");
    for (const auto& expectation : expectations) {
        if (expectation.name == wanted)
            return expectation;
    }
    return expectations.back();
}

} // namespace qv::testing
