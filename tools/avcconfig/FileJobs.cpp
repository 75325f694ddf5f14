// SPDX-License-Identifier: MIT
#include "FileJobs.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace avcconfig {

// Reads the wanted number of threads and spreads per-file work over them. Workers draw the next
// index under one mutex, do the work unlocked and store the report in that index's slot. The
// calling thread prints the slots in path order, waiting for each to fill, and returns the highest
// status.
std::optional<std::string> parseJobs(const CommandLine& line, unsigned& jobs) {
    jobs = 1;
    const std::optional<std::string> text = line.value("--jobs");
    if (!text)
        return std::nullopt;
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data(), end, jobs);
    // Parsing stops at the first non-digit, so "4x" is refused because the end was not reached.
    if (result.ec != std::errc() || result.ptr != end || text->empty())
        return "--jobs N: \"" + *text + "\" is not a number of jobs";
    // hardware_concurrency may give 0 when the number is unknown, hence the floor of one.
    if (jobs == 0)
        jobs = std::max(1u, std::thread::hardware_concurrency());
    return std::nullopt;
}

int runForEachFile(const std::vector<std::string>& paths, unsigned jobs, bool headed,
                   const std::function<FileReport(const std::string& path)>& work) {
    std::vector<std::optional<FileReport>> reports(paths.size());
    std::mutex guard;
    std::condition_variable done;
    size_t next = 0; // the next path a thread takes, under `guard`
    const auto worker = [&] {
        for (;;) {
            size_t index = 0;
            {
                const std::lock_guard lock(guard);
                if (next == paths.size())
                    return;
                index = next++;
            }
            FileReport report = work(paths[index]);
            const std::lock_guard lock(guard);
            reports[index] = std::move(report);
            done.notify_all();
        }
    };
    std::vector<std::thread> threads;
    if (jobs > 1)
        for (size_t i = 0; i < std::min<size_t>(jobs, paths.size()); ++i)
            threads.emplace_back(worker);
    else
        worker(); // one job: this thread does the work, as the commands did before --jobs

    int worst = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        FileReport report;
        {
            std::unique_lock lock(guard);
            done.wait(lock, [&] { return reports[i].has_value(); });
            report = std::move(*reports[i]);
        }
        if (headed && paths.size() > 1)
            std::printf("%s==> %s <==\n", i > 0 ? "\n" : "", paths[i].c_str());
        // Flushed between the streams so that, on a shared terminal, heading, warnings and output
        // keep their order.
        std::fflush(stdout);
        std::fputs(report.err.c_str(), stderr);
        std::fflush(stderr);
        std::fputs(report.out.c_str(), stdout);
        worst = std::max(worst, report.status);
    }
    // The workers use this function's locals by reference, and destroying an unjoined thread would
    // end the program.
    for (auto& thread : threads)
        thread.join();
    return worst;
}

} // namespace avcconfig
