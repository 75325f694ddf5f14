// SPDX-License-Identifier: MIT
#include "state/StateKeys.h"

#include "state/ChoiceLists.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace qv::state {
namespace {

// Binds each key string of the pages to a byte offset inside AVCEncoderSettings and reads or
// writes the int field found there. A walk over stateKeys() yields the entries, each of which goes
// to readIntField or writeIntField, and shiftedValue converts between the stored number and the
// shown one. The offsets come from offsetof at compile time, so they follow a change of the
// record's layout without edits here. The table is constant and the functions keep no state
// between calls.
#define QV_FIELD(name) offsetof(AVCEncoderSettings, name)

// Index 2 gives the array's offset plus 8 bytes. This holds only for arrays of four-byte ints, and
// the index isn't checked against the array's length.
constexpr std::size_t element(std::size_t arrayOffset, std::size_t index) {
    return arrayOffset + index * sizeof(int32_t);
}

// A lockFlag left at 0 matches no bit of the dialog flags, so such a key can't be greyed out by
// the host.
constexpr StateKey number(const char* key, Tab tab, std::size_t offset, uint32_t lockFlag = 0) {
    return {key, tab, KeyKind::Number, offset, lockFlag};
}
// Keeps the address of the list function and doesn't call it, which lets the table be a
// compile-time constant. Rows that need a lock flag, a fallback or another kind are written out in
// braces instead.
constexpr StateKey choice(const char* key, Tab tab, std::size_t offset, const ChoiceList<int>& (*list)()) {
    return {key, tab, KeyKind::Choice, offset, 0, list};
}

constexpr Tab B = Tab::Basic;
constexpr Tab A = Tab::Advanced;

// Braced rows fill StateKey by position, so a new member in the middle of that struct would shift
// their values. Row order matters too: Interlace stands before Field Order, so a walk reaches the
// picture structure before the key that depends on it. In "B Between" the final -1 shows a stored
// delay of 3 as 2.
constexpr auto kStateKeys = std::to_array<StateKey>({
    number("Horizontal Size", B, QV_FIELD(def_horizontal_size), QV_AVC_DLG_LOCK_SIZE),
    number("Vertical Size", B, QV_FIELD(def_vertical_size), QV_AVC_DLG_LOCK_SIZE),
    {"Frame Rate", B, KeyKind::FrameRate, QV_FIELD(frame_rate), QV_AVC_DLG_LOCK_FRAME_RATE},
    number("Pixel X", B, QV_FIELD(sar_width), QV_AVC_DLG_LOCK_PIXEL_ASPECT),
    number("Pixel Y", B, QV_FIELD(sar_height), QV_AVC_DLG_LOCK_PIXEL_ASPECT),
    choice("Interlace", B, QV_FIELD(interlace_mode), pictureStructureList),
    {"Field Order", B, KeyKind::FieldOrder, QV_FIELD(field_order), 0, fieldOrderList},
    choice("Pulldown", B, QV_FIELD(video_pulldown_flag), pulldownList),
    // A chroma code or text outside the list stands for 4:2:0.
    {"Chroma Format", B, KeyKind::Choice, QV_FIELD(chroma_format), 0, chromaFormatList, true, 2},
    choice("Bit-depth Luma", B, QV_FIELD(bit_depth_luma), bitDepthList),
    choice("Bit-depth Chroma", B, QV_FIELD(bit_depth_chroma), bitDepthList),
    choice("Bitrate Mode", B, QV_FIELD(bit_rate_mode), bitrateModeList),
    number("Target Bitrate", B, QV_FIELD(bit_rate)),
    number("Max Bitrate", B, QV_FIELD(max_bit_rate)),
    number("Bitrate Buffer", B, QV_FIELD(bit_rate_buffer_size)),
    number("Units", B, QV_FIELD(vbv_buffer_units)),
    number("VBV Initial", B, QV_FIELD(vbv_buffer_fullness)),
    number("VBV Target", B, QV_FIELD(vbv_buffer_fullness_trg)),
    number("I Size", B, element(QV_FIELD(max_frame_size), 0)),
    number("P Size", B, element(QV_FIELD(max_frame_size), 1)),
    number("B Size", B, element(QV_FIELD(max_frame_size), 2)),
    number("Br Size", B, element(QV_FIELD(max_frame_size), 3)),
    number("I Quantizer", B, QV_FIELD(quant_pI)),
    number("P Quantizer", B, QV_FIELD(quant_pP)),
    number("B Quantizer", B, QV_FIELD(quant_pB)),
    number("Max Quantizer", B, QV_FIELD(max_quant)),
    number("Min Quantizer", B, QV_FIELD(min_quant)),
    number("HRD", B, QV_FIELD(hrd_maintain)),

    {"Profile", A, KeyKind::ProfileName, QV_FIELD(profile_id), QV_AVC_DLG_LOCK_PROFILE},
    {"Level", A, KeyKind::LevelName, QV_FIELD(level_id), QV_AVC_DLG_LOCK_LEVEL},
    number("Scene Detection", A, QV_FIELD(vcsd_mode)),
    number("Interval I", A, QV_FIELD(idr_interval)),
    number("Force I", A, QV_FIELD(min_idr_interval)),
    number("IDR Marker", A, QV_FIELD(idr_frequency)),
    number("Fixed I", A, QV_FIELD(fixed_i_position)),
    number("Adaptive B", A, QV_FIELD(adaptive_b_frames)),
    number("Piramyd B", A, QV_FIELD(b_slice_pyramid)),
    // The record counts the reordering delay, the page the B-frames between two P-frames.
    {"B Between", A, KeyKind::Number, QV_FIELD(reordering_delay), 0, nullptr, false, 0, -1},
    number("Reference B", A, QV_FIELD(b_slice_reference)),
    choice("Macroblock Search", A, QV_FIELD(inter_search_shape), macroblockSearchList),
    choice("Subpixel Search", A, QV_FIELD(me_subpel_mode), subpixelSearchList),
    number("Num Reference", A, QV_FIELD(num_reference_frames)),
    number("Motion Search", A, QV_FIELD(search_range)),
    number("Weighted P", A, QV_FIELD(me_weighted_p_mode)),
    number("Fast Reference", A, QV_FIELD(fast_multi_ref_me)),
    number("Fast Subblock", A, QV_FIELD(fast_sub_block_me)),
    number("Fast Intra", A, QV_FIELD(enable_fast_intra_decisions)),
    number("Fast Inter", A, QV_FIELD(enable_fast_inter_decisions)),
    number("Simple RD", A, QV_FIELD(fast_rd_optimization)),
    number("Hadamard", A, QV_FIELD(use_hadamard_transform)),
    number("Brightness", A, element(QV_FIELD(adaptive_quant_strength), 0)),
    number("Contrast", A, element(QV_FIELD(adaptive_quant_strength), 1)),
    number("Complexity", A, element(QV_FIELD(adaptive_quant_strength), 2)),
    number("Deblocking", A, QV_FIELD(use_deblocking_filter)),
    choice("Entropy", A, QV_FIELD(entropy_coding_mode), entropyCodingList),
    number("Slices", A, QV_FIELD(slice_arg)),
    number("Threads", A, QV_FIELD(num_threads)),
});

#undef QV_FIELD

} // namespace

// The span views a static array, so it stays valid for the whole run and callers needn't copy it.
std::span<const StateKey> stateKeys() {
    return kStateKeys;
}

// The record is packed to four bytes, so the fields are copied rather than addressed through casts.
int32_t readIntField(const AVCEncoderSettings& record, const StateKey& key) {
    int32_t value = 0;
    // fieldOffset counts bytes, hence the byte pointer. Four bytes are copied whatever the key's
    // kind, so the FrameRate key, whose field is a double, must not be read this way.
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + key.fieldOffset, sizeof value);
    return value;
}

// Stores the value as given: locks, ranges and shownOffset are the caller's to apply beforehand.
// Used with the FrameRate key it would overwrite half of the double.
void writeIntField(AVCEncoderSettings& record, const StateKey& key, int32_t value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + key.fieldOffset, &value, sizeof value);
}

int32_t shiftedValue(int32_t value, int offset) {
    using Limits = std::numeric_limits<int32_t>;
    // The sum is formed in 64 bits because -2147483648 with offset -1 would overflow an int32_t;
    // here it stays at -2147483648. A value stopped at an end doesn't survive the way back: adding
    // 1 again gives -2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + offset, Limits::min(), Limits::max()));
}

} // namespace qv::state
