/* SPDX-License-Identifier: MIT */
#pragma once
// Console output as usual, then one table of the medians with each figure's ratio to the floor and the
// peak memory, laid out in markdown so it can go straight into the README.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qv::bench {

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Files in column order with their sizes in bytes; benchmark names are "<direction>/<peer>/<file>".
    // Colours only when writing to a terminal.
    explicit SummaryReporter(std::vector<std::pair<std::string, std::size_t>> files);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Median {
        double seconds = 0;
        double peakMebibytes = -1;
        bool valuesRight = true;
    };

    std::vector<std::pair<std::string, std::size_t>> files_;
    std::vector<std::string> rowOrder_;     // "<direction>/<peer>" in the order first reported
    std::map<std::string, Median> medians_; // by full benchmark name
};

} // namespace qv::bench
