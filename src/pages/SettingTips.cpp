// SPDX-License-Identifier: MIT
#include "pages/SettingTips.h"

#include "settings/KeyFacts.h"

#include <QCoreApplication>

namespace qv::pages {

namespace {

// Keeps the tooltip texts of the settings in one constant table and hands them out by key. The
// table holds only the English source texts, marked for the translation tools; settingTip searches
// it from the top, translates the match at the time of the call and adds the config file key if
// the setting has one. tippedKeys walks the same table, so each key it returns is one that
// settingTip can answer. Both functions only read constant data and need no set-up, but the
// language of a tip depends on the translators installed when it is asked for.
struct Tip {
    // The name callers ask by, and also what settingTip hands to keyOfControl to find the config
    // file key. It is never translated, so changing it here means changing it wherever the setting
    // is named. It points to a string literal, which lives as long as the program, so the table
    // owns nothing.
    const char* key;
    // The source text is also what its translation is looked up by: after an edit, even of a
    // comma, existing translation files no longer match it, and the tip shows in English until
    // they are updated.
    const char* text; // translated in the context below
};

// Must be the same word as the first argument of the QT_TRANSLATE_NOOP calls below. Those spell it
// out because lupdate, which collects the texts, reads the source and needs a literal there, while
// this constant serves the lookup at run time. If the two differed, translate would search a
// context without these texts and fall back to English.
constexpr const char* kContext = "SettingTips";

// QT_TRANSLATE_NOOP expands to its second argument alone, so an entry is just two pointers; the
// text cannot be translated here, because the table is fixed at compile time, before a translator
// exists. A new setting needs one more entry and nothing else in this table's code, as both
// functions loop over the whole array. Give each key a single entry: settingTip stops at the first
// match and would never show a second. The order matters only for the list tippedKeys returns.
constexpr Tip kTips[] = {
    // Video format
    {"Horizontal Size",
     QT_TRANSLATE_NOOP("SettingTips", "Picture width in pixels (the first number of the resolution).")},
    {"Vertical Size",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Picture height in pixels: the lines of a whole frame, both fields together.")},
    {"Keep Aspect Ratio",
     QT_TRANSLATE_NOOP("SettingTips", "Changes the height with the width, and the width with the height, so "
                                      "that the picture keeps the shape chosen beside it.")},
    {"Aspect Ratio",
     QT_TRANSLATE_NOOP("SettingTips",
                       "The picture shape the size keeps: 4:3, 16:9, 1:1, or the current one (Custom).")},
    {"Frame Rate",
     QT_TRANSLATE_NOOP("SettingTips", "Pictures per second; 23.98, 29.97 and 59.94 stand for the exact rates "
                                      "24000/1001, 30000/1001 and 60000/1001.")},
    {"Pixel X",
     QT_TRANSLATE_NOOP("SettingTips", "Pixel aspect ratio, width part: the shape of one pixel on the display "
                                      "(the H.264 sample aspect ratio); 1 x 1 is square.")},
    {"Pixel Y",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Pixel aspect ratio, height part (the H.264 sample aspect ratio); 1 x 1 is square.")},
    {"Interlace",
     QT_TRANSLATE_NOOP("SettingTips", "How pictures are coded: as progressive frames, as interlaced fields, "
                                      "or frame and field mixed per macroblock pair (MBAFF).")},
    {"Field Order", QT_TRANSLATE_NOOP("SettingTips", "Which field of an interlaced picture is shown first: "
                                                     "the top field (first line) or the bottom field.")},
    {"Pulldown",
     QT_TRANSLATE_NOOP("SettingTips",
                       "A repeat pattern that shows film frames at a video rate (2:3 pulldown plays 23.98 "
                       "fps as 29.97 fps); signalled to the player, the frames are coded once.")},
    {"Chroma Format",
     QT_TRANSLATE_NOOP("SettingTips", "Colour sampling: 4:2:0 halves the colour resolution both ways, 4:2:2 "
                                      "only across, 4:4:4 keeps it whole, 4:0:0 is greyscale.")},
    {"Bit-depth Luma",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "Bits per brightness sample: 8, or 10 with the High10, High422 and High444 profiles.")},
    {"Bit-depth Chroma",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Bits per colour sample: 8, or 10 with the High10, High422 and High444 profiles.")},
    // Bitrate
    {"Bitrate Mode",
     QT_TRANSLATE_NOOP("SettingTips",
                       "How the stream's size is controlled: a constant or a variable bit rate, or a "
                       "constant or average quantizer (a quality without a rate target).")},
    {"Target Bitrate",
     QT_TRANSLATE_NOOP("SettingTips", "The average rate the rate control aims for, in bits per second.")},
    {"Max Bitrate",
     QT_TRANSLATE_NOOP("SettingTips", "The highest rate a variable bit rate stream may reach, in bits per "
                                      "second (the peak rate of the decoder model).")},
    {"Bitrate Buffer",
     QT_TRANSLATE_NOOP("SettingTips", "Size of the decoder's buffer that the stream must fit (the H.264 "
                                      "coded picture buffer), in the units chosen above.")},
    {"Units",
     QT_TRANSLATE_NOOP("SettingTips", "How the buffer size and the two buffer levels are counted: bytes and "
                                      "percent, bits and bits, or bits and ticks of the 90 kHz clock.")},
    {"VBV Initial", QT_TRANSLATE_NOOP("SettingTips", "How full the decoder's buffer is before it takes out "
                                                     "the first picture, in the units chosen above.")},
    {"VBV Target",
     QT_TRANSLATE_NOOP("SettingTips",
                       "How full the rate control keeps the decoder's buffer, in the units chosen above.")},
    {"HRD", QT_TRANSLATE_NOOP("SettingTips",
                              "Keeps the stream within the H.264 decoder model (hypothetical reference "
                              "decoder) with its buffer and peak rate, as players and discs require.")},
    {"I Size", QT_TRANSLATE_NOOP("SettingTips", "The most bits one I-frame may take; 0 sets no limit.")},
    {"P Size", QT_TRANSLATE_NOOP("SettingTips", "The most bits one P-frame may take; 0 sets no limit.")},
    {"B Size", QT_TRANSLATE_NOOP("SettingTips", "The most bits one B-frame may take; 0 sets no limit.")},
    {"Br Size",
     QT_TRANSLATE_NOOP("SettingTips", "The most bits one reference B-frame may take; 0 sets no limit.")},
    {"I Quantizer", QT_TRANSLATE_NOOP("SettingTips", "The quantizer of I-frames in the quantizer modes: "
                                                     "lower gives better pictures and a larger stream.")},
    {"P Quantizer", QT_TRANSLATE_NOOP("SettingTips", "The quantizer of P-frames in the quantizer modes: "
                                                     "lower gives better pictures and a larger stream.")},
    {"B Quantizer", QT_TRANSLATE_NOOP("SettingTips", "The quantizer of B-frames in the quantizer modes: "
                                                     "lower gives better pictures and a larger stream.")},
    {"Max Quantizer",
     QT_TRANSLATE_NOOP("SettingTips",
                       "The highest quantizer the encoder may use: how coarse a picture may get at most.")},
    {"Min Quantizer", QT_TRANSLATE_NOOP("SettingTips", "The lowest quantizer the encoder may use: keeps easy "
                                                       "pictures from taking more bits than they need.")},
    // Profile and level
    {"Profile",
     QT_TRANSLATE_NOOP("SettingTips", "The H.264 profile: the coding tools a player must support (Baseline, "
                                      "Main, High and the High profiles for 10 bits and more colour).")},
    {"Level",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "The H.264 level: the picture size, frame rate, bit rate and buffer a player must handle at most.")},
    // GOP structure
    {"Scene Detection", QT_TRANSLATE_NOOP("SettingTips", "Starts a new I-frame where the scene changes.")},
    {"Interval I",
     QT_TRANSLATE_NOOP("SettingTips",
                       "The longest distance between two I-frames, in frames (the GOP length).")},
    {"Force I",
     QT_TRANSLATE_NOOP("SettingTips",
                       "The shortest distance between two I-frames, in frames, also at scene changes.")},
    {"IDR Marker",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Every how many I-frames one is an IDR frame, where a player can start decoding.")},
    {"Fixed I", QT_TRANSLATE_NOOP("SettingTips",
                                  "Keeps every I-frame at exactly the interval, whatever the scenes do.")},
    {"Adaptive B",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "Lets the encoder choose how many B-frames go between two P-frames, up to the number given.")},
    {"Piramyd B", QT_TRANSLATE_NOOP("SettingTips", "Predicts B-frames from other B-frames (a B-pyramid): "
                                                   "better compression with two or more B-frames.")},
    {"B Between", QT_TRANSLATE_NOOP("SettingTips", "The number of B-frames between two P-frames.")},
    {"Reference B", QT_TRANSLATE_NOOP("SettingTips", "Lets other pictures be predicted from B-frames.")},
    // Motion estimation
    {"Macroblock Search",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "The smallest block the motion search tries: 16 x 16 is faster, 8 x 8 follows finer motion.")},
    {"Subpixel Search",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "How exact motion vectors are: full, half or quarter pixels; finer is better and slower.")},
    {"Num Reference",
     QT_TRANSLATE_NOOP("SettingTips",
                       "How many earlier pictures a picture may be predicted from (reference frames).")},
    {"Motion Search",
     QT_TRANSLATE_NOOP("SettingTips", "How far the motion search looks around each block, in pixels.")},
    {"Weighted P",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Weighted prediction of P-frames: fades and changes of brightness take fewer bits.")},
    {"Fast Reference",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "Searches the further reference frames less thoroughly: faster, the stream a little larger.")},
    {"Fast Subblock",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Searches the smaller blocks less thoroughly: faster, the stream a little larger.")},
    // Rate distortion
    {"Fast Intra",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Chooses the intra prediction of each block from fewer trials: faster.")},
    {"Fast Inter",
     QT_TRANSLATE_NOOP("SettingTips",
                       "Chooses the inter prediction of each block from fewer trials: faster.")},
    {"Simple RD",
     QT_TRANSLATE_NOOP("SettingTips",
                       "A simpler rate-distortion optimization: faster, a little less efficient.")},
    {"Hadamard",
     QT_TRANSLATE_NOOP("SettingTips", "Weighs prediction errors through the Hadamard transform (SATD) "
                                      "instead of plain differences: better decisions, a little slower.")},
    {"Brightness",
     QT_TRANSLATE_NOOP("SettingTips",
                       "How strongly the quantizer adapts to the brightness of an area (the eye sees errors "
                       "in dark and bright areas differently); 0 turns it off.")},
    {"Contrast",
     QT_TRANSLATE_NOOP("SettingTips",
                       "How strongly the quantizer adapts to the contrast of an area; 0 turns it off.")},
    {"Complexity",
     QT_TRANSLATE_NOOP("SettingTips",
                       "How strongly the quantizer adapts to the detail of an area; 0 turns it off.")},
    // Miscellaneous
    {"Deblocking",
     QT_TRANSLATE_NOOP("SettingTips", "The H.264 in-loop filter that smooths the edges between blocks.")},
    {"Entropy", QT_TRANSLATE_NOOP("SettingTips", "How the coded data is packed: CABAC is smaller, CAVLC is "
                                                 "easier to decode (the only one Baseline allows).")},
    {"Slices",
     QT_TRANSLATE_NOOP(
         "SettingTips",
         "Slices per picture: more slices decode in parallel and contain errors, at a small cost in size.")},
    {"Threads",
     QT_TRANSLATE_NOOP("SettingTips", "How many threads encode at once; Auto uses every processor.")},
};

} // namespace

// Asked for "Vertical Size", it skips the first entry, matches the second and returns that text,
// followed by the config file key if keyOfControl gives one. An empty or null key equals no entry,
// as none of them is empty, and so gets the empty result. The key must be the untranslated one: a
// label text in the user's language finds nothing.
QString settingTip(const QString& key) {
    for (const Tip& tip : kTips) {
        // Compares the characters directly, without making a QString for each entry passed. The
        // match is exact, case and spaces included: "Level" is found, "level" is not.
        if (key != QLatin1String(tip.key))
            continue;
        // Looked up anew on each call, so a translator installed later takes effect with the next
        // call, while a tip already put on a widget keeps its old language until it is set again.
        // Without a translation, translate gives back the source text.
        const QString text = QCoreApplication::translate(kContext, tip.text);
        // The config file's key, so that a user who saw the setting here finds it in the file.
        if (const auto fileKey = qv::settings::keyOfControl(tip.key))
            return text + QLatin1Char(' ') +
                   QCoreApplication::translate("SettingTips", "(key: %1)")
                       .arg(QString::fromLatin1(fileKey->data(), qsizetype(fileKey->size())));
        // Reached when keyOfControl has no config file key for this setting: the tip then ends
        // with its own text, without an empty "(key: )" after it.
        return text;
    }
    // No entry matched. The null QString returned here counts as empty, so isEmpty() tells the
    // caller that there is no tip.
    return {};
}

// Builds a new list on each call, which the caller may change freely. It starts with "Horizontal
// Size" and ends with "Threads"; a key entered twice in the table would be listed twice.
QStringList tippedKeys() {
    QStringList keys;
    // Reads the bytes as Latin-1, just as the comparison in settingTip does, so that a key from
    // this list equals its entry again.
    for (const Tip& tip : kTips)
        keys.append(QString::fromLatin1(tip.key));
    return keys;
}

} // namespace qv::pages
