#include "Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <cstdlib>

namespace avcconfig {

namespace {

struct Skin {
    const char* name;
    Qt::Key key; // the dialog switches its skin on this key
};

constexpr std::array kSkins{Skin{"default", Qt::Key_F5}, Skin{"metal", Qt::Key_F6}};

constexpr int kPollInterval_ms = 20;

// The start-up hook takes a plain function, so the request it serves is kept here.
ScreenshotRequest* pendingRequest = nullptr;

const Skin* findSkin(const std::string& name) {
    for (const auto& skin : kSkins)
        if (name == skin.name)
            return &skin;
    return nullptr;
}

void serve(QDialog& dialog, ScreenshotRequest& request) {
    QKeyEvent press(QEvent::KeyPress, findSkin(request.skin)->key, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    if (request.path.empty())
        return;                        // the user answers the dialog
    QCoreApplication::processEvents(); // let the new style sheet settle before the grab
    const std::string format = pictureFormatOf(request.path).value_or("PNG");
    request.written = dialog.grab().save(QString::fromStdString(request.path), format.c_str());
    if (!request.written)
        request.error = "the picture could not be written";
    dialog.reject();
}

// Called by the toolkit from inside the module's QApplication constructor.
void watchForDialog() {
    ScreenshotRequest* const request = pendingRequest;
    pendingRequest = nullptr;
    if (request == nullptr)
        return;
    auto* const poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, request] {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        serve(*dialog, *request);
    });
    poll->start(kPollInterval_ms);
}

} // namespace

std::optional<std::string> pictureFormatOf(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "PNG";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPEG";
    return std::nullopt;
}

bool captureNextDialog(ScreenshotRequest& request) {
    if (findSkin(request.skin) == nullptr) {
        request.error = "unknown skin \"" + request.skin + "\" (default or metal)";
        return false;
    }
    if (!request.path.empty()) {
        if (!pictureFormatOf(request.path)) {
            request.error = request.path + ": the picture's name must end in .png, .jpg or .jpeg";
            return false;
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    request.error = "the dialog did not show";
    pendingRequest = &request;
    qAddPreRoutine(&watchForDialog);
    return true;
}

} // namespace avcconfig
