// SPDX-License-Identifier: MIT
#include "PeakMemory.h"

#include "SettingsSamples.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <fstream>
#include <string>

// Measures how far one run raises resident memory, with a parent side and a child side.
// measurePeakGrowthBytes prepares the file, starts the measuring program with direction, peer and
// path as arguments, and parses the number it prints. runAndMeasurePeakGrowthBytes does the
// measuring through /proc/self, so it has to run inside that child. A failure on either side ends
// as an empty optional.
extern char** environ;

namespace qv::bench {

namespace {

constexpr const char* kMeasuringProgram = QV_BIN_DIR "/config_peak_memory";

// A field of /proc/self/status such as "VmHWM:", in bytes.
std::optional<std::size_t> statusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with(field))
            continue;
        std::size_t kibibytes = 0;
        // A line "VmHWM:     5120 kB" gives 5120, returned as 5242880 bytes.
        const char* digits = line.c_str() + line.find_first_of("0123456789");
        std::from_chars(digits, line.c_str() + line.size(), kibibytes);
        return kibibytes * 1024;
    }
    return std::nullopt;
}

// Writing "5" to clear_refs sets the peak resident set back to the current one.
bool resetPeak() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return bool(clearRefs);
}

} // namespace

std::optional<std::size_t> runAndMeasurePeakGrowthBytes(const Operation& operation, const char* path) {
    // The record is built before the peak is reset, so building it does not count as growth. Saves
    // get changed values so that there is something to rewrite.
    AVCEncoderSettings settings =
        operation.direction == Direction::save ? changedSettings(typicalSettings()) : AVCEncoderSettings{};
    if (!resetPeak())
        return std::nullopt;
    // The baseline has to be taken after the reset and before the run.
    const auto before = statusBytes("VmRSS:");
    if (!operation.run(path, settings))
        return std::nullopt;
    const auto peak = statusBytes("VmHWM:");
    if (!before || !peak)
        return std::nullopt;
    // Both values are unsigned, so a peak below the baseline would wrap around to a huge number;
    // it is reported as 0.
    return *peak > *before ? *peak - *before : 0;
}

std::optional<std::size_t> measurePeakGrowthBytes(const Operation& operation, const SampleFile& file) {
    operation.prepare(file);
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // These copies are null-terminated, which a string_view need not be, and they keep the
    // characters alive for the argument array.
    const std::string direction(directionName(operation.direction));
    const std::string peer(operation.peer);
    const std::string path = operationPath(operation, file);
    std::array<char*, 5> arguments = {const_cast<char*>(kMeasuringProgram),
                                      const_cast<char*>(direction.c_str()), const_cast<char*>(peer.c_str()),
                                      const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, kMeasuringProgram, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end, or the read loop below would never see the end of
    // the output.
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 64> chunk;
    for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;)
        output.append(chunk.data(), std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    // After a failed spawn there is no child, so the first test keeps waitpid from being called.
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::size_t growth = 0;
    // Parsing stops at the first character that is no digit, so a trailing newline does no harm;
    // empty output is an error.
    if (std::from_chars(output.data(), output.data() + output.size(), growth).ec != std::errc{})
        return std::nullopt;
    return growth;
}

} // namespace qv::bench
