// SPDX-License-Identifier: MIT
#include "host/NextDialog.h"

#include "host/PlatformProbe.h"
#include "host/PngPicture.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>

#include <array>
#include <optional>
#include <utility>

namespace qv::host {

namespace {

struct Skin {
    const char* name;
    Qt::Key key; // the dialog switches its skin on this key
};

// The first is the skin the dialog opens in: it needs no key.
constexpr std::array kSkins{Skin{"default", Qt::Key_F5}, Skin{"metal", Qt::Key_F6}};

const Skin* findSkin(const char* name) {
    for (const auto& skin : kSkins)
        if (name != nullptr && qstrcmp(name, skin.name) == 0)
            return &skin;
    return nullptr;
}

// The image format a picture's name asks for by its suffix, or nothing for another suffix.
std::optional<const char*> pictureFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "PNG";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPEG";
    return std::nullopt;
}

// The request that the next application object serves. The start-up hook takes a plain function, so it is
// kept here; with it, for a dialog a user answers, the probe's display connection, held until the
// application has connected on its own.
struct Pending {
    companions::GuiDialogRequest* request = nullptr;
    ProbedPlatform display;
};

Pending& pending() {
    static Pending next;
    return next;
}

void serve(QDialog& dialog, companions::GuiDialogRequest& request) {
    const Skin* const skin = findSkin(request.skin);
    if (skin != &kSkins.front()) {
        QKeyEvent press(QEvent::KeyPress, skin->key, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
    }
    request.outcome = companions::kGuiDialogServed;
    if (request.picture == nullptr)
        return; // the user answers the dialog
    // The layout requests a new skin posts are handled before the grab.
    QCoreApplication::sendPostedEvents();
    const QString path = QString::fromUtf8(request.picture);
    const char* const format = pictureFormatOf(path).value_or("PNG");
    const QPixmap picture = dialog.grab();
    const bool written =
        qstrcmp(format, "PNG") == 0 ? writePngPicture(picture.toImage(), path) : picture.save(path, format);
    if (!written)
        request.outcome = companions::kGuiPictureNotWritten;
    dialog.reject();
}

// Watches the application for the first modal dialog to show and serves the request once its show is
// complete (the queued call runs in the dialog's own modal loop).
class DialogWatch : public QObject {
public:
    DialogWatch(QObject* application, Pending taken)
        : QObject(application), request_(*taken.request), display_(std::move(taken.display)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isModal())
            return false;
        parent()->removeEventFilter(this);
        companions::GuiDialogRequest& request = request_;
        QMetaObject::invokeMethod(
            dialog, [dialog, &request] { serve(*dialog, request); }, Qt::QueuedConnection);
        return false;
    }

private:
    companions::GuiDialogRequest& request_;
    ProbedPlatform display_; // lives as long as the application
};

// Called by the toolkit from inside the module's QApplication constructor.
void watchForDialog() {
    Pending taken = std::exchange(pending(), Pending{});
    if (taken.request == nullptr)
        return;
    QCoreApplication* const application = QCoreApplication::instance();
    application->installEventFilter(new DialogWatch(application, std::move(taken)));
}

// A platform the module's application can come up on and that shows the dialog to a user (offscreen and
// minimal platforms show nothing a user could answer), or nothing.
std::optional<ProbedPlatform> interactivePlatform() {
    ProbedPlatform probed = probePlatform();
    const PlatformChoice& platform = probed.choice;
    if (!platform.startable || platform.platform == "offscreen" || platform.platform == "minimal")
        return std::nullopt;
    return probed;
}

} // namespace

int32_t prepareNextDialog(companions::GuiDialogRequest* request) {
    pending() = Pending{};
    if (request == nullptr || findSkin(request->skin) == nullptr)
        return companions::kGuiUnknownSkin;
    request->outcome = companions::kGuiDialogNotShown;
    Pending next{request, {}};
    if (request->picture != nullptr) {
        if (!pictureFormatOf(QString::fromUtf8(request->picture)))
            return companions::kGuiUnknownPictureFormat;
    } else {
        std::optional<ProbedPlatform> display = interactivePlatform();
        if (!display)
            return companions::kGuiNoDisplayForUser;
        next.display = std::move(*display);
    }
    pending() = std::move(next);
    qAddPreRoutine(&watchForDialog);
    return companions::kGuiDialogPrepared;
}

} // namespace qv::host
