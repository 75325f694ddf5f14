// SPDX-License-Identifier: MIT
// A file that carries a Wayland platform plugin's metadata and nothing else: what the platform probe
// reads from a plugin folder without loading anything.
#include <QObject>

class MetadataOnlyPlatform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "metadata_only_platform.json")
};

#include "metadata_only_platform.moc"
