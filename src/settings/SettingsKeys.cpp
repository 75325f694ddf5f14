/*
 * Ties the keys of the settings section to the fields of AVCEncoderSettings in one table built at
 * compile time. A load or save in exchangeSettings walks the rows and reaches a field by adding
 * the row's offset to the record's address, so no setting needs code of its own there. takePicture
 * goes the other way and turns the offsets of fields it wrote back into key names. Two static
 * assertions guard what those walks rely on: the number of rows, and keys that one pass over a
 * file can tell apart.
 */
#include "settings/SettingsKeys.h"

#include "settings/AsciiCase.h"

#include <cstddef>
#include <type_traits>

namespace qv::settings {

namespace {

// Works from the declared type of the field, which decltype on a member keeps as an array instead
// of letting it decay to a pointer. A field declared with 16 elements gives 16, a plain int32_t or
// double gives 1. The "[16]" inside some key texts plays no part in this count.
template <typename Field>
constexpr int elementCount() {
    // std::extent_v is 0 for a type that is no array, so single values need their own branch. The
    // 1 it returns matters to exchangeSettings, which passes a count along only for rows where it
    // is greater than 1 and a null pointer for the others.
    if constexpr (std::is_array_v<Field>)
        return int(std::extent_v<Field>);
    else
        return 1;
}

// The offset and element count of each row come from the record's own layout, which the public header
// pins to the documented offsets.
#define QV_KEY(key, type, field)                                                                             \
    SettingsKey {                                                                                            \
        key, type, offsetof(AVCEncoderSettings, field), elementCount<decltype(AVCEncoderSettings::field)>()  \
    }

// The position of a row is its identity during a run: SettingsSchema.cpp keeps the looked-up value
// types in a parallel array with the same indexes. The type name has to suit the field, because
// values are moved through a raw address made from the offset, where the compiler checks no types.
// It must also be a name findConfigValueType knows, since a load skips a row whose type was not
// found. Brackets, as in "intra_y_4x4_scaling_list[16]", are ordinary characters of the key and
// have to stay as files spell them.
constexpr SettingsKey kKeys[] = {
    QV_KEY("profile_id", "int", profile_id),
    QV_KEY("level_id", "int", level_id),
    QV_KEY("idr_interval", "int", idr_interval),
    QV_KEY("reordering_delay", "int", reordering_delay),
    QV_KEY("use_b_slices", "int", use_b_slices),
    QV_KEY("interlace_mode", "int", interlace_mode),
    QV_KEY("def_horizontal_size", "int", def_horizontal_size),
    QV_KEY("def_vertical_size", "int", def_vertical_size),
    QV_KEY("frame_rate", "dbl", frame_rate),
    QV_KEY("num_reference_frames", "int", num_reference_frames),
    QV_KEY("search_range", "int", search_range),
    QV_KEY("rd_optimization", "int", rd_optimization),
    QV_KEY("max_l0_active", "int", max_l0_active),
    QV_KEY("max_l1_active", "int", max_l1_active),
    QV_KEY("quant_pI", "int", quant_pI),
    QV_KEY("quant_pP", "int", quant_pP),
    QV_KEY("quant_pB", "int", quant_pB),
    QV_KEY("bit_rate_mode", "int", bit_rate_mode),
    QV_KEY("bit_rate_buffer_size", "int", bit_rate_buffer_size),
    QV_KEY("bit_rate", "int", bit_rate),
    QV_KEY("max_bit_rate", "int", max_bit_rate),
    QV_KEY("inter_search_shape", "int", inter_search_shape),
    QV_KEY("entropy_coding_mode", "int", entropy_coding_mode),
    QV_KEY("use_hadamard_transform", "int", use_hadamard_transform),
    QV_KEY("sar_width", "int", sar_width),
    QV_KEY("sar_height", "int", sar_height),
    QV_KEY("video_format", "int", video_format),
    QV_KEY("video_full_range", "int", video_full_range),
    QV_KEY("num_units_in_tick", "int", num_units_in_tick),
    QV_KEY("time_scale", "int", time_scale),
    QV_KEY("vbv_buffer_fullness", "int", vbv_buffer_fullness),
    QV_KEY("vbv_buffer_fullness_trg", "int", vbv_buffer_fullness_trg),
    QV_KEY("vbv_buffer_units", "int", vbv_buffer_units),
    QV_KEY("cpb_removal_delay", "int", cpb_removal_delay),
    QV_KEY("bit_rate_scale", "int", bit_rate_scale),
    QV_KEY("cpb_size_scale", "int", cpb_size_scale),
    QV_KEY("max_frame_size", "int", max_frame_size),
    QV_KEY("hrd_maintain", "int", hrd_maintain),
    QV_KEY("use_deblocking_filter", "int", use_deblocking_filter),
    QV_KEY("deblocking_alphaC0_offset", "int", deblocking_alphaC0_offset),
    QV_KEY("deblocking_beta_offset", "int", deblocking_beta_offset),
    QV_KEY("adaptive_deblocking", "int", adaptive_deblocking),
    QV_KEY("video_type", "int", video_type),
    QV_KEY("video_pulldown_flag", "int", video_pulldown_flag),
    QV_KEY("stream_type", "int", stream_type),
    QV_KEY("frame_mbs_mode", "int", frame_mbs_mode),
    QV_KEY("bit_depth_luma", "int", bit_depth_luma),
    QV_KEY("bit_depth_chroma", "int", bit_depth_chroma),
    QV_KEY("chroma_format", "int", chroma_format),
    QV_KEY("vui_presentation", "int", vui_presentation),
    QV_KEY("write_au_delimiters", "int", write_au_delimiters),
    QV_KEY("write_seq_end_code", "int", write_seq_end_code),
    QV_KEY("write_timestamps", "int", write_timestamps),
    QV_KEY("timestamp_offset", "int", timestamp_offset),
    QV_KEY("drop_frame_timecode", "int", drop_frame_timecode),
    QV_KEY("write_single_sei_per_nalu", "int", write_single_sei_per_nalu),
    QV_KEY("write_seq_par_set", "int", write_seq_par_set),
    QV_KEY("write_pic_par_set", "int", write_pic_par_set),
    QV_KEY("log2_max_poc", "int", log2_max_poc),
    QV_KEY("log2_max_frame_num", "int", log2_max_frame_num),
    QV_KEY("pic_order_cnt_type", "int", pic_order_cnt_type),
    QV_KEY("pic_order_present_flag", "int", pic_order_present_flag),
    QV_KEY("fixed_frame_rate", "int", fixed_frame_rate),
    QV_KEY("frame_based_timing", "int", frame_based_timing),
    QV_KEY("vcsd_mode", "int", vcsd_mode),
    QV_KEY("vcsd_sensibility", "int", vcsd_sensibility),
    QV_KEY("slice_mode", "int", slice_mode),
    QV_KEY("slice_arg", "int", slice_arg),
    QV_KEY("b_slice_reference", "int", b_slice_reference),
    QV_KEY("b_slice_pyramid", "int", b_slice_pyramid),
    QV_KEY("cb_offset", "int", cb_offset),
    QV_KEY("cr_offset", "int", cr_offset),
    QV_KEY("me_subpel_mode", "int", me_subpel_mode),
    QV_KEY("me_weighted_p_mode", "int", me_weighted_p_mode),
    QV_KEY("me_weighted_b_mode", "int", me_weighted_b_mode),
    QV_KEY("enable_fast_intra_decisions", "int", enable_fast_intra_decisions),
    QV_KEY("enable_fast_inter_decisions", "int", enable_fast_inter_decisions),
    QV_KEY("pic_ar_x", "int", pic_ar_x),
    QV_KEY("pic_ar_y", "int", pic_ar_y),
    QV_KEY("calc_quality", "int", calc_quality),
    QV_KEY("cpu_opt", "int", cpu_opt),
    QV_KEY("num_threads", "int", num_threads),
    QV_KEY("live_mode", "int", live_mode),
    QV_KEY("buffering", "int", buffering),
    QV_KEY("min_quant", "int", min_quant),
    QV_KEY("max_quant", "int", max_quant),
    QV_KEY("max_slice_size", "int", max_slice_size),
    QV_KEY("encoding_buffering", "int", encoding_buffering),
    QV_KEY("low_delay", "int", low_delay),
    QV_KEY("air_mode", "int", air_mode),
    QV_KEY("detach_thread", "int", detach_thread),
    QV_KEY("constrained_intra_pred", "int", constrained_intra_pred),
    QV_KEY("min_idr_interval", "int", min_idr_interval),
    QV_KEY("adaptive_b_frames", "int", adaptive_b_frames),
    QV_KEY("idr_frequency", "int", idr_frequency),
    QV_KEY("field_order", "int", field_order),
    QV_KEY("fixed_i_position", "int", fixed_i_position),
    QV_KEY("isolated_gops", "int", isolated_gops),
    QV_KEY("fast_multi_ref_me", "int", fast_multi_ref_me),
    QV_KEY("fast_sub_block_me", "int", fast_sub_block_me),
    QV_KEY("allow_out_of_pic_mvs", "int", allow_out_of_pic_mvs),
    QV_KEY("constrained_ref_list", "int", constrained_ref_list),
    QV_KEY("enable_intra_big", "int", enable_intra_big),
    QV_KEY("enable_intra_8x8", "int", enable_intra_8x8),
    QV_KEY("enable_intra_4x4", "int", enable_intra_4x4),
    QV_KEY("enable_intra_pcm", "int", enable_intra_pcm),
    QV_KEY("enable_inter_big", "int", enable_inter_big),
    QV_KEY("enable_inter_8x8", "int", enable_inter_8x8),
    QV_KEY("enable_inter_4x4", "int", enable_inter_4x4),
    QV_KEY("enable_inter_pcm", "int", enable_inter_pcm),
    QV_KEY("fast_rd_optimization", "int", fast_rd_optimization),
    QV_KEY("quant_mode", "int", quant_mode),
    QV_KEY("grain_mode", "int", grain_mode),
    QV_KEY("grain_opt_strength", "int", grain_opt_strength),
    QV_KEY("adaptive_quant_strength", "int", adaptive_quant_strength),
    QV_KEY("denoise_strength_y", "int", denoise_strength_y),
    QV_KEY("denoise_strength_c", "int", denoise_strength_c),
    QV_KEY("black_norm_level", "int", black_norm_level),
    QV_KEY("aux_format_idc", "int", aux_format_idc),
    QV_KEY("bit_depth_aux", "int", bit_depth_aux),
    QV_KEY("alpha_incr_flag", "int", alpha_incr_flag),
    QV_KEY("alpha_opaque_value", "int", alpha_opaque_value),
    QV_KEY("alpha_transparent_value", "int", alpha_transparent_value),
    QV_KEY("seq_scaling_matrix_present_flag", "int", seq_scaling_matrix_present_flag),
    QV_KEY("seq_scaling_list_present_flag", "int", seq_scaling_list_present_flag),
    QV_KEY("intra_y_4x4_scaling_list[16]", "byte", intra_y_4x4_scaling_list),
    QV_KEY("intra_cb_4x4_scaling_list[16]", "byte", intra_cb_4x4_scaling_list),
    QV_KEY("intra_cr_4x4_scaling_list[16]", "byte", intra_cr_4x4_scaling_list),
    QV_KEY("inter_y_4x4_scaling_list[16]", "byte", inter_y_4x4_scaling_list),
    QV_KEY("inter_cb_4x4_scaling_list[16]", "byte", inter_cb_4x4_scaling_list),
    QV_KEY("inter_cr_4x4_scaling_list[16]", "byte", inter_cr_4x4_scaling_list),
    QV_KEY("intra_y_8x8_scaling_list[16]", "byte", intra_y_8x8_scaling_list),
    QV_KEY("inter_y_8x8_scaling_list[16]", "byte", inter_y_8x8_scaling_list),
};

#undef QV_KEY

// The array of value types in SettingsSchema.cpp is sized by the constant, while the walks there
// run to the size of this table. With a row too many they would read past that array; with one too
// few, filling it would read past this table. Adding or removing a row therefore means changing
// kSettingsKeyCount, now 133, as well.
static_assert(std::size(kKeys) == kSettingsKeyCount);

// A load looks all keys up in one walk over the file, which needs them distinct ignoring case and each a
// possible key of a line: not empty, without blanks, "#" or "=".
constexpr bool keysFitOneWalk() {
    // Compares each key with those of the rows before it, so 133 rows make 133 * 132 / 2 = 8778
    // pairs. The quadratic cost falls on the build alone, as the only call is inside a static
    // assertion.
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const std::string_view key = kKeys[i].key;
        // The test for an empty key can't be left to the search: find_first_of finds nothing in an
        // empty text and would let it pass. Space, tab, vertical tab and form feed are the blanks
        // meant here.
        if (key.empty() || key.find_first_of(" \t\v\f#=") != std::string_view::npos)
            return false;
        // Stopping before i keeps a key from being compared with itself and meets each pair once.
        // "quant_pP" and "quant_pB" may stand side by side, but "quant_pI" and "Quant_pi" would
        // clash: an index that ignores ASCII case, such as SectionIndex, has a single slot for
        // both, so the two rows could not be told apart.
        for (std::size_t j = 0; j < i; ++j)
            if (equalIgnoringCase(key, kKeys[j].key))
                return false;
    }
    return true;
}
// Makes an unfit key a build error instead of a setting that silently fails to load. It needs
// equalIgnoringCase to stay constexpr.
static_assert(keysFitOneWalk());

} // namespace

// The span points at a table with static storage, and the key texts are string literals, so both
// last as long as the program. Callers depend on this: TakenPicture::written keeps views of the
// keys without copying them. Repeated calls give the same rows in the same order, which lets an
// index found through one call be used with another.
std::span<const SettingsKey> settingsKeys() {
    return kKeys;
}

} // namespace qv::settings
