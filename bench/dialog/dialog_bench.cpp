// The dialog's speed, offscreen: one edit's full round trip, and building and showing the dialog against a
// plain widget tree of the same shape built in the same run.
#include "dialog/AVCVideoEncoderDlg.h"

#include "WidgetTreeFloor.h"
#include "companions/CompanionLibraries.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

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
// rewritten information window all happen inside the widget's setter. Each edit flips between two values.
struct SpinEdit {
    static constexpr const char* kName = "targetRateSpin";
    static void flip(QSpinBox& spin) {
        const int step = spin.singleStep();
        spin.setValue(spin.value() == spin.minimum() ? spin.value() + step : spin.value() - step);
    }
};
struct CheckEdit {
    static constexpr const char* kName = "sceneDetectCheck";
    static void flip(QCheckBox& check) { check.setChecked(!check.isChecked()); }
};
struct ComboEdit {
    static constexpr const char* kName = "entropyList";
    // What a user's choice from the list sends (the pages listen to the choice, not to the index).
    static void flip(QComboBox& combo) {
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

// (b) Building the dialog with both tabs and showing it.
void BM_ConstructAndShowDialog(benchmark::State& state) {
    AVCEncoderSettings settings = highProfileRecord();
    for (auto _ : state) {
        auto dialog = std::make_unique<AVCVideoEncoderDlg>(&settings, kBothTabs);
        dialog->show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ConstructAndShowDialog)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// (b)'s floor: the same widgets in the same tree with the same style sheet.
void BM_ConstructAndShowFloor(benchmark::State& state) {
    AVCEncoderSettings settings = highProfileRecord();
    WidgetTreeShape shape;
    {
        AVCVideoEncoderDlg dialog(&settings, kBothTabs);
        shape = shapeOf(dialog);
    }
    state.counters["widgets"] = double(shape.nodes.size());
    for (auto _ : state) {
        std::unique_ptr<QWidget> tree = buildFloorTree(shape);
        tree->show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ConstructAndShowFloor)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qv::companions::releaseCompanionLibraries();
    return 0;
}
