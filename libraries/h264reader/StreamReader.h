/* SPDX-License-Identifier: MIT */
#pragma once
// Reads an Annex B stream piece by piece: splits it into NAL units, parses the ones the reader knows and
// keeps the summary. Memory stays the same whatever the stream's length.

#include "AnnexB.h"
#include "Parsers.h"
#include "StreamSummary.h"
#include "Syntax.h"

#include <functional>
#include <memory>

namespace qv::h264 {

// What the reader saw of one NAL unit: its header, the elements read (when tracing) and the verdict.
struct NalReport {
    NalHeader header;
    uint64_t size = 0;
    const Trace* elements = nullptr; // null unless tracing
    const Status* status = nullptr;
};

class StreamReader {
public:
    using Observer = std::function<void(const NalReport&)>;

    // With an observer, every NAL unit is reported to it with the elements read from it.
    explicit StreamReader(Observer observer = {});
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    void feed(std::span<const uint8_t> bytes);
    // Ends the stream: the last NAL unit and picture are counted. The summary is complete after it.
    void finish();
    const StreamSummary& summary() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace qv::h264
