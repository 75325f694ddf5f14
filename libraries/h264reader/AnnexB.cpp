// SPDX-License-Identifier: MIT
#include "AnnexB.h"

#include <algorithm>
#include <cstring>

namespace qv::h264 {

namespace {

// The low five bits are the NAL unit type: 0x65 gives 5, an IDR slice, while 0x67 gives 7, a
// parameter set.
bool isSliceHeaderByte(uint8_t byte) {
    const int type = byte & 0x1f;
    return type >= 1 && type <= 5;
}

} // namespace

void AnnexBSplitter::append(uint8_t byte) {
    // An empty buffer means this byte is the header, which decides how much of the unit is kept.
    if (current_.empty())
        limit_ = isSliceHeaderByte(byte) ? sliceKeepLimit_ : keepLimit_;
    if (current_.size() < limit_)
        current_.push_back(byte);
    // Counts dropped bytes too, so that truncated() can compare the whole size with what was kept.
    ++currentSize_;
}

size_t AnnexBSplitter::passOver(std::span<const uint8_t> bytes, size_t at) {
    const auto* one = static_cast<const uint8_t*>(std::memchr(bytes.data() + at, 1, bytes.size() - at));
    const size_t end = one ? size_t(one - bytes.data()) : bytes.size();
    // The zeros just before the stop may end the NAL unit and begin a start code: they stay pending.
    size_t zeros = 0;
    // For 05 00 00 01 read from the 05, the stop is index 3: one byte is counted and two zeros
    // stay pending, so feed() sees a start code.
    while (end - zeros > at && bytes[end - 1 - zeros] == 0)
        ++zeros;
    currentSize_ += end - at - zeros;
    pendingZeros_ = int(zeros);
    return end;
}

void AnnexBSplitter::emit() {
    // The span points into current_, which is cleared right after, so a handler must copy what it
    // wants to keep.
    if (inNal_ && currentSize_ > 0)
        handler_(SplitNalUnit{current_, currentSize_});
    current_.clear();
    currentSize_ = 0;
}

void AnnexBSplitter::feed(std::span<const uint8_t> bytes) {
    for (size_t at = 0; at < bytes.size(); ++at) {
        // Until the header byte is stored, limit_ still belongs to the previous unit, hence the
        // check for an empty buffer.
        if (inNal_ && pendingZeros_ == 0 && !current_.empty() && current_.size() >= limit_) {
            at = passOver(bytes, at);
            if (at == bytes.size())
                break;
        }
        const uint8_t byte = bytes[at];
        if (byte == 0) {
            ++pendingZeros_;
            continue;
        }
        // Pending zeros are dropped here, so neither a four-byte start code's extra zero nor
        // trailing zeros count towards the unit before it.
        if (byte == 1 && pendingZeros_ >= 2) {
            emit();
            inNal_ = true;
            ++startCodes_;
        } else if (inNal_) {
            // The zeros proved to be data, so they go in ahead of the byte that followed them.
            for (; pendingZeros_ > 0; --pendingZeros_)
                append(0);
            append(byte);
        } else {
            leadingBytes_ += uint64_t(pendingZeros_) + 1;
        }
        pendingZeros_ = 0;
    }
}

void AnnexBSplitter::finish() {
    emit();
    inNal_ = false;
    pendingZeros_ = 0;
}

void removeEmulationPrevention(std::span<const uint8_t> escaped, std::vector<uint8_t>& payload) {
    payload.clear();
    payload.reserve(escaped.size());
    int zeros = 0;
    for (const uint8_t byte : escaped) {
        if (zeros >= 2 && byte == 3) {
            // Counting restarts after a removed byte: 00 00 03 00 00 03 loses both 03s.
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        payload.push_back(byte);
    }
}

bool looksLikeAnnexB(std::span<const uint8_t> bytes) {
    const auto firstNonZero = std::find_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; });
    return firstNonZero != bytes.end() && *firstNonZero == 1 && firstNonZero - bytes.begin() >= 2 &&
           firstNonZero + 1 != bytes.end() && (firstNonZero[1] & 0x80) == 0;
}

} // namespace qv::h264
