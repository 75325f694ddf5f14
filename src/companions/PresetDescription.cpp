// SPDX-License-Identifier: MIT
#include "companions/PresetDescription.h"

#include "companions/CompanionLibraries.h"
#include "settings/FieldMeanings.h"

#include <initializer_list>

// Marks a text for the translation tools, which read the mark by its name; the text itself stays as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace qv::companions {

namespace {

// Describes a video type in one line by letting the encoder library fill an NTSC and a PAL
// settings record and wording their fields. Each pattern is translated first and filled
// afterwards, so a translation may put the values in another order. The two records are compared
// only for picture size and frame rate; structure, profile, level and rate control come from the
// NTSC record alone.
constexpr const char* kContext = "PresetDescription";
// The choice-list items in the translation context the dialog keeps its copies of them in.
constexpr const char* kChoiceContext = "QObject";

constexpr const char* kPicture = QT_TRANSLATE_NOOP("PresetDescription", "%1 %2");
constexpr const char* kOneRate = QT_TRANSLATE_NOOP("PresetDescription", "%1 fps");
constexpr const char* kTwoRates = QT_TRANSLATE_NOOP("PresetDescription", "%1 or %2 fps");
constexpr const char* kProfileLevel = QT_TRANSLATE_NOOP("PresetDescription", "%1 profile at level %2");
constexpr const char* kRate = QT_TRANSLATE_NOOP("PresetDescription", "%1: %2");
constexpr const char* kPeakRate = QT_TRANSLATE_NOOP("PresetDescription", "%1: %2, peak %3");
constexpr const char* kQuantizers = QT_TRANSLATE_NOOP("PresetDescription", "%1: quantizers %2/%3/%4 (I/P/B)");
constexpr const char* kSeparator = QT_TRANSLATE_NOOP("PresetDescription", ", ");

// Replaces %1, %2, ... in the pattern by the arguments, in any order the pattern has them.
std::string filled(const std::string& pattern, std::initializer_list<std::string> arguments) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The digit after a percent sign becomes an index: '1' gives 0, '2' gives 1. A character
        // below '1' wraps to a huge value and so fails the range check, as does the last character
        // of the pattern, which has nothing after it. Only one digit is read, so "%10" means the
        // first argument followed by a zero.
        const size_t index = i + 1 < pattern.size() ? size_t(pattern[i + 1] - '1') : arguments.size();
        if (pattern[i] == '%' && index < arguments.size()) {
            result += arguments.begin()[index];
            // Skips the digit. Inserted text is not scanned again, so a percent sign within an
            // argument stays as it is.
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

// Changes only an ASCII capital; a translation that starts with any other character, such as an
// accented letter, passes through unchanged.
std::string lowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// A frame rate as the description gives it: up to three decimals, without trailing zeros.
std::string rateText(double rate) {
    return settings::shortDecimal(rate, 3);
}

// A code without a name is shown as its number, so an unknown value still appears in the
// description.
std::string nameOf(std::string_view key, int code) {
    const auto name = settings::codeName(key, code);
    return name ? std::string(*name) : std::to_string(code);
}

} // namespace

std::string untranslated(const char*, const char* text) {
    return text;
}

std::string describePreset(int videoType, const Translate& translate) {
    const H264OutVideoDefaultsFn defaults = encoderDefaultsFunction();
    if (!defaults)
        return {};
    // Both records start zeroed, so a field the library does not fill reads as zero rather than as
    // a stray value.
    AVCEncoderSettings ntsc{};
    AVCEncoderSettings pal{};
    defaults(&ntsc, videoType, 0);
    defaults(&pal, videoType, 1);

    const auto text = [&translate](const char* english) { return translate(kContext, english); };
    // The English name is the lookup key, so it is translated with its capital and lowered only
    // afterwards.
    const std::string structure =
        lowerFirst(translate(kChoiceContext, nameOf("interlace_mode", ntsc.interlace_mode).c_str()));
    const auto size = [](const AVCEncoderSettings& record) {
        return std::to_string(record.def_horizontal_size) + " x " + std::to_string(record.def_vertical_size);
    };
    // Equal sizes are given once; 720 x 480 and 720 x 576 would give "720 x 480 / 720 x 576".
    const std::string sizes = size(ntsc) == size(pal) ? size(ntsc) : size(ntsc) + " / " + size(pal);
    const std::string picture = filled(text(kPicture), {sizes, structure});
    const std::string rates =
        ntsc.frame_rate == pal.frame_rate
            ? filled(text(kOneRate), {rateText(ntsc.frame_rate)})
            : filled(text(kTwoRates), {rateText(ntsc.frame_rate), rateText(pal.frame_rate)});
    const std::string profile = filled(
        text(kProfileLevel), {nameOf("profile_id", ntsc.profile_id), nameOf("level_id", ntsc.level_id)});

    const std::string mode = translate(kChoiceContext, nameOf("bit_rate_mode", ntsc.bit_rate_mode).c_str());
    std::string control;
    switch (ntsc.bit_rate_mode) {
    case 1: // constant quantizer
    case 3: // average quantizer
        control = filled(text(kQuantizers), {mode, std::to_string(ntsc.quant_pI),
                                             std::to_string(ntsc.quant_pP), std::to_string(ntsc.quant_pB)});
        break;
    case 2: // variable bit rate
        control = filled(text(kPeakRate), {mode, settings::bitRateText(ntsc.bit_rate),
                                           settings::bitRateText(ntsc.max_bit_rate)});
        break;
    // Any other mode, including one without a name, is described by its bit rate alone.
    default:
        control = filled(text(kRate), {mode, settings::bitRateText(ntsc.bit_rate)});
    }
    const std::string separator = text(kSeparator);
    return picture + separator + rates + separator + profile + separator + control;
}

} // namespace qv::companions
