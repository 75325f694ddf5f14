// SPDX-License-Identifier: MIT
#include "Syntax.h"

namespace qv::h264 {

namespace {

// Turns raw bits into checked values. The four reading methods decode through the bit reader and
// pass the result to checked, which either records it in the trace or sets the status and returns
// the element's minimum. Reading goes on after a failure, so callers have to ask failed() before
// they rely on a value.
std::string nameOf(const Element& element, int index, int inner = -1) {
    std::string name = element.name;
    for (const int subscript : {index, inner})
        if (subscript >= 0)
            name += "[" + std::to_string(subscript) + "]";
    return name;
}

} // namespace

void SyntaxReader::fail(const std::string& message) {
    if (status_.ok)
        status_ = Status::failure(message);
}

int64_t SyntaxReader::checked(int64_t value, const Element& element, int index, int inner) {
    // Overrun and malformed codes are tested before the range, because the value means nothing
    // then and a range message would mislead.
    if (bits_.overrun()) {
        fail("the NAL unit ends inside " + nameOf(element, index, inner));
        return element.minimum;
    }
    if (bits_.malformed()) {
        fail(nameOf(element, index, inner) + " is not a valid Exp-Golomb code");
        return element.minimum;
    }
    if (value < element.minimum || value > element.maximum) {
        fail(nameOf(element, index, inner) + " is " + std::to_string(value) + ", outside its range " +
             std::to_string(element.minimum) + " to " + std::to_string(element.maximum));
        return element.minimum;
    }
    // Nothing is traced after the first failure, so a trace ends with the last element read
    // correctly.
    if (trace_ && status_.ok)
        trace_->push_back({nameOf(element, index, inner), value});
    return value;
}

uint32_t SyntaxReader::fixed(int width, const Element& element, int index) {
    return uint32_t(checked(bits_.bits(width), element, index));
}

uint32_t SyntaxReader::unsignedGolomb(const Element& element, int index) {
    return uint32_t(checked(bits_.unsignedGolomb(), element, index));
}

int32_t SyntaxReader::signedGolomb(const Element& element, int index, int inner) {
    return int32_t(checked(bits_.signedGolomb(), element, index, inner));
}

int32_t SyntaxReader::signedFixed(int width, const Element& element, int index) {
    const uint32_t raw = bits_.bits(width);
    // With width 5, raw 31 has its top bit set and gives 31 - 32 = -1. Width 0 is tested first, as
    // the shift would be by -1.
    const int64_t value = width > 0 && (raw >> (width - 1)) & 1u ? int64_t(raw) - (int64_t(1) << width) : raw;
    return int32_t(checked(value, element, index));
}

} // namespace qv::h264
