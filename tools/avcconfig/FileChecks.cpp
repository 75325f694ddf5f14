#include "FileChecks.h"

#include "settings/FileNames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace avcconfig {

namespace {

namespace fs = std::filesystem;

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
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return "no such file";
    if (error)
        return describe(error);
    // Links count by what they lead to: a link to a device is no config file either.
    if (status.type() != fs::file_type::regular)
        return "not a regular file";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return describe(std::error_code(errno, std::generic_category()));
    std::fclose(file);
    return std::nullopt;
}

std::optional<std::string> problemMakingFile(const std::string& path, bool replace) {
    if (!qv::settings::isLoadableName(fs::path(path).filename().string()))
        return "the name must end in .cfg or .ini, in lower case, or the module cannot load the file back";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() != fs::file_type::not_found) {
        if (error)
            return describe(error);
        if (status.type() != fs::file_type::regular)
            return "not a regular file";
        if (!replace)
            return "the file exists (--force replaces it)";
        return std::nullopt;
    }
    const fs::path folder = fs::path(path).parent_path();
    if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, error))
        return "the folder does not exist";
    return std::nullopt;
}

bool passes(const std::string& path, const std::optional<std::string>& problem) {
    if (problem)
        std::fprintf(stderr, "avcconfig: %s: %s\n", path.c_str(), problem->c_str());
    return !problem;
}

} // namespace avcconfig
