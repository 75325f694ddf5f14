// SPDX-License-Identifier: MIT
#include "SampleFiles.h"

#include "SettingsSamples.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv::bench {

namespace {

// Generates the config texts of the benchmarks and writes them into two temporary folders, one in
// shared memory and one under a disk path. Each text is stored twice, as the file that loads read
// and as the work copy that saves overwrite; restoreWorkCopy copies the first over the second. The
// texts hold the same typical values under "AVC Settings" and differ in the comments and sections
// around them. SampleFolder owns both folders and deletes them when it is destroyed.
constexpr const char* kHeader = "# config file\n\n[AVC Settings]\n";

// Every third entry gets a trailing comment; a comment line opens each group of 40 entries.
std::string commentedEntries(const std::string& entries) {
    std::istringstream lines(entries);
    std::string commented;
    std::string line;
    for (int index = 0; std::getline(lines, line); ++index) {
        // Indexes 0, 40 and 80 open groups 1, 2 and 3; the trailing comments below fall on indexes
        // 2, 5, 8 and so on.
        if (index % 40 == 0)
            commented += "# group " + std::to_string(index / 40 + 1) + " of the encoder settings\n";
        commented += line;
        if (index % 3 == 2)
            commented += "    # as delivered";
        commented += '\n';
    }
    return commented;
}

// The first `count` entries with other values, for the sections around "AVC Settings".
std::string leadingEntries(const AVCEncoderSettings& settings, int count) {
    std::istringstream lines(settingsEntriesText(settings));
    std::string text;
    std::string line;
    // The count is tested before a line is read; a shorter text simply ends the loop earlier.
    for (int index = 0; index < count && std::getline(lines, line); ++index)
        text += line + '\n';
    return text;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

std::string typicalFileText() {
    return kHeader + settingsEntriesText(typicalSettings());
}

std::string commentedFileText() {
    const AVCEncoderSettings preview = changedSettings(typicalSettings());
    // Changing the changed record again moves the integer fields on once more, so the three
    // sections differ and values taken from the wrong one show up in a comparison.
    const AVCEncoderSettings archive = changedSettings(preview);
    return "# config file\n"
           "# Encoder settings of the 1080p29.97 master; edit with care.\n"
           "\n[Preview Settings] # proxy encodes\n" +
           leadingEntries(preview, 30) + "\n[AVC Settings] # main\n" +
           commentedEntries(settingsEntriesText(typicalSettings())) + "\n[Archive Settings]\n" +
           leadingEntries(archive, 30);
}

std::string manySectionsFileText(int otherSectionCount) {
    const std::string entries = settingsEntriesText(typicalSettings());
    std::string text = "# config file\n";
    // The 24 spare bytes per section cover its heading: "\n[Job 9999]\n" takes 12 and "\n[AVC
    // Settings]\n" 16. The text is thus allocated once, which matters with thousands of sections.
    text.reserve(std::size_t(otherSectionCount + 1) * (entries.size() + 24));
    for (int section = 1; section <= otherSectionCount; ++section)
        text += "\n[Job " + std::to_string(section) + "]\n" + entries;
    // The wanted section comes last, so a loader reading from the top has to get past all the
    // others first.
    text += "\n[AVC Settings]\n" + entries;
    return text;
}

namespace {

std::filesystem::path freshFolder(const std::string& base, const char* what) {
    std::string pattern = base + "/qv-config-bench-XXXXXX";
    // mkdtemp replaces the six X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder under " + base + " for the " + what + " files");
    return pattern;
}

} // namespace

std::string diskFolderBase() {
    const char* chosen = std::getenv("QV_BENCH_DISK_FOLDER");
    // A variable that is set but empty counts as unset.
    return chosen != nullptr && *chosen != '\0' ? chosen : "/var/tmp";
}

SampleFolder::SampleFolder()
    : folder_(freshFolder("/dev/shm", "RAM-backed")),
      diskFolder_(freshFolder(diskFolderBase(), "disk-backed")) {
    add(folder_, "typical", typicalFileText());
    add(folder_, "commented", commentedFileText());
    // The argument counts the other sections; with "AVC Settings" added, the file has 100. The
    // same holds for 999 and 9999 below.
    add(folder_, "sections100", manySectionsFileText(99));
    add(folder_, "sections1000", manySectionsFileText(999));
    add(folder_, "large", manySectionsFileText(9999));
    // Saves where fsync reaches a disk.
    add(diskFolder_, std::string("typical") + kOnDisk, typicalFileText());
    add(diskFolder_, std::string("commented") + kOnDisk, commentedFileText());
}

SampleFolder::~SampleFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing a filesystem error out of
    // the destructor.
    std::filesystem::remove_all(folder_, ignored);
    std::filesystem::remove_all(diskFolder_, ignored);
}

void SampleFolder::add(const std::filesystem::path& folder, std::string name, const std::string& text) {
    // "typical" becomes typical.cfg and typical-saved.cfg.
    SampleFile file{name, folder / (name + ".cfg"), folder / (name + "-saved.cfg"), text.size()};
    writeFile(file.path, text);
    writeFile(file.workPath, text);
    files_.push_back(std::move(file));
}

void restoreWorkCopy(const SampleFile& file) {
    // Without overwrite_existing the copy would fail, because add() has already created the work
    // copy. Errors are thrown.
    std::filesystem::copy_file(file.path, file.workPath, std::filesystem::copy_options::overwrite_existing);
}

} // namespace qv::bench
