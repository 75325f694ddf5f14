// SPDX-License-Identifier: MIT
#include "QSettingsPeer.h"

#include "ValueText.h"

#include <QSettings>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

namespace qv::bench {

namespace {

// Loads and saves the encoder record through QSettings by walking the key table, inside the group
// named by kSettingsSection. Values cross over as text: storeValueText puts a loaded one into the
// record, and formatValueText makes the one to save.
QString groupName() {
    return QString::fromLatin1(settings::kSettingsSection.data(),
                               qsizetype(settings::kSettingsSection.size()));
}

QString keyName(const settings::SettingsKey& key) {
    return QString::fromLatin1(key.key.data(), qsizetype(key.key.size()));
}

} // namespace

bool loadWithQSettings(const char* path, AVCEncoderSettings& settings) {
    QSettings file(QString::fromUtf8(path), QSettings::IniFormat);
    file.beginGroup(groupName());
    for (const settings::SettingsKey& key : settings::settingsKeys()) {
        const QVariant value = file.value(keyName(key));
        // An invalid variant means the file lacks the key; the field then keeps the value the
        // caller passed in.
        if (!value.isValid())
            continue;
        // Brace lists come back split at their commas.
        const QByteArray text = value.typeId() == QMetaType::QStringList
                                    ? value.toStringList().join(QLatin1Char(',')).toLatin1()
                                    : value.toString().toLatin1();
        storeValueText(settings, key, text.constData());
    }
    return true;
}

bool saveWithQSettings(const char* path, const AVCEncoderSettings& settings) {
    QSettings file(QString::fromUtf8(path), QSettings::IniFormat);
    file.beginGroup(groupName());
    for (const settings::SettingsKey& key : settings::settingsKeys())
        file.setValue(keyName(key), QString::fromStdString(formatValueText(settings, key)));
    file.endGroup();
    // setValue only changes the object in memory. Syncing here puts the write inside the call and
    // lets status() report how it went.
    file.sync();
    return file.status() != QSettings::AccessError;
}

void forceQSettingsReread(const char* path) {
    static long stampSeconds = 1'000'000'000;
    // Each call moves on by one second, starting at 1,000,000,001, so calls in one process do not
    // repeat a stamp. The braces are evaluated left to right, so access and modification time get
    // the same value.
    const struct timespec stamps[2] = {{++stampSeconds, 0}, {stampSeconds, 0}};
    utimensat(AT_FDCWD, path, stamps, 0);
}

} // namespace qv::bench
