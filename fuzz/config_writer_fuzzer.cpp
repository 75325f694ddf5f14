// SPDX-License-Identifier: MIT
// Arbitrary bytes as an existing config file, saved over through the save entry point and the real file
// writer in a RAM-backed folder: the save succeeds, what it wrote loads back as the record saved, every
// line it did not set keeps its text, and nothing but the file is left in the folder; the save reaches the
// file by its name, through a link, and as a new file (of the record the bytes hold). A file that is not
// text is refused and left as it was. A save of the record the file loads as loses no text of any line,
// and saving that record again changes no byte. The writer copies a line as read exactly where its normal
// form is its text.

#include "LineOracle.h"
#include "RamFolder.h"
#include "settings/ConfigLine.h"
#include "settings/LineSplit.h"
#include "settings/SectionIndex.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/TextEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace qv::settings;

enum class Reach { ByName, ThroughALink, AsANewFile };

bool isSettingsKey(std::string_view key) {
    for (const SettingsKey& row : settingsKeys())
        if (equalIgnoringCase(row.key, key))
            return true;
    return false;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void require(bool holds) {
    if (!holds)
        std::abort();
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void saveReaching(Reach reach, std::string_view text) {
    const fs::path folder = qv::fuzzing::ramFolder() / "writer";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path file = folder / "job.cfg";
    const fs::path link = folder / "link.cfg";
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    AVCEncoderSettings record{};
    require(loadSettingsFile(&record, file.c_str()) == 0);
    record.bit_rate ^= 1; // at least one value the save changes
    if (reach == Reach::AsANewFile)
        fs::remove(file);
    if (reach == Reach::ThroughALink)
        fs::create_symlink("job.cfg", link);

    const bool refused = reach != Reach::AsANewFile && detectTextEncoding(text) == TextEncoding::NotText;
    require(saveSettingsFile(&record, (reach == Reach::ThroughALink ? link : file).c_str()) ==
            (refused ? 1 : 0));
    if (refused) {
        require(readFile(file) == text);
        return;
    }

    const std::string written = readFile(file);
    if (reach != Reach::AsANewFile)
        qv::fuzzing::checkSaveKeptEveryLine(text, written, kSettingsSection, isSettingsKey);
    AVCEncoderSettings reloaded{};
    require(loadSettingsFile(&reloaded, file.c_str()) == 0);
    // Frame rates keep ten decimals, and a load snaps those near the NTSC rates.
    record.frame_rate = reloaded.frame_rate = 0;
    require(std::memcmp(&record, &reloaded, sizeof record) == 0);
    const std::set<std::string> expected = reach == Reach::ThroughALink
                                               ? std::set<std::string>{"job.cfg", "link.cfg"}
                                               : std::set<std::string>{"job.cfg"};
    require(namesIn(folder) == expected);
    require(reach != Reach::ThroughALink || fs::is_symlink(link));
}

void saveUnchanged(std::string_view text) {
    if (detectTextEncoding(text) == TextEncoding::NotText)
        return;
    const fs::path folder = qv::fuzzing::ramFolder() / "writer";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path file = folder / "job.cfg";
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    AVCEncoderSettings record{};
    require(loadSettingsFile(&record, file.c_str()) == 0);
    require(saveSettingsFile(&record, file.c_str()) == 0);
    const std::string first = readFile(file);
    // A load snaps frame rates near the NTSC ones, which the save then writes in full.
    qv::fuzzing::checkUnchangedSaveKeptText(text, first, kSettingsSection, isSettingsKey, "frame_rate");
    require(saveSettingsFile(&record, file.c_str()) == 0);
    require(readFile(file) == first);
}

// A line the writer copies as read instead of splitting it is exactly the one whose normal form is its text.
void checkCopiedLinesAreInNormalForm(std::string_view text) {
    forEachNonEmptyLine(text, [](std::string_view line) {
        for (const bool aligned : {true, false}) {
            std::string normal;
            writeNormalForm(parseConfigLine(line), aligned,
                            [&normal](std::string_view part) { normal += part; });
            require(isInNormalForm(line, classifyConfigLine(line), aligned) == (normal == line));
        }
        return true;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Reach reach : {Reach::ByName, Reach::ThroughALink, Reach::AsANewFile})
        saveReaching(reach, text);
    saveUnchanged(text);
    checkCopiedLinesAreInNormalForm(text);
    return 0;
}
