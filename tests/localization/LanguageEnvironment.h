/* SPDX-License-Identifier: MIT */
#pragma once
// What a test run in one language expects: the run's environment names the language in
// QV_TEST_LANGUAGE ("de", "jp" or "fr") beside the locale variables that select it; without it the run
// is in the C locale.

#include <QLocale>
#include <QString>

namespace qv::testing {

struct LanguageExpectation {
    QString name;               // as in QV_TEST_LANGUAGE
    QLocale::Language locale;   // what the environment must give Qt
    bool translated;            // German and Japanese only
    QString unitsLabel;         // IBitratePage's "Units"
    QString constantBitrate;    // BitratePage's list item "Constant Bitrate"
    QString targetAboveMaximum; // "Target bit rate %d is above the maximum bit rate %d." with 1 and 2
    // The dialog's own texts and a few of each tab's.
    QString presetLabel;
    QString basicTab;
    QString advancedTab;
    QString hrdCheck;
    QString deblockingCheck;
    QString fastIntraCheck;
    QString progressive;      // VideoFormatPage's list item
    QString variableBitrate;  // BitratePage's list item
    QString streamSummary;    // how the encoder's summary of the sample file begins
    QString rateControlLine;  // how its line on the sample file's rate control (variable) begins
    QString targetRateTip;    // the tooltip of the target rate's field
    QString bufferInBits;     // the buffer's label when the units count it in bits
    QString sampleTargetRate; // the sample file's target rate as its field shows it, digits grouped
};

// The expectation for the run's QV_TEST_LANGUAGE; the C locale's when it is unset or unknown.
const LanguageExpectation& expectedLanguage();

} // namespace qv::testing
