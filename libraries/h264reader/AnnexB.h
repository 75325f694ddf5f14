/* SPDX-License-Identifier: MIT */
#pragma once
// Annex B byte streams: NAL units behind start codes (00 00 01, or 00 00 00 01), split as the bytes
// arrive in pieces of any size, and their emulation prevention bytes removed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qv::h264 {

// One NAL unit as the splitter hands it on: its first `kept` bytes (escaped, header included) and its
// whole size. Only the first bytes of a long NAL unit are kept, so that memory stays bounded by the
// limit however long the stream's NAL units are; of a slice (whose data follows a short header) fewer
// still, and the rest of it is passed over at the speed of a byte search.
struct SplitNalUnit {
    std::span<const uint8_t> kept;
    uint64_t size = 0;
    bool truncated() const { return kept.size() < size; }
};

class AnnexBSplitter {
public:
    using Handler = std::function<void(const SplitNalUnit&)>;

    AnnexBSplitter(size_t keepLimit, size_t sliceKeepLimit, Handler handler)
        : keepLimit_(keepLimit), sliceKeepLimit_(sliceKeepLimit), handler_(std::move(handler)) {}

    void feed(std::span<const uint8_t> bytes);
    // Hands on the last NAL unit (the trailing zero bytes of the stream belong to none).
    void finish();

    // Bytes before the first start code: none in a proper stream.
    uint64_t leadingBytes() const { return leadingBytes_; }
    uint64_t startCodes() const { return startCodes_; }

private:
    void append(uint8_t byte);
    void emit();
    // Counts the bytes from `at` up to the next 01 (or the end) of a NAL unit that keeps no more bytes;
    // gives where it stopped.
    size_t passOver(std::span<const uint8_t> bytes, size_t at);

    size_t keepLimit_;
    size_t sliceKeepLimit_;
    size_t limit_ = 0; // of the current NAL unit
    Handler handler_;
    std::vector<uint8_t> current_;
    uint64_t currentSize_ = 0;
    bool inNal_ = false;
    int pendingZeros_ = 0; // zero bytes seen and not yet known to be data or a start code
    uint64_t leadingBytes_ = 0;
    uint64_t startCodes_ = 0;
};

// The payload of a NAL unit with every emulation_prevention_three_byte (the 03 of 00 00 03) removed.
void removeEmulationPrevention(std::span<const uint8_t> escaped, std::vector<uint8_t>& payload);

// True when the bytes begin as an Annex B stream of H.264 does: two zero bytes or more, 01, and a NAL unit
// header whose forbidden bit is clear (which tells it from MPEG program and video streams).
bool looksLikeAnnexB(std::span<const uint8_t> bytes);

} // namespace qv::h264
