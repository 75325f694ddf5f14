// SPDX-License-Identifier: MIT
#include "Screenshot.h"

#include "PngPicture.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>

#include <array>
#include <cstdlib>

namespace avcconfig {

namespace {

struct Skin {
    const char* name;
    Qt::Key key; // the dialog switches its skin on this key
};

// The first is the skin the dialog opens in: it needs no key.
constexpr std::array kSkins{Skin{"default", Qt::Key_F5}, Skin{"metal", Qt::Key_F6}};

// The start-up hook takes a plain function, so the request it serves is kept here.
ScreenshotRequest* pendingRequest = nullptr;

const Skin* findSkin(const std::string& name) {
    for (const auto& skin : kSkins)
        if (name == skin.name)
            return &skin;
    return nullptr;
}

void serve(QDialog& dialog, ScreenshotRequest& request) {
    const Skin* const skin = findSkin(request.skin);
    if (skin != &kSkins.front()) {
        QKeyEvent press(QEvent::KeyPress, skin->key, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
    }
    if (request.path.empty())
        return; // the user answers the dialog
    // The layout requests a new skin posts are handled before the grab.
    QCoreApplication::sendPostedEvents();
    const std::string format = pictureFormatOf(request.path).value_or("PNG");
    const QPixmap picture = dialog.grab();
    const QString path = QString::fromStdString(request.path);
    request.written =
        format == "PNG" ? writePngPicture(picture.toImage(), path) : picture.save(path, format.c_str());
    if (!request.written)
        request.error = "the picture could not be written";
    dialog.reject();
}

// Watches the application for the first modal dialog to show and serves the request once its show is
// complete (the queued call runs in the dialog's own modal loop).
class DialogWatch : public QObject {
public:
    DialogWatch(QObject* application, ScreenshotRequest& request) : QObject(application), request_(request) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isModal())
            return false;
        parent()->removeEventFilter(this);
        ScreenshotRequest& request = request_;
        QMetaObject::invokeMethod(
            dialog, [dialog, &request] { serve(*dialog, request); }, Qt::QueuedConnection);
        return false;
    }

private:
    ScreenshotRequest& request_;
};

// Called by the toolkit from inside the module's QApplication constructor.
void watchForDialog() {
    ScreenshotRequest* const request = pendingRequest;
    pendingRequest = nullptr;
    if (request == nullptr)
        return;
    QCoreApplication* const application = QCoreApplication::instance();
    application->installEventFilter(new DialogWatch(application, *request));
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
