// SPDX-License-Identifier: MIT
#include "settings/SettingsKeys.h"

#include "settings/AsciiCase.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace qv::settings {

namespace {

// Yields the extent of an array field and 1 for a plain one, so a row's count follows the field's
// declaration and can't drift from it. QV_KEY passes decltype(AVCEncoderSettings::field), which
// names the member without needing a record. A row with a count above 1 is read and saved as a
// list by exchangeSettings, and the others as single values.
template <typename Field>
constexpr int elementCount() {
    // The test is made at compile time, so each instantiation keeps just one of the two returns.
    if constexpr (std::is_array_v<Field>)
        return int(std::extent_v<Field>);
    else
        return 1;
}

// The offset and element count of each row come from the record's own layout, which the public header
// pins to the documented offsets.
#define QV_KEY(key, type, field, label, unit, range, meaning)                                                \
    SettingsKey {                                                                                            \
        key, type, offsetof(AVCEncoderSettings, field), elementCount<decltype(AVCEncoderSettings::field)>(), \
            label, unit, range, meaning                                                                      \
    }

// What the record says of the keys that travel between record and file but that no dialog control shows.
constexpr std::string_view kStoredOnly = "kept for the encoder library; the dialog does not show it";

// A row's position here is its number everywhere: the hash slots, alignedSettingsKeys and the
// per-row arrays of SettingsSchema all index by it. Inserting or moving a row is therefore fine,
// since those tables are rebuilt from this one, but kSettingsKeyCount must follow any change in
// the number of rows. The type text must be a name that findConfigValueType knows, because a load
// skips a row whose type isn't found. In the scaling list rows the "[16]" is part of the key's
// text; the count still comes from the field.
constexpr SettingsKey kKeys[] = {
    QV_KEY("profile_id", "int", profile_id, "Profile", "", "",
           "the H.264 profile: the coding tools a player must support"),
    QV_KEY("level_id", "int", level_id, "Level", "", "",
           "the H.264 level times ten: the picture size, rate and buffer a player must handle"),
    QV_KEY("idr_interval", "int", idr_interval, "Interval I", "frames", "", "the I-frame interval"),
    QV_KEY("reordering_delay", "int", reordering_delay, "B Between", "", "",
           "the number of B-frames between reference frames plus one (the dialog shows it minus one)"),
    QV_KEY("use_b_slices", "int", use_b_slices, "", "", "0 or 1",
           "B slices on or off; kept for the encoder library, not shown by the dialog"),
    QV_KEY("interlace_mode", "int", interlace_mode, "Interlace", "", "", "the picture structure"),
    QV_KEY("def_horizontal_size", "int", def_horizontal_size, "Horizontal Size", "pixels", "",
           "the picture width"),
    QV_KEY("def_vertical_size", "int", def_vertical_size, "Vertical Size", "pixels", "",
           "the picture height"),
    QV_KEY("frame_rate", "dbl", frame_rate, "Frame Rate", "frames per second", "",
           "the frame rate; a load snaps one near 23.976, 29.97 or 59.94 to 24, 30 or 60 divided by 1.001"),
    QV_KEY("num_reference_frames", "int", num_reference_frames, "Num Reference", "frames", "",
           "the number of reference frames"),
    QV_KEY("search_range", "int", search_range, "Motion Search", "pixels", "", "the motion search range"),
    QV_KEY("rd_optimization", "int", rd_optimization, "", "", "", kStoredOnly),
    QV_KEY("max_l0_active", "int", max_l0_active, "", "", "", kStoredOnly),
    QV_KEY("max_l1_active", "int", max_l1_active, "", "", "", kStoredOnly),
    QV_KEY("quant_pI", "int", quant_pI, "I Quantizer", "", "", "the quantizer of I pictures"),
    QV_KEY("quant_pP", "int", quant_pP, "P Quantizer", "", "", "the quantizer of P pictures"),
    QV_KEY("quant_pB", "int", quant_pB, "B Quantizer", "", "", "the quantizer of B pictures"),
    QV_KEY("bit_rate_mode", "int", bit_rate_mode, "Bitrate Mode", "", "", "the rate control"),
    QV_KEY("bit_rate_buffer_size", "int", bit_rate_buffer_size, "Bitrate Buffer", "as vbv_buffer_units says",
           "", "the rate buffer size"),
    QV_KEY("bit_rate", "int", bit_rate, "Target Bitrate", "bits per second", "", "the target bit rate"),
    QV_KEY("max_bit_rate", "int", max_bit_rate, "Max Bitrate", "bits per second", "", "the maximum bit rate"),
    QV_KEY("inter_search_shape", "int", inter_search_shape, "Macroblock Search", "", "",
           "the smallest motion search block"),
    QV_KEY("entropy_coding_mode", "int", entropy_coding_mode, "Entropy", "", "", "the entropy coding"),
    QV_KEY("use_hadamard_transform", "int", use_hadamard_transform, "Hadamard", "", "0 or 1",
           "the Hadamard transform on or off"),
    QV_KEY("sar_width", "int", sar_width, "Pixel X", "", "", "the sample aspect ratio, horizontal"),
    QV_KEY("sar_height", "int", sar_height, "Pixel Y", "", "", "the sample aspect ratio, vertical"),
    QV_KEY("video_format", "int", video_format, "", "", "", kStoredOnly),
    QV_KEY("video_full_range", "int", video_full_range, "", "", "", kStoredOnly),
    QV_KEY("num_units_in_tick", "int", num_units_in_tick, "", "", "", kStoredOnly),
    QV_KEY("time_scale", "int", time_scale, "", "", "", kStoredOnly),
    QV_KEY("vbv_buffer_fullness", "int", vbv_buffer_fullness, "VBV Initial", "as vbv_buffer_units says", "",
           "the initial buffer fullness"),
    QV_KEY("vbv_buffer_fullness_trg", "int", vbv_buffer_fullness_trg, "VBV Target",
           "as vbv_buffer_units says", "", "the target buffer fullness"),
    QV_KEY("vbv_buffer_units", "int", vbv_buffer_units, "Units", "", "",
           "the units of the buffer size and of the two buffer levels"),
    QV_KEY("cpb_removal_delay", "int", cpb_removal_delay, "", "", "", kStoredOnly),
    QV_KEY("bit_rate_scale", "int", bit_rate_scale, "", "", "", kStoredOnly),
    QV_KEY("cpb_size_scale", "int", cpb_size_scale, "", "", "", kStoredOnly),
    QV_KEY("max_frame_size", "int", max_frame_size, "I Size, P Size, B Size, Br Size", "bits", "",
           "the frame size limits: [0] I, [1] P, [2] B, [3] reference B"),
    QV_KEY("hrd_maintain", "int", hrd_maintain, "HRD", "", "0 or 1",
           "keeping the hypothetical reference decoder's model on or off"),
    QV_KEY("use_deblocking_filter", "int", use_deblocking_filter, "Deblocking", "", "0 or 1",
           "the deblocking filter on or off"),
    QV_KEY("deblocking_alphaC0_offset", "int", deblocking_alphaC0_offset, "", "", "", kStoredOnly),
    QV_KEY("deblocking_beta_offset", "int", deblocking_beta_offset, "", "", "", kStoredOnly),
    QV_KEY("adaptive_deblocking", "int", adaptive_deblocking, "", "", "", kStoredOnly),
    QV_KEY("video_type", "int", video_type, "Video Type", "", "", "the preset id"),
    QV_KEY("video_pulldown_flag", "int", video_pulldown_flag, "Pulldown", "", "", "the pulldown"),
    QV_KEY("stream_type", "int", stream_type, "", "", "", kStoredOnly),
    QV_KEY("frame_mbs_mode", "int", frame_mbs_mode, "", "", "", kStoredOnly),
    QV_KEY("bit_depth_luma", "int", bit_depth_luma, "Bit-depth Luma", "bits", "8 or 10",
           "the bit depth of luma samples (shown by the dialog, not written by it)"),
    QV_KEY("bit_depth_chroma", "int", bit_depth_chroma, "Bit-depth Chroma", "bits", "8 or 10",
           "the bit depth of chroma samples (shown by the dialog, not written by it)"),
    QV_KEY("chroma_format", "int", chroma_format, "Chroma Format", "", "", "the chroma format"),
    QV_KEY("vui_presentation", "int", vui_presentation, "", "", "", kStoredOnly),
    QV_KEY("write_au_delimiters", "int", write_au_delimiters, "", "", "", kStoredOnly),
    QV_KEY("write_seq_end_code", "int", write_seq_end_code, "", "", "", kStoredOnly),
    QV_KEY("write_timestamps", "int", write_timestamps, "", "", "", kStoredOnly),
    QV_KEY("timestamp_offset", "int", timestamp_offset, "", "", "", kStoredOnly),
    QV_KEY("drop_frame_timecode", "int", drop_frame_timecode, "", "", "", kStoredOnly),
    QV_KEY("write_single_sei_per_nalu", "int", write_single_sei_per_nalu, "", "", "", kStoredOnly),
    QV_KEY("write_seq_par_set", "int", write_seq_par_set, "", "", "", kStoredOnly),
    QV_KEY("write_pic_par_set", "int", write_pic_par_set, "", "", "", kStoredOnly),
    QV_KEY("log2_max_poc", "int", log2_max_poc, "", "", "", kStoredOnly),
    QV_KEY("log2_max_frame_num", "int", log2_max_frame_num, "", "", "", kStoredOnly),
    QV_KEY("pic_order_cnt_type", "int", pic_order_cnt_type, "", "", "", kStoredOnly),
    QV_KEY("pic_order_present_flag", "int", pic_order_present_flag, "", "", "", kStoredOnly),
    QV_KEY("fixed_frame_rate", "int", fixed_frame_rate, "", "", "", kStoredOnly),
    QV_KEY("frame_based_timing", "int", frame_based_timing, "", "", "", kStoredOnly),
    QV_KEY("vcsd_mode", "int", vcsd_mode, "Scene Detection", "", "0 or 1",
           "scene change detection on or off"),
    QV_KEY("vcsd_sensibility", "int", vcsd_sensibility, "", "", "", kStoredOnly),
    QV_KEY("slice_mode", "int", slice_mode, "", "", "0 or 1",
           "1 when slice_arg is above 1, else 0 (set by the dialog with the slice count)"),
    QV_KEY("slice_arg", "int", slice_arg, "Slices", "", "", "the number of slices"),
    QV_KEY("b_slice_reference", "int", b_slice_reference, "Reference B", "", "0 or 1",
           "B-frames used as references on or off"),
    QV_KEY("b_slice_pyramid", "int", b_slice_pyramid, "Piramyd B", "", "0 or 1", "the B pyramid on or off"),
    QV_KEY("cb_offset", "int", cb_offset, "", "", "", kStoredOnly),
    QV_KEY("cr_offset", "int", cr_offset, "", "", "", kStoredOnly),
    QV_KEY("me_subpel_mode", "int", me_subpel_mode, "Subpixel Search", "", "", "the sub-pixel motion search"),
    QV_KEY("me_weighted_p_mode", "int", me_weighted_p_mode, "Weighted P", "", "0 or 1",
           "weighted prediction of P pictures on or off"),
    QV_KEY("me_weighted_b_mode", "int", me_weighted_b_mode, "", "", "", kStoredOnly),
    QV_KEY("enable_fast_intra_decisions", "int", enable_fast_intra_decisions, "Fast Intra", "", "0 or 1",
           "fast intra decisions on or off"),
    QV_KEY("enable_fast_inter_decisions", "int", enable_fast_inter_decisions, "Fast Inter", "", "0 or 1",
           "fast inter decisions on or off"),
    QV_KEY("pic_ar_x", "int", pic_ar_x, "", "", "", kStoredOnly),
    QV_KEY("pic_ar_y", "int", pic_ar_y, "", "", "", kStoredOnly),
    QV_KEY("calc_quality", "int", calc_quality, "", "", "", kStoredOnly),
    QV_KEY("cpu_opt", "int", cpu_opt, "", "", "", kStoredOnly),
    QV_KEY("num_threads", "int", num_threads, "Threads", "", "", "the number of threads"),
    QV_KEY("live_mode", "int", live_mode, "", "", "", kStoredOnly),
    QV_KEY("buffering", "int", buffering, "", "", "", kStoredOnly),
    QV_KEY("min_quant", "int", min_quant, "Min Quantizer", "", "", "the minimum quantizer"),
    QV_KEY("max_quant", "int", max_quant, "Max Quantizer", "", "", "the maximum quantizer"),
    QV_KEY("max_slice_size", "int", max_slice_size, "", "", "", kStoredOnly),
    QV_KEY("encoding_buffering", "int", encoding_buffering, "", "", "", kStoredOnly),
    QV_KEY("low_delay", "int", low_delay, "", "", "", kStoredOnly),
    QV_KEY("air_mode", "int", air_mode, "", "", "", kStoredOnly),
    QV_KEY("detach_thread", "int", detach_thread, "", "", "", kStoredOnly),
    QV_KEY("constrained_intra_pred", "int", constrained_intra_pred, "", "", "", kStoredOnly),
    QV_KEY("min_idr_interval", "int", min_idr_interval, "Force I", "frames", "",
           "the forced I-frame interval"),
    QV_KEY("adaptive_b_frames", "int", adaptive_b_frames, "Adaptive B", "", "0 or 1",
           "adaptive B-frames on or off"),
    QV_KEY("idr_frequency", "int", idr_frequency, "IDR Marker", "", "", "the IDR marker frequency"),
    QV_KEY("field_order", "int", field_order, "Field Order", "", "", "the field order"),
    QV_KEY("fixed_i_position", "int", fixed_i_position, "", "", "", kStoredOnly),
    QV_KEY("isolated_gops", "int", isolated_gops, "", "", "", kStoredOnly),
    QV_KEY("fast_multi_ref_me", "int", fast_multi_ref_me, "Fast Reference", "", "0 or 1",
           "fast multi-reference motion search on or off"),
    QV_KEY("fast_sub_block_me", "int", fast_sub_block_me, "Fast Subblock", "", "0 or 1",
           "fast sub-block motion search on or off"),
    QV_KEY("allow_out_of_pic_mvs", "int", allow_out_of_pic_mvs, "", "", "", kStoredOnly),
    QV_KEY("constrained_ref_list", "int", constrained_ref_list, "", "", "", kStoredOnly),
    QV_KEY("enable_intra_big", "int", enable_intra_big, "", "", "", kStoredOnly),
    QV_KEY("enable_intra_8x8", "int", enable_intra_8x8, "", "", "", kStoredOnly),
    QV_KEY("enable_intra_4x4", "int", enable_intra_4x4, "", "", "", kStoredOnly),
    QV_KEY("enable_intra_pcm", "int", enable_intra_pcm, "", "", "", kStoredOnly),
    QV_KEY("enable_inter_big", "int", enable_inter_big, "", "", "", kStoredOnly),
    QV_KEY("enable_inter_8x8", "int", enable_inter_8x8, "", "", "", kStoredOnly),
    QV_KEY("enable_inter_4x4", "int", enable_inter_4x4, "", "", "", kStoredOnly),
    QV_KEY("enable_inter_pcm", "int", enable_inter_pcm, "", "", "", kStoredOnly),
    QV_KEY("fast_rd_optimization", "int", fast_rd_optimization, "Simple RD", "", "0 or 1",
           "the simple rate-distortion optimization on or off"),
    QV_KEY("quant_mode", "int", quant_mode, "", "", "", kStoredOnly),
    QV_KEY("grain_mode", "int", grain_mode, "", "", "", kStoredOnly),
    QV_KEY("grain_opt_strength", "int", grain_opt_strength, "", "", "", kStoredOnly),
    QV_KEY("adaptive_quant_strength", "int", adaptive_quant_strength, "Brightness, Contrast, Complexity", "",
           "",
           "the adaptive quantization strengths: [0] brightness, [1] contrast, [2] complexity; [3] to [7] "
           "kept for the encoder library, not shown by the dialog"),
    QV_KEY("denoise_strength_y", "int", denoise_strength_y, "", "", "", kStoredOnly),
    QV_KEY("denoise_strength_c", "int", denoise_strength_c, "", "", "", kStoredOnly),
    QV_KEY("black_norm_level", "int", black_norm_level, "", "", "", kStoredOnly),
    QV_KEY("aux_format_idc", "int", aux_format_idc, "", "", "", kStoredOnly),
    QV_KEY("bit_depth_aux", "int", bit_depth_aux, "", "", "", kStoredOnly),
    QV_KEY("alpha_incr_flag", "int", alpha_incr_flag, "", "", "", kStoredOnly),
    QV_KEY("alpha_opaque_value", "int", alpha_opaque_value, "", "", "", kStoredOnly),
    QV_KEY("alpha_transparent_value", "int", alpha_transparent_value, "", "", "", kStoredOnly),
    QV_KEY("seq_scaling_matrix_present_flag", "int", seq_scaling_matrix_present_flag, "", "", "",
           kStoredOnly),
    QV_KEY("seq_scaling_list_present_flag", "int", seq_scaling_list_present_flag, "", "", "", kStoredOnly),
    QV_KEY("intra_y_4x4_scaling_list[16]", "byte", intra_y_4x4_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("intra_cb_4x4_scaling_list[16]", "byte", intra_cb_4x4_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("intra_cr_4x4_scaling_list[16]", "byte", intra_cr_4x4_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("inter_y_4x4_scaling_list[16]", "byte", inter_y_4x4_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("inter_cb_4x4_scaling_list[16]", "byte", inter_cb_4x4_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("inter_cr_4x4_scaling_list[16]", "byte", inter_cr_4x4_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("intra_y_8x8_scaling_list[16]", "byte", intra_y_8x8_scaling_list, "", "", "", kStoredOnly),
    QV_KEY("inter_y_8x8_scaling_list[16]", "byte", inter_y_8x8_scaling_list, "", "", "", kStoredOnly),
};

#undef QV_KEY

// Other files size arrays by kSettingsKeyCount, and settingsKeyRow returns it to mean "no such
// row". A row added without raising the constant would be left out of those arrays, and its number
// would be taken for a miss, so a mismatch stops the build.
static_assert(std::size(kKeys) == kSettingsKeyCount);

// A load looks all keys up in one walk over the file, which needs them distinct ignoring case and each a
// possible key of a line: not empty, without blanks, "#" or "=".
constexpr bool keysFitOneWalk() {
    // Runs during compilation only, so the quadratic comparison costs nothing when the program
    // starts.
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const std::string_view key = kKeys[i].key;
        // Brackets are not in the refused set, so keys such as "intra_y_4x4_scaling_list[16]"
        // pass.
        if (key.empty() || key.find_first_of(" \t\v\f#=") != std::string_view::npos)
            return false;
        // Comparing with the earlier rows alone meets each pair once: 133 rows make 133 * 132 / 2
        // = 8778 comparisons.
        for (std::size_t j = 0; j < i; ++j)
            if (equalIgnoringCase(key, kKeys[j].key))
                return false;
    }
    // Distinct keys also matter to findKeySlots: two keys differing only in case would hash alike
    // under every multiplier, and the search could never succeed.
    return true;
}
// Turns a bad key into a build error at this line, ahead of the harder to read failure of the
// multiplier search below.
static_assert(keysFitOneWalk());

// A perfect hash of the keys: each key's first, middle and last eight bytes, with every byte's 0x20 bit set
// (which makes the letters of either case alike), and its length, mixed with a multiplier searched for at
// compile time so that no two keys share a slot.
constexpr unsigned kSlotBits = 11;
// Marks a slot that no key uses. It has to lie outside the row numbers, as a slot holds nothing
// but one byte.
constexpr uint8_t kNoRow = 0xFF;
// Row numbers run from 0 to size - 1, so with fewer than 255 rows they fit in a uint8_t and none
// equals the marker. A larger table needs a wider slot type and a new marker.
static_assert(std::size(kKeys) < kNoRow);

// Packs up to eight bytes from `from` into a word, the first byte lowest, and sets each byte's
// 0x20 bit. Positions past the end count as zero and so become 0x20: "AB" and "ab" both give
// 0x2020202020206261. The compile-time and run-time paths must return the same word for the same
// text, because the slots are filled during compilation and looked up while the program runs.
constexpr uint64_t foldedBytesAt(std::string_view key, std::size_t from) {
    uint64_t word = 0;
    // std::memcpy can't be used in a constant expression, so the compiler takes the byte loop
    // instead. The bound keeps the eight-byte copy inside the view, which need not be followed by
    // a terminator.
    if (!std::is_constant_evaluated() && from + 8 <= key.size()) {
        // A copy rather than a cast pointer, since the key may start at any address and an
        // unaligned read through uint64_t* is undefined.
        std::memcpy(&word, key.data() + from, 8);
        // The loop below puts the first byte lowest on every machine. Without the swap, a
        // big-endian machine would look in other slots than the compiler filled.
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
    } else {
        // Also serves short keys at run time, stopping at the end of the view; an empty key reads
        // nothing. Going through uint8_t keeps a byte of 0x80 or more from being sign-extended
        // over the higher bytes of the word.
        for (std::size_t i = 0; i < 8 && from + i < key.size(); ++i)
            word |= uint64_t(uint8_t(key[from + i])) << (8 * i);
    }
    // Setting the bit folds more than letters: '[' (0x5B) becomes the same byte as '{' (0x7B).
    // Equal words therefore don't prove equal keys, and settingsKeyRow still has to compare the
    // text.
    return word | 0x2020202020202020ull;
}

// Hashes a key from three eight-byte windows, so the cost doesn't grow with its length. Up to 24
// bytes the windows cover the whole key; a longer one has gaps between them.
// "intra_y_4x4_scaling_list[16]" and "intra_y_8x8_scaling_list[16]" are 28 bytes long and share
// the head "intra_y_" and the tail "list[16]", but their middles start at byte (28 - 8) / 2 = 10
// and read "4_scalin" and "8_scalin".
constexpr std::size_t slotOf(std::string_view key, uint64_t multiplier) {
    const std::size_t size = key.size();
    const uint64_t head = foldedBytesAt(key, 0);
    // A key of eight bytes or fewer has all three windows at 0; the test also keeps the unsigned
    // subtraction from wrapping around.
    const uint64_t middle = foldedBytesAt(key, size > 8 ? (size - 8) / 2 : 0);
    const uint64_t tail = foldedBytesAt(key, size > 8 ? size - 8 : 0);
    // Each window has its own factor because a short key gives three equal words, and with one
    // shared factor two of the products would cancel in the XOR. Adding the size separates keys
    // whose windows agree but whose lengths differ. The products wrap modulo 2^64, which is well
    // defined for unsigned types.
    uint64_t mixed =
        head * 0x9E3779B97F4A7C15ull ^ middle * 0xD6E8FEB86659FD93ull ^ (tail + size) * 0xC2B2AE3D27D4EB4Full;
    // In a product, a bit influences only its own position and higher ones. Copying the upper bits
    // down first lets them take a fuller part in the multiplication that follows.
    mixed ^= mixed >> 31;
    // Keeps the top 11 bits of the product, a shift by 53, so the result is between 0 and 2047 for
    // any key and is a valid index into KeySlots::rows.
    return std::size_t((mixed * multiplier) >> (64 - kSlotBits));
}

// The finished hash: the multiplier that slotOf needs and the row number found at each slot. The
// two belong together, since the rows are placed for that one multiplier.
struct KeySlots {
    // Zero stands for "none found"; findKeySlots tries odd multipliers only, so a real one is
    // never zero.
    uint64_t multiplier = 0;
    // One byte for each of the 2^11 = 2048 slots. The zeros of the initializer would all read as
    // row 0, so the array has to be filled with kNoRow before use.
    std::array<uint8_t, std::size_t(1) << kSlotBits> rows{};
};

// Tries up to 1999 multipliers and returns the table of the first that gives every key a slot of
// its own. If the keys spread evenly, 8778 pairs over 2048 slots make about four collisions per
// attempt, so many failed attempts are normal. A wider kSlotBits makes success likelier at the
// price of a larger table.
constexpr KeySlots findKeySlots() {
    KeySlots slots;
    for (uint64_t attempt = 1; attempt < 2000; ++attempt) {
        // The product is taken before the OR, which sets the lowest bit. An odd factor loses no
        // information modulo 2^64, while an even one would discard the top bits of the mixed
        // value.
        slots.multiplier = attempt * 0x94D049BB133111EBull | 1;
        // Clears what a failed attempt left behind; stale rows would look like collisions.
        slots.rows.fill(kNoRow);
        bool collides = false;
        // Stops at the first collision, which already rules this multiplier out.
        for (std::size_t row = 0; row < std::size(kKeys) && !collides; ++row) {
            // A reference, so that the check and the assignment below work on the table itself.
            uint8_t& slot = slots.rows[slotOf(kKeys[row].key, slots.multiplier)];
            // Has to come before the assignment, which overwrites the evidence of an earlier key
            // in the slot.
            collides = slot != kNoRow;
            // On a collision this replaces the earlier row, which does no harm because the whole
            // table is then refilled or rejected.
            slot = uint8_t(row);
        }
        // The inner loop ended without a collision, so all rows are placed and the table is
        // complete.
        if (!collides)
            return slots;
    }
    // The last attempt left a partly filled table and a nonzero multiplier; resetting it lets the
    // assertion below recognise the failure.
    slots.multiplier = 0;
    return slots;
}

// Worked out by the compiler from kKeys, so a changed key gets a matching table with the next
// build and a lookup has no setup to wait for.
constexpr KeySlots kKeySlots = findKeySlots();
// With a failed search some keys could not be found, so the build stops here instead.
static_assert(kKeySlots.multiplier != 0, "no multiplier parts the keys: widen kSlotBits");

} // namespace

// The span views the constant table itself, so it and the string views in its rows stay valid for
// as long as the program runs.
std::span<const SettingsKey> settingsKeys() {
    return kKeys;
}

// Built on the first call and shared by all later ones. The language makes the initialization of a
// local static happen once, even when several threads arrive together. The vector isn't changed
// afterwards, so the returned span stays valid while the vector lives.
std::span<const AlignedKey> alignedSettingsKeys() {
    static const std::vector<AlignedKey> keys = [] {
        std::vector<AlignedKey> made;
        // Reserves room for every row at once, so the vector doesn't reallocate while it grows.
        made.reserve(kSettingsKeyCount);
        // Goes in table order, because a load uses one index for this list, for settingsKeyRow and
        // for its row readers. Another order would store values in the wrong fields.
        for (const SettingsKey& row : kKeys)
            made.emplace_back(row.key);
        // Returned from the initializer of the static, which then owns the elements.
        return made;
    }();
    // Converts to a span over the static's elements; nothing is copied.
    return keys;
}

// Takes any text, including an empty one or a key from a file that this table doesn't know. One
// table read gives the only candidate row and one comparison settles it: "PROFILE_ID" hashes like
// "profile_id", compares equal ignoring case and gives row 0.
std::size_t settingsKeyRow(std::string_view key) {
    // The index needs no range check, as slotOf can't return more than 2047.
    const uint8_t row = kKeySlots.rows[slotOf(key, kKeySlots.multiplier)];
    // The marker is tested first, because 255 is beyond the last row and must not index kKeys. The
    // comparison is needed as well, since the hash separates the table's keys from each other but
    // an unknown key can land in an occupied slot.
    if (row == kNoRow || !equalIgnoringCase(kKeys[row].key, key))
        return kSettingsKeyCount;
    return row;
}

} // namespace qv::settings
