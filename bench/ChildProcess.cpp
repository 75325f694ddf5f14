// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

// Runs one program with stdout and stderr sent to /dev/null and fills a ChildRun with what the
// kernel recorded about it. The child is first waited for without being reaped, then its /proc
// entry is read, then it is collected together with its resource usage.
extern char** environ;

namespace qv::bench {

namespace {

// A field of /proc/PID/io ("rchar:"), or -1.
long long ioField(pid_t pid, const std::string& field) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == field)
            return value;
    return -1;
}

} // namespace

ChildRun runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // argv borrows the characters of `arguments`, and the null pointer marks the end of the list
    // for the spawn call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    if (spawned != 0)
        return run;
    run.started = true;
    siginfo_t info{};
    // WNOWAIT leaves the ended child as a zombie, so /proc/PID/io still exists for ioField below.
    // Reaping it here would lose the byte count.
    waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.bytesRead = ioField(child, "rchar:");
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKib = usage.ru_maxrss;
    return run;
}

} // namespace qv::bench
