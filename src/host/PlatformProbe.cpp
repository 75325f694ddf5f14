// SPDX-License-Identifier: MIT
#include "host/PlatformProbe.h"

#include "platform/DisplayConnection.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

namespace qv::host {

namespace {

constexpr QLatin1StringView
    kPlatformInterface("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");

// The folders the toolkit loads platform plugins from: the platform plugin folder first, then the
// "platforms" folder of each plugin folder.
QStringList platformFolders() {
    QStringList folders;
    const QString platformFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformFolder.isEmpty())
        folders << platformFolder;
    const QStringList pluginFolders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)
        << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : pluginFolders)
        folders << folder + QStringLiteral("/platforms");
    return folders;
}

// A plugin's metadata is read from its file without loading it.
void addKeys(const QJsonObject& metaData, std::vector<std::string>& keys) {
    if (metaData.value(QLatin1StringView("IID")).toString() != kPlatformInterface)
        return;
    const QJsonArray pluginKeys =
        metaData.value(QLatin1StringView("MetaData")).toObject().value(QLatin1StringView("Keys")).toArray();
    for (const auto& key : pluginKeys)
        keys.push_back(key.toString().toLower().toStdString());
}

std::vector<std::string> installedPlatforms() {
    std::vector<std::string> keys;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        addKeys(plugin.metaData(), keys);
    for (const QString& folder : platformFolders()) {
        const QDir directory(folder);
        for (const QString& file : directory.entryList(QDir::Files))
            addKeys(QPluginLoader(directory.filePath(file)).metaData(), keys);
    }
    return keys;
}

bool named(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// The compositor's socket: WAYLAND_DISPLAY as a path, or a name in XDG_RUNTIME_DIR.
std::string waylandSocketPath() {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    return QFile::encodeName(
               display.startsWith(u'/') ? display : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + display)
        .toStdString();
}

} // namespace

ProbedPlatform probePlatform() {
    if constexpr (platform::kDesktopAlwaysPresent)
        return {{true, "windows", {}}, {}};
    ProbedPlatform probed;
    PlatformFacts facts;
    facts.requested = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    facts.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toStdString();
    facts.waylandDisplaySet = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // A named display that nothing answers on fails the toolkit's start just like a missing one.
    facts.waylandDisplayNamed =
        named("WAYLAND_DISPLAY") && platform::waylandDisplayAnswers(waylandSocketPath());
    if (named("DISPLAY")) {
        const auto display = std::make_shared<const platform::X11Connection>();
        facts.x11DisplayNamed = display->answers();
        probed.display = display;
    }
    facts.installedPlatforms = installedPlatforms();
    probed.choice = choosePlatform(facts);
    return probed;
}

} // namespace qv::host
