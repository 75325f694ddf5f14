/* SPDX-License-Identifier: MIT */
#pragma once
// The pages whose forms are described in tests/pages/forms/, built as their containers set them up, and how
// each description is made and read.

#include "PageTesting.h"
#include "WidgetTreeDescription.h"
#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "state/NameTables.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <memory>

namespace qv::testing {

inline constexpr std::array kDescribedPages{
    "VideoFormatPage",    "BitratePage", "GOPStructurePage", "MotionEstimationPage",
    "RateDistortionPage", "MiscPage",    "BasicPage",        "AdvancedPage",
};

// A page as its container sets it up: built, then its lists filled.
inline std::unique_ptr<QWidget> makePage(const QString& className) {
    if (auto section = makeSectionPage(className))
        return section;
    if (className == "BasicPage")
        return std::make_unique<BasicPage>();
    auto advanced = std::make_unique<AdvancedPage>();
    advanced->fillProfileLevelLists(state::profileNameTable(), state::levelNameTable());
    return advanced;
}

// The tips come from the settings' tip table and are checked apart; a container's section pages have
// descriptions of their own.
inline QStringList describePage(QWidget& page) {
    return describeWidgetTree(page, {{"toolTip"}, {"SectionPage"}});
}

inline QString descriptionPath(const QString& folder, const QString& className) {
    return folder + "/" + className + ".txt";
}

// Lines starting with "#" say what the file is; the rest is the description.
inline const char* const kDescriptionHeader =
    "# The form of %1 as built, its lists filled: every widget with the properties its code sets, each\n"
    "# layout with the places of its items, and the signals and slots of the page's own classes.\n"
    "# Compared by page_forms_test; after changing the form on purpose, run "
    "scripts/update-form-descriptions.sh.\n";

inline QStringList readDescription(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (!line.startsWith('#') && !line.isEmpty())
            lines.append(line);
    return lines;
}

} // namespace qv::testing
