// SPDX-License-Identifier: MIT
#include "settings/SettingsSchema.h"

#include "platform/FileLock.h"
#include "settings/ConfigStore.h"
#include "settings/ConfigValues.h"
#include "settings/FileNames.h"
#include "settings/SettingsKeys.h"

#include <array>
#include <cmath>

namespace qv::settings {

namespace {

struct FrameRateSnap {
    int32_t lowest; // frame rate times 100, truncated
    int32_t highest;
    double exactRate;
};

constexpr FrameRateSnap kFrameRateSnaps[] = {
    {2397, 2398, 24 / 1.001},
    {2997, 2997, 30 / 1.001},
    {5994, 5994, 60 / 1.001},
};

// The value type of each key row, looked up by name once rather than on every load and save.
const std::array<const ConfigValueType*, kSettingsKeyCount>& rowTypes() {
    static const auto types = [] {
        std::array<const ConfigValueType*, kSettingsKeyCount> found{};
        for (std::size_t i = 0; i < kSettingsKeyCount; ++i)
            found[i] = findConfigValueType(settingsKeys()[i].type);
        return found;
    }();
    return types;
}

// What a load does with each row's value, in one small row, so that the walk reads one entry per key.
struct RowReader {
    void (*read)(std::string_view text, void* element) = nullptr;                  // for a single value
    void (*readList)(std::string_view text, void* elements, int* count) = nullptr; // for an array
    std::size_t offset = 0;
    int count = 0;
};

const std::array<RowReader, kSettingsKeyCount>& rowReaders() {
    static const auto readers = [] {
        std::array<RowReader, kSettingsKeyCount> made{};
        for (std::size_t i = 0; i < kSettingsKeyCount; ++i) {
            const SettingsKey& row = settingsKeys()[i];
            if (const ConfigValueType* const type = rowTypes()[i]) {
                made[i] = {row.count > 1 ? nullptr : type->read, row.count > 1 ? type->readList : nullptr,
                           row.offset, row.count};
            }
        }
        return made;
    }();
    return readers;
}

} // namespace

void exchangeSettings(SchemaMode mode, ConfigStore& store, AVCEncoderSettings& settings) {
    const auto& types = rowTypes();
    const std::span<const SettingsKey> rows = settingsKeys();
    auto* record = reinterpret_cast<unsigned char*>(&settings);
    if (mode == SchemaMode::Load) {
        store.findEach<kSettingsKeyCount>(
            kSettingsSection,
            [keys = alignedSettingsKeys()](std::size_t i) -> const AlignedKey& { return keys[i]; },
            settingsKeyRow,
            [record, &readers = rowReaders()](std::size_t i, std::string_view text) {
                const RowReader& reader = readers[i];
                int count = reader.count;
                if (reader.read)
                    reader.read(text, record + reader.offset);
                else if (reader.readList)
                    reader.readList(text, record + reader.offset, &count);
            });
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int count = rows[i].count;
        exchangeConfigValue(store, ConfigExchange::Save, kSettingsSection, rows[i].key, types[i],
                            record + rows[i].offset, rows[i].count > 1 ? &count : nullptr);
    }
}

SchemaResult exchangeSettings(SchemaMode mode, const std::string& path, AVCEncoderSettings& settings) {
    if (mode == SchemaMode::Load) {
        // A load reads a file that is always whole and needs no lock.
        ConfigStore store = readConfigFile(path);
        if (store.holdsOneLine())
            return SchemaResult::NothingToLoad;
        exchangeSettings(mode, store, settings);
        return SchemaResult::Done;
    }
    // The path is resolved once for the read, the lock and the write, so that what is merged is the file
    // that is replaced; the lock lasts from the read to the write, so that a save never undoes a change
    // another save made in between. A link may lead the save elsewhere; the file it finally writes must
    // have a name a save accepts.
    platform::AtomicFileWriter file(path, isSavableName, platform::kSaveLockWait);
    if (!file.isOpen())
        return SchemaResult::NotWritten;
    ConfigStore store = ConfigStore::fromFile(file.readTarget());
    // Replacing a file that exists but could not be read would lose everything else it holds.
    if (store.fileState() == FileReadResult::Unreadable)
        return SchemaResult::NotWritten;
    exchangeSettings(mode, store, settings);
    return writeConfigFile(store, file, true) ? SchemaResult::Done : SchemaResult::NotWritten;
}

void snapFrameRate(AVCEncoderSettings& settings) {
    const double hundredths = settings.frame_rate * 100;
    // Outside the int32 range (or NaN) the truncation is undefined, and no snap applies anyway.
    if (!(std::fabs(hundredths) < 2147483647.0))
        return;
    const auto truncated = int32_t(hundredths);
    for (const FrameRateSnap& snap : kFrameRateSnaps) {
        if (truncated >= snap.lowest && truncated <= snap.highest) {
            settings.frame_rate = snap.exactRate;
            return;
        }
    }
}

} // namespace qv::settings
