// SPDX-License-Identifier: MIT
#include "StreamReader.h"

#include "PictureCounter.h"

namespace qv::h264 {

namespace {

// The bytes of a NAL unit that are read: far more than any parameter set or SEI needs, and than the part
// of a slice header the reader reads.
constexpr size_t kKeptNalBytes = 1 << 20;
// Cutting a slice short is no error in itself, since read asks for a stop bit only after parameter
// sets, delimiters and SEI.
constexpr size_t kKeptSliceBytes = 4096;

} // namespace

// The splitter's callback holds this object's address and the two SPS pointers point into
// spsTable, so a State must not be copied or moved; StreamReader keeps it in place on the heap.
struct StreamReader::State {
    // Members are built in declaration order, so summary has to be declared before pictures, which
    // receives it.
    explicit State(Observer observerGiven)
        : splitter(kKeptNalBytes, kKeptSliceBytes, [this](const SplitNalUnit& nal) { read(nal); }),
          observer(std::move(observerGiven)), pictures(summary) {}

    void read(const SplitNalUnit& nal);
    void readSei(SyntaxReader& reader);

    AnnexBSplitter splitter;
    Observer observer;
    StreamSummary summary;
    PictureCounter pictures;
    std::vector<uint8_t> payload;
    Trace trace;
    std::array<Sps, kMaxSpsCount> spsTable{};
    std::array<Pps, kMaxPpsCount> ppsTable{};
    const Sps* activeSps = nullptr;
    const Sps* lastSps = nullptr;
};

void StreamReader::State::readSei(SyntaxReader& reader) {
    SeiMessages messages;
    // Until an SPS is active the last valid one stands in; with neither, parseSei gets null.
    const Sps* timingSps = activeSps ? activeSps : lastSps;
    parseSei(reader, spsTable, timingSps, messages);
    if (messages.bufferingPeriod) {
        activeSps = timingSps;
        // Only the first buffering period can set the delay: if its SPS has no HRD, a later one
        // that has does not fill it in.
        if (++summary.bufferingPeriods == 1 &&
            (timingSps->vui.nalHrd.present || timingSps->vui.vclHrd.present)) {
            summary.hasInitialCpbRemovalDelay = true;
            summary.initialCpbRemovalDelay = messages.initialCpbRemovalDelay;
        }
    }
    if (messages.pictureTiming)
        ++summary.pictureTimings;
    if (messages.picStruct >= 0) {
        ++summary.picStructs[size_t(messages.picStruct)];
        if (summary.firstPicStruct < 0)
            summary.firstPicStruct = messages.picStruct;
        // Values 3 and 5 start with the top field, 4 and 6 with the bottom one; 5 and 6 repeat the
        // first field at the end.
        if (messages.picStruct == 3 || messages.picStruct == 5)
            ++summary.topFieldFirst;
        else if (messages.picStruct == 4 || messages.picStruct == 6)
            ++summary.bottomFieldFirst;
    }
    summary.recoveryPoints += messages.recoveryPoint ? 1 : 0;
}

void StreamReader::State::read(const SplitNalUnit& nal) {
    ++summary.nalUnits;
    // Bytes 00 00 03 become 00 00 first, because syntax elements are laid out without the inserted
    // 03.
    removeEmulationPrevention(nal.kept, payload);
    BitReader bits(payload);
    trace.clear();
    SyntaxReader reader(bits, observer ? &trace : nullptr);
    const NalHeader header = parseNalHeader(reader);
    if (!reader.failed()) {
        switch (header.type) {
        case kNalSps: {
            Sps sps;
            parseSps(reader, sps);
            // A set that fails leaves the earlier one with its id in force. A valid one overwrites
            // the entry in place, so activeSps may see new contents.
            if (sps.valid) {
                spsTable[size_t(sps.id)] = sps;
                lastSps = &spsTable[size_t(sps.id)];
            }
            break;
        }
        case kNalPps: {
            Pps pps;
            parsePps(reader, spsTable, pps);
            if (pps.valid)
                ppsTable[size_t(pps.id)] = pps;
            break;
        }
        case kNalAccessUnitDelimiter: {
            AccessUnitDelimiter delimiter;
            parseAccessUnitDelimiter(reader, delimiter);
            ++summary.accessUnitDelimiters;
            break;
        }
        case kNalSei:
            readSei(reader);
            break;
        case kNalSliceNonIdr:
        case kNalSliceIdr: {
            summary.videoBytes += nal.size;
            SliceHeader slice;
            parseSliceHeader(reader, header, ppsTable, spsTable, slice);
            // After a failure the ids may be fallback minimums, so the slice must not reach the
            // tables or the picture counter; its bytes are already counted.
            if (!reader.failed()) {
                const Pps& pps = ppsTable[size_t(slice.ppsId)];
                activeSps = &spsTable[size_t(pps.spsId)];
                pictures.addSlice(header, slice, pps, *activeSps);
            }
            break;
        }
        default: // the reader needs nothing from the others
            break;
        }
        // A slice's data follows its header; every other payload the reader parses ends in its stop bit.
        const bool parsed = header.type == kNalSps || header.type == kNalPps ||
                            header.type == kNalAccessUnitDelimiter || header.type == kNalSei;
        if (parsed && !reader.failed() && !bits.atStopBit())
            reader.fail(nal.truncated() ? "the NAL unit is longer than the reader keeps"
                                        : "the NAL unit does not end where its syntax does");
    }
    if (reader.failed()) {
        if (summary.errors++ == 0)
            summary.firstError = "NAL unit " + std::to_string(summary.nalUnits) + " (type " +
                                 std::to_string(header.type) + "): " + reader.status().message;
    }
    // The report points to the shared trace and to the status of a local reader, so an observer
    // has to copy what it wants to keep beyond the call.
    if (observer)
        observer(NalReport{header, nal.size, &trace, &reader.status()});
}

StreamReader::StreamReader(Observer observer) : state_(std::make_unique<State>(std::move(observer))) {}

StreamReader::~StreamReader() = default;

void StreamReader::feed(std::span<const uint8_t> bytes) {
    state_->summary.bytes += bytes.size();
    state_->splitter.feed(bytes);
}

void StreamReader::finish() {
    // The splitter goes first: it may still hand over the last NAL unit, whose slice has to be
    // added before pictures.finish closes the last picture.
    state_->splitter.finish();
    state_->pictures.finish();
    state_->summary.leadingBytes = state_->splitter.leadingBytes();
}

const StreamSummary& StreamReader::summary() const {
    return state_->summary;
}

} // namespace qv::h264
