// SPDX-License-Identifier: MIT
// The dialog's speed, offscreen: one edit's full round trip, and building and showing the dialog against a
// plain widget tree of the same shape built in the same run.
#include "dialog/AVCVideoEncoderDlg.h"

#include "PlainForm.h"
#include "PlainFormCount.h"
#include "ScopedFloorTree.h"
#include "ScopedSheets.h"
#include "WidgetTreeFloor.h"
#include "companions/CompanionLibraries.h"
#include "dialog/Skins.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr uint32_t kBothTabs = QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB;
constexpr uint32_t kEditingFlags = kBothTabs | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_MESSAGE_COLOURS;

AVCEncoderSettings highProfileRecord() {
    AVCEncoderSettings settings{};
    settings.video_type = 5; // H264_HIGH
    qv::companions::encoderDefaultsFunction()(&settings, settings.video_type, 0);
    return settings;
}

// (a) One edit's round trip: the page's state, the working copy, the redisplay, the check and the
// rewritten information window all happen inside the widget's setter. Each edit flips between two values;
// the flips stay out of line so that an instruction count can name them (scripts/bench.sh).
struct SpinEdit {
    static constexpr const char* kName = "targetRateSpin";
    [[gnu::noinline]] static void flip(QSpinBox& spin) {
        const int step = spin.singleStep();
        spin.setValue(spin.value() == spin.minimum() ? spin.value() + step : spin.value() - step);
    }
};
struct CheckEdit {
    static constexpr const char* kName = "sceneDetectCheck";
    [[gnu::noinline]] static void flip(QCheckBox& check) { check.setChecked(!check.isChecked()); }
};
struct ComboEdit {
    static constexpr const char* kName = "entropyList";
    // What a user's choice from the list sends (the pages listen to the choice, not to the index).
    [[gnu::noinline]] static void flip(QComboBox& combo) {
        const int index = combo.currentIndex() == 0 ? 1 : 0;
        combo.setCurrentIndex(index);
        emit combo.activated(index);
        emit combo.textActivated(combo.itemText(index));
    }
};

template <typename Widget, typename Edit>
void BM_EditRoundTrip(benchmark::State& state) {
    AVCEncoderSettings settings = highProfileRecord();
    AVCVideoEncoderDlg dialog(&settings, kEditingFlags);
    dialog.show();
    QCoreApplication::processEvents();
    auto* const widget = dialog.findChild<Widget*>(Edit::kName);
    auto* const log = dialog.findChild<QTextEdit*>("errorLog");
    if (widget == nullptr || log == nullptr) {
        state.SkipWithError("the edited widget or errorLog was not found");
        return;
    }
    for (auto _ : state) {
        Edit::flip(*widget);
        benchmark::DoNotOptimize(log->document()->characterCount());
    }
}
BENCHMARK(BM_EditRoundTrip<QSpinBox, SpinEdit>)
    ->Name("BM_EditRoundTrip/spin")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EditRoundTrip<QCheckBox, CheckEdit>)
    ->Name("BM_EditRoundTrip/check")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EditRoundTrip<QComboBox, ComboEdit>)
    ->Name("BM_EditRoundTrip/combo")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The skins the construction is measured in, by the benchmarks' argument.
const std::array kSkins{qv::dialog::kDefaultSkinName, "metal"};

QString skinOf(const benchmark::State& state) {
    return QString::fromLatin1(kSkins[size_t(state.range(0))]);
}

// A construction benchmark's runs: one per skin, in milliseconds.
void inEverySkin(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, int(kSkins.size()) - 1)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// One iteration each, kept out of line so that an instruction count can name it (scripts/bench.sh). The
// dialog opens in the default skin; another one is the dialog's own switch before it shows.
[[gnu::noinline]] void constructAndShowDialog(AVCEncoderSettings& settings, const QString& skin) {
    auto dialog = std::make_unique<AVCVideoEncoderDlg>(&settings, kBothTabs);
    if (skin != QLatin1String(qv::dialog::kDefaultSkinName))
        qv::dialog::applySkin(*dialog, skin);
    dialog->show();
    QCoreApplication::processEvents();
}

[[gnu::noinline]] void constructAndShowFloor(const WidgetTreeShape& shape) {
    std::unique_ptr<QWidget> tree = buildFloorTree(shape);
    tree->show();
    QCoreApplication::processEvents();
}

// How the floor's tree gets the skin: as one sheet on its top, or each rule given to the widgets it styles
// by the dialog's own scoping (the cheapest plain program with the same look).
enum class FloorSheet { Whole, Scoped };

[[gnu::noinline]] void constructAndShowScopedFloor(const WidgetTreeShape& unstyled, const QString& sheet) {
    std::unique_ptr<QWidget> tree = buildScopedFloorTree(unstyled, sheet);
    tree->show();
    QCoreApplication::processEvents();
}

