/* SPDX-License-Identifier: MIT */
#pragma once
// Driving pages the way a user does, and the full states the dialog would show them.

#include "pages/BitratePage.h"
#include "pages/GOPStructurePage.h"
#include "pages/MiscPage.h"
#include "pages/MotionEstimationPage.h"
#include "pages/RateDistortionPage.h"
#include "pages/SectionPage.h"
#include "pages/VideoFormatPage.h"
#include "state/ConfigState.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace qv::testing {

// A freshly built section page of the named class, lists filled, as its container sets it up; a name
// that is no section page gives null.
inline std::unique_ptr<SectionPage> makeSectionPage(const QString& className) {
    // The generic parameter keeps the concrete class, so fillLists() is called through that type.
    // Only then does the page pass to a SectionPage pointer, which owns it from there on.
    const auto filled = [](auto* page) {
        page->fillLists();
        return std::unique_ptr<SectionPage>(page);
    };
    if (className == "VideoFormatPage")
        return filled(new VideoFormatPage);
    if (className == "BitratePage")
        return filled(new BitratePage);
    if (className == "GOPStructurePage")
        return filled(new GOPStructurePage);
    if (className == "MotionEstimationPage")
        return filled(new MotionEstimationPage);
    if (className == "RateDistortionPage")
        return filled(new RateDistortionPage);
    if (className == "MiscPage")
        return filled(new MiscPage);
    // makePage() in PageForms.h takes null as its cue to build a container page instead, and
    // everyFieldHasTip_data() uses it to leave the containers out. A new section page needs a
    // branch above, or both treat it as a container.
    return nullptr;
}

// Picks an item through the open list, so that the combo box reports it as a user choice.
inline void chooseItem(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // By default a failed check returns from this helper only: the test is marked as failed, but
    // its own lines go on running.
    QVERIFY2(index >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // This only moves the highlight in the open list. The combo box keeps its old item until
    // Return is pressed, and that key is what makes it report the item as activated, which setting
    // its index from code does not do.
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// The one state a spy caught.
inline ConfigState onlyState(const QSignalSpy& spy) {
    // No emission, or more than one, gives an empty state. The caller's comparison then fails,
    // instead of reading arguments that are not there or missing a signal sent twice.
    if (spy.count() != 1)
        return {};
    return spy.at(0).at(0).value<ConfigState>();
}

// A complete, unlocked state for the basic tab, which tests copy and change one entry at a time.
// Its numbers fit together: the target of 6000000 lies below the maximum of 9000000, and the
// buffers stay below the limits for Units 1, so showing it calls for no correction.
inline ConfigState basicState() {
    ConfigState state;
    const std::pair<const char*, QVariant> entries[] = {
        {"Horizontal Size", 720},
        {"Vertical Size", 576},
        {"Frame Rate", "25.00"},
        {"Pixel X", 16},
        {"Pixel Y", 15},
        {"Interlace", "Interlaced"},
        {"Field Order", "Top Field First"},
        {"Pulldown", "Off"},
        {"Chroma Format", "4:2:0"},
        {"Bit-depth Luma", "8 bits"},
        {"Bit-depth Chroma", "8 bits"},
        {"Bitrate Mode", "Variable Bitrate"},
        {"Target Bitrate", 6000000},
        {"Max Bitrate", 9000000},
        {"Bitrate Buffer", 1835008},
        {"Units", 1},
        {"VBV Initial", 1468006},
        {"VBV Target", 1468006},
        {"I Size", 0},
        {"P Size", 0},
        {"B Size", 0},
        {"Br Size", 0},
        {"I Quantizer", 20},
        {"P Quantizer", 22},
        {"B Quantizer", 24},
        {"Max Quantizer", 51},
        {"Min Quantizer", 2},
        {"HRD", 1},
    };
    // The last argument marks the entry as editable. A test that needs a locked field inserts the
    // same key again with false.
    for (const auto& [key, value] : entries)
        state.insert(key, value, true);
    return state;
}

// The counterpart for the advanced tab. It shares no key with basicState(), so the two can be
// merged in either order without one overwriting the other. "Threads" is 0 here, which the spin
// box shows as "Auto".
inline ConfigState advancedState() {
    ConfigState state;
    const std::pair<const char*, QVariant> entries[] = {
        {"Profile", "Main"},
        {"Level", "3.0"},
        {"Scene Detection", 1},
        {"Interval I", 33},
        {"Force I", 1},
        {"IDR Marker", 1},
        {"Fixed I", false},
        {"Adaptive B", 1},
        {"Piramyd B", 0},
        {"B Between", 2},
        {"Reference B", 0},
        {"Macroblock Search", "8 x 8"},
        {"Subpixel Search", "Quarter"},
        {"Num Reference", 2},
        {"Motion Search", 32},
        {"Weighted P", 1},
        {"Fast Reference", 1},
        {"Fast Subblock", 0},
        {"Fast Intra", 1},
        {"Fast Inter", 1},
        {"Simple RD", 0},
        {"Hadamard", 1},
        {"Brightness", 0},
        {"Contrast", -20},
        {"Complexity", 40},
        {"Deblocking", 1},
        {"Entropy", "CABAC"},
        {"Slices", 1},
        {"Threads", 0},
    };
    for (const auto& [key, value] : entries)
        state.insert(key, value, true);
    return state;
}

inline ConfigState fullState() {
    ConfigState state = basicState();
    // Kept in a named variable because begin and end have to come from the same object, and it has
    // to outlive the loop.
    const ConfigState advanced = advancedState();
    for (auto it = advanced.entries().cbegin(); it != advanced.entries().cend(); ++it)
        state.insert(it.key(), it.value());
    return state;
}

} // namespace qv::testing
