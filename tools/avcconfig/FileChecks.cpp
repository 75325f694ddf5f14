// SPDX-License-Identifier: MIT
#include "FileChecks.h"

#include "platform/FileIo.h"
#include "platform/ReadOnlyFile.h"
#include "settings/FileNames.h"
#include "settings/TextEncoding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace avcconfig {

namespace {

namespace fs = std::filesystem;

// Paths arrive as UTF-8; a path made from a plain string would take the local code page on Windows.
fs::path pathOf(const std::string& utf8) {
    // The bytes are copied unchanged into char8_t, the character type that std::filesystem::path
    // takes as UTF-8 on every platform.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// Comparing with std::errc matches by meaning, so system-specific codes that map to the same
// condition get the same wording. Other errors fall back to the system's own message.
std::string describe(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory)
        return "no such file";
    if (error == std::errc::permission_denied)
        return "permission denied";
    if (error == std::errc::filename_too_long)
        return "the name is longer than the system allows";
    if (error == std::errc::not_a_directory)
        return "a part of the path is not a folder";
    return error.message();
}

} // namespace

std::optional<std::string> problemReadingFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(pathOf(path), error);
    // The type is tested before `error`, because a missing file can set both, and it should get
    // the plain wording.
    if (status.type() == fs::file_type::not_found)
        return "no such file";
    if (error)
        return describe(error);
    // Links count by what they lead to: a link to a device is no config file either.
    if (status.type() != fs::file_type::regular)
        return "not a regular file";
    // Opened as the module's load opens it, without a stream and its locale; only a file that does not open
    // is tried again through a stream, whose error says why.
    std::string reason;
    if (qv::platform::ReadOnlyFile::open(path, reason))
        return std::nullopt;
    // Cleared so that a value left by an earlier call is not taken for the reason this open
    // failed.
    errno = 0;
    if (!std::ifstream(pathOf(path), std::ios::binary))
        return describe(std::error_code(errno, std::generic_category()));
    return std::nullopt;
}

std::optional<std::string> problemMakingFile(const std::string& path, bool replace) {
    // Only the last component counts for the name rule, and it is tested first, so --force does
    // not get round it.
    const std::u8string fileName = pathOf(path).filename().u8string();
    if (!qv::settings::isLoadableName(std::string(fileName.begin(), fileName.end())))
        return "the name must end in .cfg or .ini, in lower case, or the module cannot load the file back";
    std::error_code error;
    const fs::file_status status = fs::status(pathOf(path), error);
    // A failed status query also lands here, since its type is not not_found, and is described
    // before the type is judged. `replace` lifts only the last objection: a folder or device stays
    // refused.
    if (status.type() != fs::file_type::not_found) {
        if (error)
            return describe(error);
        if (status.type() != fs::file_type::regular)
            return "not a regular file";
        if (!replace)
            return "the file exists (--force replaces it)";
        return std::nullopt;
    }
    const fs::path folder = pathOf(path).parent_path();
    // A bare name such as "a.cfg" has an empty parent path, which is_directory would not find, so
    // the current folder stands in for it.
    if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, error))
        return "the folder does not exist";
    return std::nullopt;
}

void reportFailedSave(const std::string& path) {
    const qv::platform::FileContents contents = qv::platform::readWholeFile(path);
    // A file that cannot be read back, for instance because it was never created, counts as text
    // here, so it gets the general message and not a claim about its content.
    const bool isText =
        contents.result != qv::platform::FileReadResult::Read ||
        qv::settings::detectTextEncoding(std::string_view(contents.bytes.get(), contents.size)) !=
            qv::settings::TextEncoding::NotText;
    // Called for its printing alone: a problem is always given, so the result would be false.
    passes(path, isText ? "could not be saved" : "not a text file");
}

// Looser than problemMakingFile: the name may have any ending, and an existing regular file is
// accepted without a force option.
std::optional<std::string> problemWritingFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(pathOf(path), error);
    if (status.type() == fs::file_type::directory)
        return "is a folder";
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular)
        return "not a regular file";
    const fs::path folder = pathOf(path).parent_path();
    if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, error))
        return "the folder does not exist";
    return std::nullopt;
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // Compares the files themselves, not the spelling, so "a.cfg" and "./a.cfg" are the same. If
    // the comparison fails, as when neither exists, the error is dropped and the answer is false.
    return fs::equivalent(pathOf(a), pathOf(b), error);
}

std::string problemLine(const std::string& path, const std::string& problem) {
    return "avcconfig: " + path + ": " + problem + "\n";
}

bool passes(const std::string& path, const std::optional<std::string>& problem) {
    if (problem)
        std::fputs(problemLine(path, *problem).c_str(), stderr);
    return !problem;
}

} // namespace avcconfig
