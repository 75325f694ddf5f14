/* SPDX-License-Identifier: MIT */
#pragma once
// Syntax elements as data (name and legal range) and the reader that reads them: every value is checked
// against its element's range as it is read, and the first problem of a NAL unit is kept as its status.
// A value out of range is replaced by the element's minimum, so that no count read from a stream can
// drive a loop or an index beyond its limit even before the caller looks at the status.

#include "BitReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::h264 {

struct Element {
    const char* name;
    int64_t minimum = 0;
    int64_t maximum = INT64_MAX; // for fixed-width fields any value of the width
};

// The outcome of reading something: ok, or the first problem in words.
struct Status {
    bool ok = true;
    std::string message;

    static Status failure(std::string message) { return {false, std::move(message)}; }
};

// One element as read, for the oracle comparison and for anyone who wants to see the syntax.
struct TracedElement {
    std::string name; // with its index where the syntax has one: "cbr_flag[0]"
    int64_t value;
};
using Trace = std::vector<TracedElement>;

class SyntaxReader {
public:
    SyntaxReader(BitReader& bits, Trace* trace) : bits_(bits), trace_(trace) {}

    // `index` and `inner` are the element's subscripts in the syntax, -1 for none.
    uint32_t fixed(int width, const Element& element, int index = -1);
    bool flag(const Element& element, int index = -1) { return fixed(1, element, index) != 0; }
    uint32_t unsignedGolomb(const Element& element, int index = -1);
    int32_t signedGolomb(const Element& element, int index = -1, int inner = -1);
    // A fixed-width field read as two's complement (time_offset).
    int32_t signedFixed(int width, const Element& element, int index = -1);

    BitReader& bits() { return bits_; }
    Trace* trace() const { return trace_; }
    bool failed() const { return !status_.ok; }
    const Status& status() const { return status_; }
    // Keeps `message` as the status unless a problem was found before.
    void fail(const std::string& message);

private:
    int64_t checked(int64_t value, const Element& element, int index, int inner = -1);

    BitReader& bits_;
    Trace* trace_;
    Status status_;
};

} // namespace qv::h264
