// SPDX-License-Identifier: MIT
#include "host/Localization.h"

#include "companions/MessagePrinters.h"
#include "host/LanguageChoice.h"
#include "host/TranslationSearch.h"
#include "platform/BinaryFolders.h"
#include "platform/DynamicLibrary.h"
#include "qv_config_avc/gui_avclocalize.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace qv::host {
namespace {

constexpr auto kTranslationBaseName = "gui_avc_";
constexpr int kPrimaryLanguageMask = 0xFF;

// The translator lives as long as the module; the library object only for one dialog run.
struct Localization {
    std::unique_ptr<QTranslator> translator;
    platform::LibraryModule library = nullptr;
};

Localization& localization() {
    static Localization state;
    return state;
}

void bindLibrary(const QString& folder, int language) {
    Localization& state = localization();
    state.library = platform::openLibraryInFolder(folder.toStdString(), QV_LOCALIZE_LIBRARY_FILE);
    if (state.library == nullptr)
        return;
    const auto convert = reinterpret_cast<LocalizeConvertStrFn>(
        platform::resolveSymbol(state.library, QV_LOCALIZE_CONVERT_STR_SYMBOL));
    const auto setLanguage = reinterpret_cast<LocalizeSetLanguageFn>(
        platform::resolveSymbol(state.library, QV_LOCALIZE_SET_LANGUAGE_SYMBOL));
    if (setLanguage)
        setLanguage(language);
    companions::bindLocalizeConvertStr(convert);
}

} // namespace

void setupLocalization(QCoreApplication& application) {
    // Whatever a run left bound that was never released goes first.
    releaseLocalization();

    Localization& state = localization();
    if (!state.translator)
        state.translator = std::make_unique<QTranslator>();
    // A host application that runs the dialog again keeps the translator once, and a language without
    // translations must not keep the last run's.
    QCoreApplication::removeTranslator(state.translator.get());

    const int language = userLanguageId() & kPrimaryLanguageMask;
    const QString suffix = translationSuffix(language);
    if (suffix.isEmpty())
        return;

    const auto folder = loadTranslationFromFirstFolder(
        *state.translator, QLatin1String(kTranslationBaseName) + suffix,
        translationSearchFolders(QString::fromStdString(platform::moduleFolder()),
                                 QCoreApplication::libraryPaths()));
    if (!folder)
        return;
    application.installTranslator(state.translator.get());
    bindLibrary(*folder, language);
}

void releaseLocalization() {
    companions::bindLocalizeConvertStr(nullptr);
    Localization& state = localization();
    // The next run loads it afresh.
    platform::closeLibrary(state.library);
    state.library = nullptr;
}

} // namespace qv::host
