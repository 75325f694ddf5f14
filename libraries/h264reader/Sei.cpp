// SPDX-License-Identifier: MIT
// sei_rbsp(): buffering period, picture timing and recovery point messages; the others are skipped by
// their size.

#include "Parsers.h"
#include "SyntaxElements.h"

namespace qv::h264 {

namespace e = elements;

namespace {

// Walks the SEI messages of one NAL unit: each gives its type and size, its payload is parsed by a
// reader confined to those bytes, and the outer reader then skips the declared size. Message order
// matters, because a buffering period sets the active SPS that a later picture timing message
// needs to know its field widths. That pointer belongs to the caller, so it can carry over to the
// next call. A failure inside a payload is copied to the outer reader and ends the walk.
enum PayloadType { kBufferingPeriod = 0, kPictureTiming = 1, kRecoveryPoint = 6 };

// Table D-1: the clock timestamps of each pic_struct.
constexpr int kClockTimestamps[] = {1, 1, 1, 2, 2, 3, 3, 2, 3};

// ff_byte... last_payload_type_byte (or _size_): a payload type or size.
uint32_t readSeiNumber(SyntaxReader& reader, const Element& last) {
    // Each leading ff byte adds 255 and the first other byte ends the number: ff 2d is 255 + 45 =
    // 300. A multiple of 255 therefore needs a closing 00 byte.
    uint32_t value = 0;
    while (!reader.failed() && reader.bits().bitsLeft() >= 8 && reader.bits().peek(8) == 0xff)
        value += reader.fixed(8, e::ff_byte);
    return value + reader.fixed(8, last);
}

// The delays have no fixed width; it comes from the HRD parameters in the SPS, so the wrong SPS
// would shift everything after them. Only schedule 0 of the HRD marked `first` is kept.
void readHrdDelays(SyntaxReader& reader, const Hrd& hrd, SeiMessages& messages, bool first) {
    for (int i = 0; i < hrd.cpbCount && !reader.failed(); ++i) {
        const uint32_t delay =
            reader.fixed(hrd.initialCpbRemovalDelayLength, e::initial_cpb_removal_delay, i);
        reader.fixed(hrd.initialCpbRemovalDelayLength, e::initial_cpb_removal_delay_offset, i);
        if (first && i == 0)
            messages.initialCpbRemovalDelay = delay;
    }
}

void readBufferingPeriod(SyntaxReader& reader, const std::array<Sps, kMaxSpsCount>& spsTable,
                         const Sps*& activeSps, SeiMessages& messages) {
    const int id = int(reader.unsignedGolomb(e::seq_parameter_set_id));
    // The id indexes the table next, so a failed read has to stop here.
    if (reader.failed())
        return;
    const Sps& sps = spsTable[size_t(id)];
    if (!sps.valid) {
        reader.fail("the buffering period refers to sequence parameter set " + std::to_string(id) +
                    ", which the stream has not given");
        return;
    }
    // This points into the caller's table rather than at a copy: the table must outlive the
    // pointer, and an SPS parsed into the same entry later shows through it.
    activeSps = &sps;
    messages.bufferingPeriod = true;
    messages.bufferingPeriodSpsId = id;
    if (sps.vui.nalHrd.present)
        readHrdDelays(reader, sps.vui.nalHrd, messages, true);
    // The VCL delays are read either way to keep the position right, but stored only when there is
    // no NAL HRD to supply the value.
    if (sps.vui.vclHrd.present)
        readHrdDelays(reader, sps.vui.vclHrd, messages, !sps.vui.nalHrd.present);
}

void readClockTimestamp(SyntaxReader& reader, const Hrd& hrd) {
    reader.fixed(2, e::ct_type);
    reader.flag(e::nuit_field_based_flag);
    reader.fixed(5, e::counting_type);
    const bool full = reader.flag(e::full_timestamp_flag);
    reader.flag(e::discontinuity_flag);
    reader.flag(e::cnt_dropped_flag);
    reader.fixed(8, e::n_frames);
    // A full timestamp carries all three values without flags. Otherwise each flag guards the next
    // larger unit, so hours can appear only with minutes, and minutes only with seconds.
    if (full) {
        reader.fixed(6, e::seconds_value);
        reader.fixed(6, e::minutes_value);
        reader.fixed(5, e::hours_value);
    } else if (reader.flag(e::seconds_flag)) {
        reader.fixed(6, e::seconds_value);
        if (reader.flag(e::minutes_flag)) {
            reader.fixed(6, e::minutes_value);
            if (reader.flag(e::hours_flag))
                reader.fixed(5, e::hours_value);
        }
    }
    if (hrd.timeOffsetLength > 0)
        reader.signedFixed(hrd.timeOffsetLength, e::time_offset);
}

void readPictureTiming(SyntaxReader& reader, const Sps* sps, SeiMessages& messages) {
    if (!sps) {
        reader.fail("a picture timing message comes before any sequence parameter set it could belong to");
        return;
    }
    messages.pictureTiming = true;
    const Vui& vui = sps->vui;
    // The two HRDs share one set of delays in this message, so a single one supplies the widths,
    // NAL first. If neither is present the delays are left out.
    const Hrd& hrd = vui.nalHrd.present ? vui.nalHrd : vui.vclHrd;
    if (hrd.present) {
        reader.fixed(hrd.cpbRemovalDelayLength, e::cpb_removal_delay);
        reader.fixed(hrd.dpbOutputDelayLength, e::dpb_output_delay);
    }
    if (!vui.picStructPresent)
        return;
    const int picStruct = int(reader.fixed(4, e::pic_struct));
    if (reader.failed())
        return;
    messages.picStruct = picStruct;
    // Each possible timestamp has its own flag: pic_struct 3 brings two flags, and a timestamp
    // follows only those that are set.
    for (int i = 0; i < kClockTimestamps[picStruct] && !reader.failed(); ++i)
        if (reader.flag(e::clock_timestamp_flag, i))
            readClockTimestamp(reader, hrd);
}

void readRecoveryPoint(SyntaxReader& reader, SeiMessages& messages) {
    messages.recoveryPoint = true;
    messages.recoveryFrameCnt = int(reader.unsignedGolomb(e::recovery_frame_cnt));
    reader.flag(e::exact_match_flag);
    reader.flag(e::broken_link_flag);
    reader.fixed(2, e::changing_slice_group_idc);
}

} // namespace

void parseSei(SyntaxReader& reader, const std::array<Sps, kMaxSpsCount>& spsTable, const Sps*& activeSps,
              SeiMessages& messages) {
    // The body runs before the first test for more data, so a NAL unit without a single message is
    // an error.
    do {
        const uint32_t payloadType = readSeiNumber(reader, e::last_payload_type_byte);
        const uint32_t payloadSize = readSeiNumber(reader, e::last_payload_size_byte);
        if (reader.failed())
            return;
        const std::span<const uint8_t> rest = reader.bits().remainingBytes();
        // Taking the first payloadSize bytes of a span is only defined when it has that many, so
        // the size is checked before the cut.
        if (payloadSize > rest.size()) {
            reader.fail("an SEI message of " + std::to_string(payloadSize) + " bytes is longer than the " +
                        std::to_string(rest.size()) + " bytes left in its NAL unit");
            return;
        }
        // Each payload is read within its own bytes, so that none reads into the next.
        BitReader payloadBits(rest.first(payloadSize));
        SyntaxReader payload(payloadBits, reader.trace());
        if (payloadType == kBufferingPeriod)
            readBufferingPeriod(payload, spsTable, activeSps, messages);
        else if (payloadType == kPictureTiming)
            readPictureTiming(payload, activeSps, messages);
        else if (payloadType == kRecoveryPoint)
            readRecoveryPoint(payload, messages);
        // The payload reader keeps its own status; without this copy the outer reader would go on
        // as if the message had been read.
        if (payload.failed()) {
            reader.fail(payload.status().message);
            return;
        }
        // The outer reader still stands at the payload's start, as the payload was read through a
        // separate BitReader. Skipping the declared size passes over unknown types and any bytes a
        // known message left unread.
        reader.bits().skipBytes(payloadSize);
    } while (reader.bits().moreRbspData());
}

} // namespace qv::h264
