// SPDX-License-Identifier: MIT
// pages-preview OUTPUT_DIR: shows a realistic state in both container pages and saves each as a PNG.

#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "state/NameTables.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <utility>

namespace {

// Fills one fixed state and hands it to both pages, so the two pictures show the same settings.
// Each page is then sized, shown and grabbed into a PNG in the given folder. Values are text for
// named choices and the frame rate, and integers for the other entries.
ConfigState previewState() {
    ConfigState state;
    const std::pair<const char*, QVariant> entries[] = {
        {"Horizontal Size", 1920},
        {"Vertical Size", 1080},
        {"Frame Rate", "25.00"},
        {"Pixel X", 1},
        {"Pixel Y", 1},
        {"Interlace", "Progressive"},
        {"Pulldown", "Off"},
        {"Chroma Format", "4:2:0"},
        {"Bit-depth Luma", "8 bits"},
        {"Bit-depth Chroma", "8 bits"},
        {"Bitrate Mode", "Variable Bitrate"},
        {"Target Bitrate", 12000000},
        {"Max Bitrate", 20000000},
        {"Bitrate Buffer", 9781248},
        {"Units", 1},
        {"VBV Initial", 7340032},
        {"VBV Target", 7340032},
        {"HRD", 1},
        {"I Quantizer", 20},
        {"P Quantizer", 22},
        {"B Quantizer", 24},
        {"Max Quantizer", 51},
        {"Min Quantizer", 2},
        {"Profile", "High"},
        {"Level", "4.0"},
        {"Scene Detection", 1},
        {"Interval I", 25},
        {"Force I", 1},
        {"IDR Marker", 1},
        {"Adaptive B", 1},
        {"B Between", 2},
        {"Reference B", 0},
        {"Macroblock Search", "8 x 8"},
        {"Subpixel Search", "Quarter"},
        {"Num Reference", 2},
        {"Motion Search", 32},
        {"Weighted P", 1},
        {"Fast Reference", 1},
        {"Fast Intra", 1},
        {"Fast Inter", 1},
        {"Hadamard", 1},
        {"Brightness", 0},
        {"Contrast", -20},
        {"Complexity", 40},
        {"Deblocking", 1},
        {"Entropy", "CABAC"},
        {"Slices", 1},
        {"Threads", 0},
    };
    // The flag is true for all the entries above; Field Order is inserted apart because its flag
    // differs.
    for (const auto& [key, value] : entries)
        state.insert(key, value, true);
    // Progressive pictures grey the field order out, as the dialog shows them.
    state.insert("Field Order", "Top Field First", false);
    return state;
}

// Sizing comes before showing, and the events are processed before the grab, so that the picture
// has the page laid out at the requested size. Returns false when the file cannot be written.
bool save(QWidget& page, const QSize& size, const QString& path) {
    page.resize(size);
    page.show();
    QApplication::processEvents();
    return page.grab().save(path);
}

} // namespace

// Exits with 2 on a wrong argument count and 1 when a picture cannot be saved.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pages-preview OUTPUT_DIR\n");
        return 2;
    }
    // The folder is not created here and must exist, since saving a pixmap does not make missing
    // directories.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const ConfigState state = previewState();

    BasicPage basic;
    basic.slotReceiveState(state);
    AdvancedPage advanced;
    // The lists are filled before the state arrives, so that its "High" and "4.0" meet lists that
    // already have their choices.
    advanced.fillProfileLevelLists(qv::state::profileNameTable(), qv::state::levelNameTable());
    advanced.slotReceiveState(state);

    // The && stops at the first failure: if the basic page cannot be saved, the advanced page is
    // neither shown nor written.
    const bool saved = save(basic, {440, 1300}, out.filePath("basic-page.png")) &&
                       save(advanced, {440, 1400}, out.filePath("advanced-page.png"));
    if (!saved) {
        std::fprintf(stderr, "pages-preview: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
