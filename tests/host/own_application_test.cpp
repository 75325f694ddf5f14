// SPDX-License-Identifier: MIT
// The dialog entry point as a host without Qt calls it: the module makes its own application object for
// each run, over the host's native window or over nothing. The dialog is inspected and closed from the
// toolkit's start-up hook, the only way into an application this process never sees.
#include "qv_config_avc/qv_config_avc.h"

#include "host/ShowDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

const QString kPlantedEncoder = QStringLiteral(QV_ENCODER_FOLDER "/qv_enc_avc.so");
constexpr int kPollInterval_ms = 5;
constexpr int kActivationTicks = 200;

// What the running dialog looked like once it was shown and, if it ever was, active.
struct SeenDialog {
    QWidget* parentWidget = nullptr;
    WId transientParent = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint position;
    QSize size;
    bool active = false;
    bool sawApplication = false;
};

std::optional<SeenDialog> seen;
bool watching = false;

// Runs in every application object's constructor; watches that application for its modal dialog.
void watchForDialog() {
    if (!watching)
        return;
    auto* const poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ticks = 0]() mutable {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        if (!dialog->isActiveWindow() && ++ticks < kActivationTicks)
            return;
        poll->stop();
        const QWindow* const transient = dialog->windowHandle()->transientParent();
        seen = SeenDialog{dialog->parentWidget(),
                          transient ? transient->winId() : 0,
                          dialog->windowModality(),
                          dialog->pos(),
                          dialog->size(),
                          dialog->isActiveWindow(),
                          true};
        dialog->reject();
    });
    poll->start(kPollInterval_ms);
}

// A plain X11 top-level window, as a host without Qt has one.
class NativeHostWindow {
public:
    NativeHostWindow(int16_t left, int16_t top, uint16_t width, uint16_t height)
        : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0)
            return;
        const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t overrideRedirect = 1; // placed exactly where asked, whatever manages windows
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, left, top, width, height,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                          &overrideRedirect);
        xcb_map_window(connection_, window_);
        free(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
    }
    NativeHostWindow(const NativeHostWindow&) = delete;
    NativeHostWindow& operator=(const NativeHostWindow&) = delete;
    ~NativeHostWindow() { xcb_disconnect(connection_); }

    WId id() const { return window_; }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
};

class OwnApplication : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qAddPreRoutine(&watchForDialog); }

    void SetUp() override {
        QFile::remove(kPlantedEncoder);
        ASSERT_TRUE(QFile::copy(QStringLiteral(QV_VERDICT_ENCODER), kPlantedEncoder));
        seen.reset();
        watching = true;
    }
    void TearDown() override {
        watching = false;
        QFile::remove(kPlantedEncoder);
    }

    static int32_t show(void* host) {
        AVCEncoderSettings settings{};
        settings.def_horizontal_size = 1920;
        settings.def_vertical_size = 1080;
        settings.frame_rate = 25.0;
        return qv::host::showDialog(&settings, QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_LOAD_SAVE, host);
    }
};

TEST_F(OwnApplication, EachRunMakesAndDestroysItsOwnApplication) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
        GTEST_SKIP() << "runs on the offscreen platform";
    for (int run = 0; run < 2; ++run) {
        seen.reset();
        EXPECT_EQ(show(nullptr), QV_AVC_DLG_NOT_ACCEPTED) << "run " << run;
        ASSERT_TRUE(seen.has_value()) << "run " << run;
        EXPECT_EQ(seen->parentWidget, nullptr);
        EXPECT_EQ(seen->transientParent, 0u);
        EXPECT_TRUE(seen->active);
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << "run " << run;
    }
}

TEST_F(OwnApplication, OverNativeWindowIsWindowModalAndCentred) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") || qgetenv("DISPLAY").isEmpty())
        GTEST_SKIP() << "needs an X display";
    const NativeHostWindow host(100, 50, 800, 600);
    ASSERT_NE(host.id(), 0u);
    for (int run = 0; run < 2; ++run) {
        seen.reset();
        EXPECT_EQ(show(reinterpret_cast<void*>(host.id())), QV_AVC_DLG_NOT_ACCEPTED) << "run " << run;
        ASSERT_TRUE(seen.has_value()) << "run " << run;
        EXPECT_EQ(seen->parentWidget, nullptr);
        EXPECT_EQ(seen->transientParent, host.id());
        EXPECT_EQ(seen->modality, Qt::WindowModal);
        // (100 + 900) / 2 - 400 / 2 for the dialog's fixed width of 400; the same over the height, which
        // showing the dialog leaves as it was when it was placed.
        EXPECT_EQ(seen->size.width(), 400);
        EXPECT_EQ(seen->position, QPoint(300, (50 + 650) / 2 - seen->size.height() / 2));
        EXPECT_TRUE(seen->active);
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
    }
}

} // namespace
