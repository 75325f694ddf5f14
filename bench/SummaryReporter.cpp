// SPDX-License-Identifier: MIT
#include "SummaryReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace qv::bench {

namespace {

// Passes results on to the usual console output, collects the medians on the way and prints two
// markdown tables at the end. ReportRuns stores each median under its full benchmark name;
// Finalize rebuilds those names from row and file to look them up. Rows keep the order of their
// first report and columns the order of files_. The ratios depend on each direction having a peer
// called "floor".
std::string formatSeconds(double seconds) {
    char text[32];
    // 0.00025 s prints as "250.0 µs" and 0.0125 s as "12.5 ms".
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    else if (seconds < 1)
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

std::string formatCell(double seconds, double floorSeconds, double peakMebibytes, bool valuesRight) {
    char text[96];
    // 0.003 s against a floor of 0.001 s gives "3.0 ms (3.0x)".
    std::snprintf(text, sizeof text, "%s (%.1fx)", formatSeconds(seconds).c_str(), seconds / floorSeconds);
    std::string cell = text;
    // The default of -1 marks a run without a memory figure; a measured growth of 0 is still
    // printed.
    if (peakMebibytes >= 0) {
        std::snprintf(text, sizeof text, ", +%.1f MiB", peakMebibytes);
        cell += text;
    }
    if (!valuesRight)
        cell += ", wrong values";
    return cell;
}

} // namespace

SummaryReporter::SummaryReporter(std::vector<std::pair<std::string, std::size_t>> files)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None), files_(std::move(files)) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Median aggregates exist only when the benchmarks run with repetitions; without them the
        // tables have no rows.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
            continue;
        const std::string& name = run.run_name.function_name;
        // "load/ours/typical" belongs to row "load/ours".
        const std::string row = name.substr(0, name.rfind('/'));
        if (std::ranges::find(rowOrder_, row) == rowOrder_.end())
            rowOrder_.push_back(row);
        // The time comes in the unit of the run, and the multiplier is the number of units in a
        // second: 2.5 ms / 1000 = 0.0025 s.
        Median median{run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit)};
        if (const auto peak = run.counters.find("peak_MiB"); peak != run.counters.end())
            median.peakMebibytes = peak->second.value;
        // Counters are doubles, so the yes-or-no value is read back with a threshold halfway
        // between 0 and 1.
        if (const auto right = run.counters.find("values_right"); right != run.counters.end())
            median.valuesRight = right->second.value > 0.5;
        medians_[name] = median;
    }
}

void SummaryReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nMedians, ratio to the floor of the same direction and file, peak resident-set growth:\n\n|  |";
    for (const auto& [file, bytes] : files_)
        out << ' ' << file << " (" << bytes << " B) |";
    out << "\n|---|";
    for (std::size_t column = 0; column < files_.size(); ++column)
        out << "---|";
    out << '\n';
    for (const std::string& row : rowOrder_) {
        // "save/ours" is compared with "save/floor".
        const std::string floorRow = row.substr(0, row.find('/')) + "/floor";
        out << "| " << row << " |";
        for (const auto& [file, bytes] : files_) {
            const auto median = medians_.find(row + '/' + file);
            const auto floor = medians_.find(floorRow + '/' + file);
            // A benchmark that was left out or failed has no median. Its cell still gets a dash,
            // so the columns stay in line.
            if (median == medians_.end() || floor == medians_.end()) {
                out << " – |";
                continue;
            }
            const Median& m = median->second;
            out << ' ' << formatCell(m.seconds, floor->second.seconds, m.peakMebibytes, m.valuesRight)
                << " |";
        }
        out << '\n';
    }
    out << "\nNanoseconds per byte (a linear loader keeps this flat from file to file):\n\n|  |";
    for (const auto& [file, bytes] : files_)
        out << ' ' << file << " |";
    out << "\n|---|";
    for (std::size_t column = 0; column < files_.size(); ++column)
        out << "---|";
    out << '\n';
    for (const std::string& row : rowOrder_) {
        out << "| " << row << " |";
        for (const auto& [file, bytes] : files_) {
            const auto median = medians_.find(row + '/' + file);
            char text[32] = "–";
            // This table needs no floor, so a figure can appear here where the first table shows a
            // dash. 0.0025 s for 10000 bytes gives 250.00.
            if (median != medians_.end())
                std::snprintf(text, sizeof text, "%.2f", median->second.seconds * 1e9 / double(bytes));
            out << ' ' << text << " |";
        }
        out << '\n';
    }
    ConsoleReporter::Finalize();
}

} // namespace qv::bench
