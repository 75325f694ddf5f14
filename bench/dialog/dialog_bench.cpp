// The dialog's speed, offscreen: one edit's full round trip, and building and showing the dialog against a
// plain widget tree of the same shape built in the same run.
#include "dialog/AVCVideoEncoderDlg.h"

#include "WidgetTreeFloor.h"
#include "companions/CompanionLibraries.h"

#include <QApplication>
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

// (a) A spin box change: the page's state, the working copy, the redisplay, the check and the rewritten
// information window all happen inside setValue.
void BM_EditRoundTrip(benchmark::State& state) {
    AVCEncoderSettings settings = highProfileRecord();
    AVCVideoEncoderDlg dialog(&settings, kEditingFlags);
    dialog.show();
    QCoreApplication::processEvents();
    auto* const spin = dialog.findChild<QSpinBox*>("targetRateSpin");
    auto* const log = dialog.findChild<QTextEdit*>("errorLog");
    if (spin == nullptr || log == nullptr) {
        state.SkipWithError("targetRateSpin or errorLog not found");
        return;
    }
    int value = spin->value();
    for (auto _ : state) {
        value = value == spin->minimum() ? value + spin->singleStep() : value - spin->singleStep();
        spin->setValue(value);
        benchmark::DoNotOptimize(log->document()->characterCount());
    }
}
BENCHMARK(BM_EditRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
