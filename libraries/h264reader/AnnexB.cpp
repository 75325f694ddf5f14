#include "AnnexB.h"

#include <algorithm>

namespace qv::h264 {

void AnnexBSplitter::append(uint8_t byte) {
    if (current_.size() < keepLimit_)
        current_.push_back(byte);
    ++currentSize_;
}

void AnnexBSplitter::emit() {
    if (inNal_ && currentSize_ > 0)
        handler_(SplitNalUnit{current_, currentSize_});
    current_.clear();
    currentSize_ = 0;
}

void AnnexBSplitter::feed(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) {
        if (byte == 0) {
            ++pendingZeros_;
            continue;
        }
        if (byte == 1 && pendingZeros_ >= 2) {
            emit();
            inNal_ = true;
            ++startCodes_;
        } else if (inNal_) {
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
