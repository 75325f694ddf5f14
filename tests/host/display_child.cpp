// SPDX-License-Identifier: MIT
// Started by the display environment test in an environment of its choosing. "show" runs the dialog entry
// in its own application mode and rejects the dialog once it is up: exit status 0 when the dialog ran, 1
// when it was not started. "probe" prints the platform this environment gets: exit status 0 when it is
// startable, 1 when not.
#include "qv_config_avc/qv_config_avc.h"

#include "host/PlatformProbe.h"
#include "host/ShowDialog.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kPollInterval_ms = 5;

void rejectDialogOnceShown() {
    auto* const poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        dialog->reject();
    });
    poll->start(kPollInterval_ms);
}

int show() {
    qAddPreRoutine(&rejectDialogOnceShown);
    AVCEncoderSettings settings{};
    settings.def_horizontal_size = 1920;
    settings.def_vertical_size = 1080;
    settings.frame_rate = 25.0;
    const int32_t result = qv::host::showDialog(&settings, QV_AVC_DLG_BASIC_TAB, nullptr);
    return result == QV_AVC_DLG_NOT_ACCEPTED ? 0 : result == QV_AVC_DLG_NOT_STARTED ? 1 : 2;
}

int probe() {
    const qv::host::PlatformChoice choice = qv::host::probePlatform().choice;
    std::printf("%s\n", choice.platform.c_str());
    return choice.startable ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "show") == 0)
        return show();
    if (argc == 2 && std::strcmp(argv[1], "probe") == 0)
        return probe();
    std::fputs("usage: display_child show|probe\n", stderr);
    return 2;
}
