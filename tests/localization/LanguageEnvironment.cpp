#include "localization/LanguageEnvironment.h"

#include <array>

namespace qv::testing {

const LanguageExpectation& expectedLanguage() {
    static const std::array<LanguageExpectation, 4> expectations{{
        {"de", QLocale::German, true, "Einheiten", "Konstante Bitrate",
         "Die Zielbitrate 1 liegt über der maximalen Bitrate 2."},
        {"jp", QLocale::Japanese, true, "単位", "固定ビットレート",
         "目標ビットレート 1 が最大ビットレート 2 を超えています。"},
        {"fr", QLocale::French, false, "Units", "Constant Bitrate",
         "Target bit rate 1 is above the maximum bit rate 2."},
        {"", QLocale::C, false, "Units", "Constant Bitrate",
         "Target bit rate 1 is above the maximum bit rate 2."},
    }};
    const QString wanted = qEnvironmentVariable("QV_TEST_LANGUAGE");
    for (const auto& expectation : expectations) {
        if (expectation.name == wanted)
            return expectation;
    }
    return expectations.back();
}

} // namespace qv::testing
