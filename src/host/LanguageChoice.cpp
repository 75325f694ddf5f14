// SPDX-License-Identifier: MIT
#include "host/LanguageChoice.h"

#include <array>
#include <utility>

namespace qv::host {
namespace {

constexpr int kPrimaryLanguageMask = 0xFF;
// Named because the table and translationSuffix() must agree on these two ids.
constexpr int kGerman = 0x07;
constexpr int kJapanese = 0x11;

// Windows primary language ids of the languages a desktop environment commonly runs in.
constexpr std::array<std::pair<QLocale::Language, int>, 46> kPrimaryLanguageIds{{
    {QLocale::Arabic, 0x01},     {QLocale::Bulgarian, 0x02},       {QLocale::Catalan, 0x03},
    {QLocale::Chinese, 0x04},    {QLocale::Czech, 0x05},           {QLocale::Danish, 0x06},
    {QLocale::German, kGerman},  {QLocale::Greek, 0x08},           {QLocale::English, 0x09},
    {QLocale::Spanish, 0x0A},    {QLocale::Finnish, 0x0B},         {QLocale::French, 0x0C},
    {QLocale::Hebrew, 0x0D},     {QLocale::Hungarian, 0x0E},       {QLocale::Icelandic, 0x0F},
    {QLocale::Italian, 0x10},    {QLocale::Japanese, kJapanese},   {QLocale::Korean, 0x12},
    {QLocale::Dutch, 0x13},      {QLocale::NorwegianBokmal, 0x14}, {QLocale::NorwegianNynorsk, 0x14},
    {QLocale::Polish, 0x15},     {QLocale::Portuguese, 0x16},      {QLocale::Romanian, 0x18},
    {QLocale::Russian, 0x19},    {QLocale::Croatian, 0x1A},        {QLocale::Serbian, 0x1A},
    {QLocale::Slovak, 0x1B},     {QLocale::Albanian, 0x1C},        {QLocale::Swedish, 0x1D},
    {QLocale::Thai, 0x1E},       {QLocale::Turkish, 0x1F},         {QLocale::Urdu, 0x20},
    {QLocale::Indonesian, 0x21}, {QLocale::Ukrainian, 0x22},       {QLocale::Belarusian, 0x23},
    {QLocale::Slovenian, 0x24},  {QLocale::Estonian, 0x25},        {QLocale::Latvian, 0x26},
    {QLocale::Lithuanian, 0x27}, {QLocale::Persian, 0x29},         {QLocale::Vietnamese, 0x2A},
    {QLocale::Basque, 0x2D},     {QLocale::Macedonian, 0x2F},      {QLocale::Hindi, 0x39},
    {QLocale::Malay, 0x3E},
}};

} // namespace

// The result cannot be turned back into a language, because some share an id: both Norwegian forms
// give 0x14, Croatian and Serbian 0x1A.
int primaryLanguageId(QLocale::Language language) {
    for (const auto& [known, id] : kPrimaryLanguageIds) {
        if (known == language)
            return id;
    }
    // No entry uses 0, so it is free to mean "no id"; translationSuffix() answers it with an empty
    // suffix.
    return 0;
}

int userLanguageId() {
    // Asks for the system locale and not the default QLocale, which a host application can change
    // for its own purposes.
    return primaryLanguageId(QLocale::system().language());
}

QString translationSuffix(int languageId) {
    // The mask drops the sublanguage bits: 0x0407 and 0x0C07 both become 0x07 and give "de", and
    // 0x0411 becomes 0x11 and gives "jp".
    switch (languageId & kPrimaryLanguageMask) {
    case kGerman:
        return QStringLiteral("de");
    case kJapanese:
        return QStringLiteral("jp");
    default:
        // setupLocalization() stops at an empty suffix, so the dialog keeps its English source
        // texts and no library is opened.
        return {};
    }
}

} // namespace qv::host