// The widget tree of the dialog with `flags` on `settings` as it shows in `skin`.
WidgetTreeShape shownDialogShape(AVCEncoderSettings settings, uint32_t flags, const QString& skin) {
    AVCVideoEncoderDlg dialog(&settings, flags);
    if (skin != QLatin1String(qv::dialog::kDefaultSkinName))
        qv::dialog::applySkin(dialog, skin);
    dialog.show();
    QCoreApplication::processEvents();
    return shapeOf(dialog);
}

// The floor's shape for `skin`: the dialog's tree as it shows (so that what its first layout settles is
// part of it), with the skin's whole sheet. Under a sheet that styles them, the sheet style itself sets
// palettes, mouse tracking and background filling on the widgets it polishes, which the floor's own sheet
// does again; so the tree comes from the dialog in the default skin, which styles a few widgets' sizes
// only, and from the dialog shown in `skin` only what its first layout settled: the splitters' sizes.
WidgetTreeShape dialogShape(const AVCEncoderSettings& settings, uint32_t flags, const QString& skin) {
    const QString defaultSkin = QString::fromLatin1(qv::dialog::kDefaultSkinName);
    WidgetTreeShape shape = shownDialogShape(settings, flags, defaultSkin);
    if (skin != defaultSkin) {
        const WidgetTreeShape skinned = shownDialogShape(settings, flags, skin);
        for (size_t node = 0; node < shape.nodes.size() && node < skinned.nodes.size(); ++node)
            shape.nodes[node].splitterSizes = skinned.nodes[node].splitterSizes;
    }
    shape.styleSheet = qv::dialog::skinStyleSheet(skin);
    return shape;
}

// (b) Building the dialog with both tabs and showing it, after one untimed run that loads the fonts.
void BM_ConstructAndShowDialog(benchmark::State& state) {
    AVCEncoderSettings settings = highProfileRecord();
    const QString skin = skinOf(state);
    constructAndShowDialog(settings, skin);
    for (auto _ : state)
        constructAndShowDialog(settings, skin);
    state.SetLabel(skin.toStdString());
}
BENCHMARK(BM_ConstructAndShowDialog)->Apply(inEverySkin);

// (b)'s floor: the same widgets in the same tree with the skin's whole style sheet on the top.
void BM_ConstructAndShowFloor(benchmark::State& state) {
    const WidgetTreeShape shape = dialogShape(highProfileRecord(), kBothTabs, skinOf(state));
    state.counters["widgets"] = double(shape.nodes.size());
    constructAndShowFloor(shape);
    for (auto _ : state)
        constructAndShowFloor(shape);
    state.SetLabel(skinOf(state).toStdString());
}
BENCHMARK(BM_ConstructAndShowFloor)->Apply(inEverySkin);

// (b)'s second floor: the same tree with the skin's rules scoped to the widgets they style, as the dialog
// gives them.
void BM_ConstructAndShowScopedFloor(benchmark::State& state) {
    WidgetTreeShape unstyled = dialogShape(highProfileRecord(), kBothTabs, skinOf(state));
    const QString sheet = std::exchange(unstyled.styleSheet, QString());
    constructAndShowScopedFloor(unstyled, sheet);
    for (auto _ : state)
        constructAndShowScopedFloor(unstyled, sheet);
    state.SetLabel(skinOf(state).toStdString());
}
BENCHMARK(BM_ConstructAndShowScopedFloor)->Apply(inEverySkin);

// (b)'s independent peer: a plain dialog written apart from ours and from the floor, with as many widgets of
// each kind, in the native style.
[[gnu::noinline]] void constructAndShowPlainForm() {
    std::unique_ptr<QWidget> form = buildPlainForm();
    form->show();
    QCoreApplication::processEvents();
}

void BM_ConstructAndShowPlainForm(benchmark::State& state) {
    constructAndShowPlainForm();
    for (auto _ : state)
        constructAndShowPlainForm();
}
BENCHMARK(BM_ConstructAndShowPlainForm)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// How closely the floor looks like the dialog: both shown at the dialog's size in one skin and grabbed in
// every view (each tab in front, its sections at the top and scrolled to their ends), compared pixel by
// pixel. With a folder, the pictures are written there.
struct Fidelity {
    QSize size;
    int views = 0;
    qint64 differingPixels = -1; // -1: the pictures of a view differ in size
};

qint64 differingPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size())
        return -1;
    qint64 differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            differing += a[x] != b[x];
    }
    return differing;
}

