// SPDX-License-Identifier: MIT
#include "settings/StreamPicture.h"

#include "settings/FrameTiming.h"
#include "settings/RecordCodes.h"
#include "settings/SettingsKeys.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>

namespace qv::settings {

namespace {

using namespace codes;

// Carries one takePicture call: write() changes the record and notes the field's offset, and
// finish() turns the offsets into keys. The record and the result are held by reference and must
// outlive the writer.
class PictureWriter {
public:
    PictureWriter(uint32_t lockFlags, AVCEncoderSettings& record, TakenPicture& taken)
        : lockFlags_(lockFlags), record_(record), taken_(taken) {}

    // Writes `value` into the field at `offset` unless `lockFlag` is set; a locked field that would
    // change is remembered by its flag.
    template <typename T>
    void write(T AVCEncoderSettings::*field, T value, uint32_t lockFlag = 0) {
        // The default flag 0 never matches, so a field written without a flag can't be locked.
        if ((lockFlags_ & lockFlag) != 0) {
            if (record_.*field != value)
                taken_.keptLocks |= lockFlag;
            return;
        }
        record_.*field = value;
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(record_.*field)) -
                                                     reinterpret_cast<const char*>(&record_));
        // Noted even when the value was already the same. A field written twice is noted twice,
        // which finish() tolerates.
        offsets_.push_back(offset);
    }

    // The keys of the fields written, in the key table's order.
    void finish() {
        // Walking the table rather than the offsets gives its order and names each key once; a
        // field with no row is not reported.
        for (const auto& key : settingsKeys())
            if (std::find(offsets_.begin(), offsets_.end(), key.offset) != offsets_.end())
                taken_.written.push_back(key.key);
    }

private:
    uint32_t lockFlags_;
    AVCEncoderSettings& record_;
    TakenPicture& taken_;
    std::vector<std::size_t> offsets_;
};

// The pulldown a stream says it has; the record's own when the stream does not say.
int32_t takenPulldown(const MpegInStreamInfo& info, const AVCEncoderSettings& record) {
    if (info.pulldown == MPEGIN_PULLDOWN_3_2)
        return kPulldown32;
    return info.pulldown == MPEGIN_PULLDOWN_NONE ? kPulldownOff : record.video_pulldown_flag;
}

// Both parts must be positive, which also rules out dividing by zero in takePicture.
bool knownRate(const MpegInStreamInfo& info) {
    return info.frame_rate_num > 0 && info.frame_rate_den > 0;
}

// 64-bit parts make the cross products in hasUnusualFrameRate 64 bits wide.
struct Fraction {
    int64_t num;
    int64_t den;
};

constexpr Fraction kStandardRates[] = {{24000, 1001}, {24, 1}, {25, 1},       {30000, 1001},
                                       {30, 1},       {50, 1}, {60000, 1001}, {60, 1}};

} // namespace

// Copies what the stream states into the record and leaves the rest as it was. Locked fields keep
// their value, and the result tells which keys were written and which locks held back a change.
TakenPicture takePicture(const MpegInStreamInfo& info, uint32_t lockFlags, AVCEncoderSettings& record) {
    TakenPicture taken;
    PictureWriter writer(lockFlags, record, taken);
    using R = AVCEncoderSettings;

    // Width and height go together; one without the other would mix two pictures' sizes.
    if (info.width > 0 && info.height > 0) {
        writer.write(&R::def_horizontal_size, info.width, QV_AVC_DLG_LOCK_SIZE);
        writer.write(&R::def_vertical_size, info.height, QV_AVC_DLG_LOCK_SIZE);
    }
    if (knownRate(info)) {
        writer.write(&R::frame_rate, static_cast<double>(info.frame_rate_num) / info.frame_rate_den,
                     QV_AVC_DLG_LOCK_FRAME_RATE);
        // Uses the pulldown the record will have after this call, though that field is written
        // further down. Without a timing for the rate, the timing fields stay untouched.
        if (const auto timing =
                timingForShownRate({info.frame_rate_num, info.frame_rate_den}, takenPulldown(info, record)))
            for (const TimingField& field : timingFields())
                writer.write(field.field, (*timing).*field.value, QV_AVC_DLG_LOCK_FRAME_RATE);
    }
    if (info.sar_width > 0 && info.sar_height > 0) {
        writer.write(&R::sar_width, info.sar_width, QV_AVC_DLG_LOCK_PIXEL_ASPECT);
        writer.write(&R::sar_height, info.sar_height, QV_AVC_DLG_LOCK_PIXEL_ASPECT);
    }
    if (info.scan == MPEGIN_SCAN_PROGRESSIVE) {
        writer.write(&R::interlace_mode, kProgressive);
    } else if (info.scan == MPEGIN_SCAN_INTERLACED) {
        // An interlaced stream doesn't say how to code it, so a record already set to kInterlaced
        // or kMbaff keeps its choice; another mode becomes kInterlaced.
        const bool codesFields = record.interlace_mode == kInterlaced || record.interlace_mode == kMbaff;
        writer.write(&R::interlace_mode, codesFields ? record.interlace_mode : kInterlaced);
        // An unknown order leaves the record's own; otherwise 0 means top field first and 1 bottom
        // first.
        if (info.field_order == MPEGIN_FIELDS_TOP_FIRST || info.field_order == MPEGIN_FIELDS_BOTTOM_FIRST)
            writer.write(&R::field_order, info.field_order == MPEGIN_FIELDS_TOP_FIRST ? 0 : 1);
    }
    if (info.pulldown == MPEGIN_PULLDOWN_NONE || info.pulldown == MPEGIN_PULLDOWN_3_2)
        writer.write(&R::video_pulldown_flag, takenPulldown(info, record));
    if (info.chroma_format >= MPEGIN_CHROMA_400 && info.chroma_format <= MPEGIN_CHROMA_444)
        writer.write(&R::chroma_format, info.chroma_format);
    if (info.bit_depth_luma > 0)
        writer.write(&R::bit_depth_luma, info.bit_depth_luma);
    if (info.bit_depth_chroma > 0)
        writer.write(&R::bit_depth_chroma, info.bit_depth_chroma);
    // Must follow the last write, as later fields would be missing from taken.written.
    writer.finish();
    return taken;
}

// An unknown rate is not reported as unusual.
bool hasUnusualFrameRate(const MpegInStreamInfo& info) {
    if (!knownRate(info))
        return false;
    // Cross-multiplying compares exactly, without rounding or reducing: 60000/2002 equals
    // 30000/1001, as both products are 60060000, while 2997/100 gives 2999997 against 3000000 and
    // counts as unusual.
    return std::none_of(std::begin(kStandardRates), std::end(kStandardRates), [&](const Fraction& rate) {
        return info.frame_rate_num * rate.den == info.frame_rate_den * rate.num;
    });
}

} // namespace qv::settings
