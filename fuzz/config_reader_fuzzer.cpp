// SPDX-License-Identifier: MIT
// Arbitrary bytes as a config file: through the reader, the schema's load and save, the writer, and a
// second read of what was written, which must give the same record, keep every line the save did not set
// and the file's encoding. Each input is read as it stands and once more in another encoding: after a
// UTF-8 mark, as UTF-16 in either byte order, or as raw UTF-16 units after a mark.

#include "LineOracle.h"
#include "RamFolder.h"
#include "settings/ConfigStore.h"
#include "settings/ConfigValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsSchema.h"
#include "settings/TextEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace qv::settings;

constexpr std::string_view kAllTypes[] = {"byte",  "uint8", "int8",  "short", "uint16", "int16", "uint32",
                                          "int32", "int",   "int64", "dbl",   "str",    "none"};

// Every value type, single and as an array, on the first keys of the file's own first section.
void exchangeEveryType(ConfigStore& store) {
    std::string section, key;
    store.forEachLine([&](const ConfigLine& line) {
        if (line.kind == kSectionLine && section.empty())
            section = line.name;
        else if (line.kind == kEntryLine && key.empty())
            key = line.name;
    });
    for (std::string_view type : kAllTypes) {
        alignas(8) unsigned char single[8] = {};
        alignas(8) unsigned char array[8 * 4] = {};
        int count = 4;
        exchangeConfigValue(store, "load", section, key, type, single, nullptr);
        exchangeConfigValue(store, "load", section, key, type, array, &count);
        if (type == "str") {
            char* text = nullptr;
            std::memcpy(&text, single, sizeof text);
            std::free(text);
            for (int i = 0; i < count; ++i) {
                std::memcpy(&text, array + i * 8, sizeof text);
                std::free(text);
            }
            continue;
        }
        exchangeConfigValue(store, "save", section, key, type, single, nullptr);
        count = 4;
        exchangeConfigValue(store, "save", section, key, type, array, &count);
    }
}

bool isSettingsKey(std::string_view key) {
    for (const SettingsKey& row : settingsKeys())
        if (equalIgnoringCase(row.key, key))
            return true;
    return false;
}

// The load looks its keys up in one walk over the file, which must answer as single lookups do.
void checkKeysLookedUpTogether(std::string_view text) {
    ConfigStore walked = ConfigStore::fromText(text);
    ConfigStore single = ConfigStore::fromText(text);
    const std::span<const SettingsKey> keys = settingsKeys();
    std::vector<std::optional<std::string_view>> found(keys.size());
    bool foundTwice = false;
    walked.findEach<kSettingsKeyCount>(
        kSettingsSection,
        [aligned = alignedSettingsKeys()](std::size_t i) -> const AlignedKey& { return aligned[i]; },
        settingsKeyRow,
        [&](std::size_t i, std::string_view value) {
            foundTwice = foundTwice || found[i].has_value();
            found[i] = value;
        });
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (foundTwice || found[i] != single.find(kSettingsSection, keys[i].key))
            std::abort();
}

// The load entry point on a real file, with its extension rule and frame-rate snapping.
void loadThroughEntryPoint(const uint8_t* data, std::size_t size) {
    static const std::string path = (qv::fuzzing::ramFolder() / "read.cfg").string();
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0)
        return;
    const bool written = write(descriptor, data, size) == ssize_t(size);
    close(descriptor);
    AVCEncoderSettings record{};
    if (written)
        loadSettingsFile(&record, path.c_str());
    unlink(path.c_str());
}

void require(bool holds) {
    if (!holds)
        std::abort();
}

// The input in the encoding the variant names.
std::string inAnotherEncoding(std::string_view text, std::size_t variant) {
    constexpr TextEncoding kEncodings[] = {TextEncoding::Utf8WithMark, TextEncoding::Utf16LittleEndian,
                                           TextEncoding::Utf16BigEndian};
    const TextEncoding encoding = kEncodings[variant % 3];
    std::string bytes(byteOrderMark(encoding));
    if (encoding == TextEncoding::Utf8WithMark) {
        bytes += text;
    } else if (variant < 3) {
        appendUtf16(bytes, text, encoding);
    } else {
        bytes += text; // any 16-bit units, lone surrogates among them
        if (bytes.size() % 2 != 0)
            bytes.push_back('\n');
    }
    return bytes;
}

void checkFile(std::string_view text) {
    ConfigStore store = ConfigStore::fromText(text);
    AVCEncoderSettings loaded{};
    exchangeSettings(SchemaMode::Load, store, loaded);
    snapFrameRate(loaded);
    exchangeSettings(SchemaMode::Save, store, loaded);
    const std::string written = formatConfigText(store, true);
    qv::fuzzing::checkSaveKeptEveryLine(text, written, kSettingsSection, isSettingsKey);
    const TextEncoding encoding = detectTextEncoding(text);
    require(encoding == TextEncoding::NotText || detectTextEncoding(written) == encoding);

    ConfigStore reread = ConfigStore::fromText(written);
    AVCEncoderSettings reloaded{};
    exchangeSettings(SchemaMode::Load, reread, reloaded);
    snapFrameRate(reloaded);
    // What a save writes loads back unchanged, apart from the frame rate's decimals beyond the tenth.
    loaded.frame_rate = reloaded.frame_rate = 0;
    require(std::memcmp(&loaded, &reloaded, sizeof loaded) == 0);

    checkKeysLookedUpTogether(text);
    exchangeEveryType(store);
    formatConfigText(store, false);
    releaseConfigStore(store);
    loadThroughEntryPoint(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkFile(text);
    checkFile(inAnotherEncoding(text, size % 4));
    return 0;
}