// Brings `tab` of every tab widget to the front and scrolls every scroll area to its top or its end.
void showView(QWidget& top, int tab, bool scrolledToEnd) {
    for (QTabWidget* tabs : top.findChildren<QTabWidget*>())
        tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    for (QScrollArea* area : top.findChildren<QScrollArea*>()) {
        QScrollBar* const bar = area->verticalScrollBar();
        bar->setValue(scrolledToEnd ? bar->maximum() : bar->minimum());
    }
    QCoreApplication::processEvents();
}

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Fidelity floorFidelity(const QString& skin, FloorSheet sheet, const QString& folder) {
    WidgetTreeShape shape = dialogShape(highProfileRecord(), kBothTabs, skin);
    AVCEncoderSettings settings = highProfileRecord();
    AVCVideoEncoderDlg dialog(&settings, kBothTabs);
    if (skin != QLatin1String(qv::dialog::kDefaultSkinName))
        qv::dialog::applySkin(dialog, skin);
    dialog.show();
    QCoreApplication::processEvents();
    const QString skinSheet =
        sheet == FloorSheet::Scoped ? std::exchange(shape.styleSheet, QString()) : QString();
    const std::unique_ptr<QWidget> floor =
        sheet == FloorSheet::Scoped ? buildScopedFloorTree(shape, skinSheet) : buildFloorTree(shape);
    floor->show();
    floor->resize(dialog.size());
    QCoreApplication::processEvents();
    Fidelity fidelity{dialog.size(), 0, 0};
    const int tabCount = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->count();
    for (int tab = 0; tab < tabCount; ++tab)
        for (const bool scrolledToEnd : {false, true}) {
            showView(dialog, tab, scrolledToEnd);
            showView(*floor, tab, scrolledToEnd);
            const QImage ours = picture(dialog);
            const QImage plain = picture(*floor);
            ++fidelity.views;
            const qint64 differing = differingPixels(ours, plain);
            fidelity.differingPixels =
                differing < 0 || fidelity.differingPixels < 0 ? -1 : fidelity.differingPixels + differing;
            if (folder.isEmpty())
                continue;
            const QString view = QStringLiteral("%1-tab%2%3")
                                     .arg(skin)
                                     .arg(tab)
                                     .arg(scrolledToEnd ? QStringLiteral("-end") : QString());
            ours.save(QDir(folder).filePath(QStringLiteral("dialog-%1.png").arg(view)));
            const QString name = sheet == FloorSheet::Scoped ? QStringLiteral("scoped-floor-%1.png")
                                                             : QStringLiteral("floor-%1.png");
            plain.save(QDir(folder).filePath(name.arg(view)));
        }
    return fidelity;
}

void printFloorFidelity(const QString& folder) {
    for (const char* skin : kSkins)
        for (const FloorSheet sheet : {FloorSheet::Whole, FloorSheet::Scoped}) {
            const Fidelity fidelity = floorFidelity(QString::fromLatin1(skin), sheet, folder);
            std::printf("%s fidelity, %s skin: %lld differing pixels in %d views of %dx%d (each tab, at the "
                        "top and scrolled to the end)\n",
                        sheet == FloorSheet::Scoped ? "scoped floor" : "floor", skin,
                        static_cast<long long>(fidelity.differingPixels), fidelity.views,
                        fidelity.size.width(), fidelity.size.height());
        }
    std::fflush(stdout);
}

// The offscreen platform's notices would bury the table.
void dropNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropNotices);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (qv::companions::loadCompanionLibraries() != 0) {
        std::fputs("dialog_bench: the encoder library is not beside the benchmark\n", stderr);
        return 1;
    }
    // --write-shape=FILE [CONFIG]: the widget tree of the dialog as `avcconfig edit CONFIG` shows it (the
    // preset's defaults without CONFIG), with the default skin's sheet, for the screenshot peer; FILE.scoped
    // holds the sheets the dialog's scoping gives its widgets.
    constexpr std::string_view kWriteShape = "--write-shape=";
    if ((argc == 2 || argc == 3) && std::string_view(argv[1]).starts_with(kWriteShape)) {
        AVCEncoderSettings settings{};
        if (argc == 2)
            settings = highProfileRecord();
        else if (qv::settings::loadSettingsFile(&settings, argv[2]) != QV_AVC_OK) {
            std::fprintf(stderr, "dialog_bench: %s is no config file\n", argv[2]);
            return 1;
        }
        const WidgetTreeShape shape =
            dialogShape(settings, kEditingFlags, QString::fromLatin1(qv::dialog::kDefaultSkinName));
        const QString path = QString::fromLocal8Bit(argv[1] + kWriteShape.size());
        const bool written = writeShape(shape, path) &&
                             writeScopedSheets(shape, shape.styleSheet, path + QStringLiteral(".scoped"));
        qv::companions::releaseCompanionLibraries();
        return written ? 0 : 1;
    }
    // --compare-floor=FOLDER: the fidelity figures, and the dialog's and the floor's pictures in FOLDER.
    constexpr std::string_view kCompareFloor = "--compare-floor=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kCompareFloor)) {
        printFloorFidelity(QString::fromLocal8Bit(argv[1] + kCompareFloor.size()));
        qv::companions::releaseCompanionLibraries();
        return 0;
    }
    printFloorFidelity(QString());
    printPlainFormCount(
        dialogShape(highProfileRecord(), kBothTabs, QString::fromLatin1(qv::dialog::kDefaultSkinName)));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qv::companions::releaseCompanionLibraries();
    return 0;
}
