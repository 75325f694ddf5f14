/* SPDX-License-Identifier: MIT */
#pragma once
// The syntax elements the reader reads, each with its legal range from the standard's semantics: one row
// an element, so that every bound is written once.

#include "Syntax.h"

#include <cstdint>

namespace qv::h264::elements {

// Supplies the constant rows that parsing code hands to SyntaxReader, which compares the value
// read with the row's bounds and uses its name in traces and error messages. A row without bounds
// accepts 0 up to INT64_MAX, so the width of the field is its only limit. The minimum is also what
// a failed read returns, so changing one changes the fallback that callers see. Rows judge one
// value alone; rules that join several elements have to be checked by the parser.
inline constexpr int64_t kUe32 = 4294967294; // the largest Exp-Golomb value of 32 bits (2^32 - 2)
// Signed Exp-Golomb codes map the unsigned values alternately to plus and minus, so 4294967293
// gives 2147483647 and 4294967294 gives -2147483647. The range is symmetric, which is why rows use
// -kSe32 and not INT32_MIN.
inline constexpr int64_t kSe32 = 2147483647;

// NAL unit header
inline constexpr Element forbidden_zero_bit{"forbidden_zero_bit", 0, 0};
// Two bits wide, so 0 to 3 needs no bound here; 0 marks a NAL unit that is not used for reference.
inline constexpr Element nal_ref_idc{"nal_ref_idc"};
inline constexpr Element nal_unit_type{"nal_unit_type"};

// Sequence parameter set
inline constexpr Element profile_idc{"profile_idc"};
// Indexed by the number in the flag's name. The number is part of the name itself, so no subscript
// is needed in the trace.
inline constexpr Element constraint_set_flag[] = {{"constraint_set0_flag"}, {"constraint_set1_flag"},
                                                  {"constraint_set2_flag"}, {"constraint_set3_flag"},
                                                  {"constraint_set4_flag"}, {"constraint_set5_flag"}};
inline constexpr Element reserved_zero_2bits{"reserved_zero_2bits"};
inline constexpr Element level_idc{"level_idc"};
// The id indexes the table of SPSs, so the bound protects that access; a failed read falls back to
// 0, which is also a valid index.
inline constexpr Element seq_parameter_set_id{"seq_parameter_set_id", 0, 31};
// 0 is monochrome, 1 is 4:2:0, 2 is 4:2:2 and 3 is 4:4:4; only with 3 does
// separate_colour_plane_flag follow.
inline constexpr Element chroma_format_idc{"chroma_format_idc", 0, 3};
inline constexpr Element separate_colour_plane_flag{"separate_colour_plane_flag"};
// Depths run from 8 to 14 bits: the largest value, 6, means 6 + 8 = 14.
inline constexpr Element bit_depth_luma_minus8{"bit_depth_luma_minus8", 0, 6};
inline constexpr Element bit_depth_chroma_minus8{"bit_depth_chroma_minus8", 0, 6};
inline constexpr Element qpprime_y_zero_transform_bypass_flag{"qpprime_y_zero_transform_bypass_flag"};
inline constexpr Element seq_scaling_matrix_present_flag{"seq_scaling_matrix_present_flag"};
inline constexpr Element seq_scaling_list_present_flag{"seq_scaling_list_present_flag"};
// The difference is added to the previous scale modulo 256, so one signed byte reaches any scale:
// from 8, a delta of -8 gives 0, which ends the explicit part of the list.
inline constexpr Element delta_scale{"delta_scale", -128, 127};
// Sets the width of frame_num: 0 gives 4 bits and 12 gives 16, so frame numbers stay below 65536.
// The later limits on picture number differences build on this.
inline constexpr Element log2_max_frame_num_minus4{"log2_max_frame_num_minus4", 0, 12};
inline constexpr Element pic_order_cnt_type{"pic_order_cnt_type", 0, 2};
// Sets the width of pic_order_cnt_lsb in the same way, from 4 to 16 bits.
inline constexpr Element log2_max_pic_order_cnt_lsb_minus4{"log2_max_pic_order_cnt_lsb_minus4", 0, 12};
inline constexpr Element delta_pic_order_always_zero_flag{"delta_pic_order_always_zero_flag"};
inline constexpr Element offset_for_non_ref_pic{"offset_for_non_ref_pic", -kSe32, kSe32};
inline constexpr Element offset_for_top_to_bottom_field{"offset_for_top_to_bottom_field", -kSe32, kSe32};
// This is the number of offset_for_ref_frame values that follow, so the bound also limits how many
// are read.
inline constexpr Element num_ref_frames_in_pic_order_cnt_cycle{"num_ref_frames_in_pic_order_cnt_cycle", 0,
                                                               255};
inline constexpr Element offset_for_ref_frame{"offset_for_ref_frame", -kSe32, kSe32};
inline constexpr Element max_num_ref_frames{"max_num_ref_frames", 0, 16};
inline constexpr Element gaps_in_frame_num_allowed_flag{"gaps_in_frame_num_allowed_flag"};
// The largest side the levels allow: width and height in macroblocks squared at most 8 MaxFS of level 6.2.
inline constexpr Element pic_width_in_mbs_minus1{"pic_width_in_mbs_minus1", 0, 1054};
// MaxFS of level 6.2 is 139264, and the square root of 8 * 139264 is about 1055.5, so a side has
// at most 1055 units, or 1054 in minus1 form.
inline constexpr Element pic_height_in_map_units_minus1{"pic_height_in_map_units_minus1", 0, 1054};
inline constexpr Element frame_mbs_only_flag{"frame_mbs_only_flag"};
inline constexpr Element mb_adaptive_frame_field_flag{"mb_adaptive_frame_field_flag"};
inline constexpr Element direct_8x8_inference_flag{"direct_8x8_inference_flag"};
inline constexpr Element frame_cropping_flag{"frame_cropping_flag"};
// The largest side is 1055 * 16 = 16880 luma samples, and 8440 is half of that, as 4:2:0 cropping
// counts in steps of two samples. Each row bounds one offset; whether left and right together
// leave any picture depends on the width as well.
inline constexpr Element frame_crop_left_offset{"frame_crop_left_offset", 0, 8440};
inline constexpr Element frame_crop_right_offset{"frame_crop_right_offset", 0, 8440};
inline constexpr Element frame_crop_top_offset{"frame_crop_top_offset", 0, 8440};
inline constexpr Element frame_crop_bottom_offset{"frame_crop_bottom_offset", 0, 8440};
inline constexpr Element vui_parameters_present_flag{"vui_parameters_present_flag"};

// Video usability information
inline constexpr Element aspect_ratio_info_present_flag{"aspect_ratio_info_present_flag"};
// The value 255 means that sar_width and sar_height follow; other values pick a ratio from a table
// or leave it unspecified.
inline constexpr Element aspect_ratio_idc{"aspect_ratio_idc"};
inline constexpr Element sar_width{"sar_width"};
inline constexpr Element sar_height{"sar_height"};
inline constexpr Element overscan_info_present_flag{"overscan_info_present_flag"};
inline constexpr Element overscan_appropriate_flag{"overscan_appropriate_flag"};
inline constexpr Element video_signal_type_present_flag{"video_signal_type_present_flag"};
inline constexpr Element video_format{"video_format"};
inline constexpr Element video_full_range_flag{"video_full_range_flag"};
inline constexpr Element colour_description_present_flag{"colour_description_present_flag"};
inline constexpr Element colour_primaries{"colour_primaries"};
inline constexpr Element transfer_characteristics{"transfer_characteristics"};
inline constexpr Element matrix_coefficients{"matrix_coefficients"};
inline constexpr Element chroma_loc_info_present_flag{"chroma_loc_info_present_flag"};
inline constexpr Element chroma_sample_loc_type_top_field{"chroma_sample_loc_type_top_field", 0, 5};
inline constexpr Element chroma_sample_loc_type_bottom_field{"chroma_sample_loc_type_bottom_field", 0, 5};
inline constexpr Element timing_info_present_flag{"timing_info_present_flag"};
// Zero is out of range for both timing fields, and the fallback is 1, so a frame rate worked out
// from them does not divide by zero. These are plain 32-bit fields, so the maximum is one above
// kUe32.
inline constexpr Element num_units_in_tick{"num_units_in_tick", 1, 4294967295};
inline constexpr Element time_scale{"time_scale", 1, 4294967295};
inline constexpr Element fixed_frame_rate_flag{"fixed_frame_rate_flag"};
inline constexpr Element nal_hrd_parameters_present_flag{"nal_hrd_parameters_present_flag"};
inline constexpr Element vcl_hrd_parameters_present_flag{"vcl_hrd_parameters_present_flag"};
inline constexpr Element low_delay_hrd_flag{"low_delay_hrd_flag"};
inline constexpr Element pic_struct_present_flag{"pic_struct_present_flag"};
inline constexpr Element bitstream_restriction_flag{"bitstream_restriction_flag"};
inline constexpr Element motion_vectors_over_pic_boundaries_flag{"motion_vectors_over_pic_boundaries_flag"};
inline constexpr Element max_bytes_per_pic_denom{"max_bytes_per_pic_denom", 0, 16};
inline constexpr Element max_bits_per_mb_denom{"max_bits_per_mb_denom", 0, 16};
inline constexpr Element log2_max_mv_length_horizontal{"log2_max_mv_length_horizontal", 0, 16};
inline constexpr Element log2_max_mv_length_vertical{"log2_max_mv_length_vertical", 0, 16};
// The standard also keeps this at or below max_dec_frame_buffering, a relation between two
// elements that neither row can express.
inline constexpr Element max_num_reorder_frames{"max_num_reorder_frames", 0, 16};
inline constexpr Element max_dec_frame_buffering{"max_dec_frame_buffering", 0, 16};

// Hypothetical reference decoder
inline constexpr Element cpb_cnt_minus1{"cpb_cnt_minus1", 0, 31};
// A power of two for the rate: bits per second are (bit_rate_value_minus1 + 1) << (6 +
// bit_rate_scale), so scale 0 counts in steps of 64.
inline constexpr Element bit_rate_scale{"bit_rate_scale"};
inline constexpr Element cpb_size_scale{"cpb_size_scale"};
// Adding one to the maximum gives 4294967295, which still fits in 32 unsigned bits; multiplying by
// the scale needs a wider type.
inline constexpr Element bit_rate_value_minus1{"bit_rate_value_minus1", 0, kUe32};
inline constexpr Element cpb_size_value_minus1{"cpb_size_value_minus1", 0, kUe32};
inline constexpr Element cbr_flag{"cbr_flag"};
// Five bits that give the width of a later SEI field: 31 means 32 bits. The SEI can therefore be
// read only with the right SPS at hand.
inline constexpr Element initial_cpb_removal_delay_length_minus1{"initial_cpb_removal_delay_length_minus1"};
inline constexpr Element cpb_removal_delay_length_minus1{"cpb_removal_delay_length_minus1"};
inline constexpr Element dpb_output_delay_length_minus1{"dpb_output_delay_length_minus1"};
// Zero is allowed and means that time_offset is absent, while the three lengths before it are
// stored minus one and cannot be zero.
inline constexpr Element time_offset_length{"time_offset_length"};

// Picture parameter set
inline constexpr Element pic_parameter_set_id{"pic_parameter_set_id", 0, 255};
inline constexpr Element entropy_coding_mode_flag{"entropy_coding_mode_flag"};
inline constexpr Element bottom_field_pic_order_in_frame_present_flag{
    "bottom_field_pic_order_in_frame_present_flag"};
// At most 8 slice groups, which is why slice_group_id ends at 7.
inline constexpr Element num_slice_groups_minus1{"num_slice_groups_minus1", 0, 7};
inline constexpr Element slice_group_map_type{"slice_group_map_type", 0, 6};
// 139263 is the last index in a picture of 139264 macroblocks, the largest frame of level 6.2. The
// same bound serves the other slice group rows and first_mb_in_slice.
inline constexpr Element run_length_minus1{"run_length_minus1", 0, 139263};
inline constexpr Element top_left{"top_left", 0, 139263};
inline constexpr Element bottom_right{"bottom_right", 0, 139263};
inline constexpr Element slice_group_change_direction_flag{"slice_group_change_direction_flag"};
inline constexpr Element slice_group_change_rate_minus1{"slice_group_change_rate_minus1", 0, 139263};
inline constexpr Element pic_size_in_map_units_minus1{"pic_size_in_map_units_minus1", 0, 139263};
inline constexpr Element slice_group_id{"slice_group_id", 0, 7};
// Up to 32 entries, which only field pictures can use; frame pictures stop at 16.
inline constexpr Element num_ref_idx_l0_default_active_minus1{"num_ref_idx_l0_default_active_minus1", 0, 31};
inline constexpr Element num_ref_idx_l1_default_active_minus1{"num_ref_idx_l1_default_active_minus1", 0, 31};
inline constexpr Element weighted_pred_flag{"weighted_pred_flag"};
// 0 is default weighting, 1 explicit and 2 implicit; only 1 puts a weight table for B slices in
// the slice header.
inline constexpr Element weighted_bipred_idc{"weighted_bipred_idc", 0, 2};
// pic_init_qp_minus26 reaches down to -(26 + QpBdOffset), which is checked against the bit depth after.
inline constexpr Element pic_init_qp_minus26{"pic_init_qp_minus26", -62, 25};
// Added to 26, the range gives quantisers from 0 to 51. Unlike the row above, it does not grow
// with the bit depth.
inline constexpr Element pic_init_qs_minus26{"pic_init_qs_minus26", -26, 25};
inline constexpr Element chroma_qp_index_offset{"chroma_qp_index_offset", -12, 12};
inline constexpr Element deblocking_filter_control_present_flag{"deblocking_filter_control_present_flag"};
inline constexpr Element constrained_intra_pred_flag{"constrained_intra_pred_flag"};
inline constexpr Element redundant_pic_cnt_present_flag{"redundant_pic_cnt_present_flag"};
inline constexpr Element transform_8x8_mode_flag{"transform_8x8_mode_flag"};
inline constexpr Element pic_scaling_matrix_present_flag{"pic_scaling_matrix_present_flag"};
inline constexpr Element pic_scaling_list_present_flag{"pic_scaling_list_present_flag"};
inline constexpr Element second_chroma_qp_index_offset{"second_chroma_qp_index_offset", -12, 12};

// Supplemental enhancement information
inline constexpr Element ff_byte{"ff_byte", 255, 255};
inline constexpr Element last_payload_type_byte{"last_payload_type_byte", 0, 254};
// Sizes are sums: each ff_byte adds 255 and this byte ends the run. A size of 300 is one ff_byte
// and then 45, and 255 is excluded here because it would continue the run. The payload type is
// coded alike.
inline constexpr Element last_payload_size_byte{"last_payload_size_byte", 0, 254};
// The width comes from the HRD parameters of the SPS, so no fixed bound can be given here.
inline constexpr Element initial_cpb_removal_delay{"initial_cpb_removal_delay"};
inline constexpr Element initial_cpb_removal_delay_offset{"initial_cpb_removal_delay_offset"};
inline constexpr Element cpb_removal_delay{"cpb_removal_delay"};
inline constexpr Element dpb_output_delay{"dpb_output_delay"};
// The nine values match the nine counters of StreamSummary::picStructs, which are indexed by it;
// the two have to change together.
inline constexpr Element pic_struct{"pic_struct", 0, 8};
inline constexpr Element clock_timestamp_flag{"clock_timestamp_flag"};
inline constexpr Element ct_type{"ct_type"};
inline constexpr Element nuit_field_based_flag{"nuit_field_based_flag"};
inline constexpr Element counting_type{"counting_type", 0, 6};
inline constexpr Element full_timestamp_flag{"full_timestamp_flag"};
inline constexpr Element discontinuity_flag{"discontinuity_flag"};
inline constexpr Element cnt_dropped_flag{"cnt_dropped_flag"};
inline constexpr Element n_frames{"n_frames"};
inline constexpr Element seconds_flag{"seconds_flag"};
inline constexpr Element seconds_value{"seconds_value", 0, 59};
inline constexpr Element minutes_flag{"minutes_flag"};
inline constexpr Element minutes_value{"minutes_value", 0, 59};
inline constexpr Element hours_flag{"hours_flag"};
inline constexpr Element hours_value{"hours_value", 0, 23};
// The lower bound has to be written out, since the default minimum of 0 would reject negative
// offsets. A failed read returns INT32_MIN, which is no usable time.
inline constexpr Element time_offset{"time_offset", INT32_MIN, INT32_MAX};
// Counted in frame_num steps, so it stays below the largest frame_num range of 65536.
inline constexpr Element recovery_frame_cnt{"recovery_frame_cnt", 0, 65535};
inline constexpr Element exact_match_flag{"exact_match_flag"};
inline constexpr Element broken_link_flag{"broken_link_flag"};
inline constexpr Element changing_slice_group_idc{"changing_slice_group_idc", 0, 2};

// Access unit delimiter
inline constexpr Element primary_pic_type{"primary_pic_type"};

// Slice header
inline constexpr Element first_mb_in_slice{"first_mb_in_slice", 0, 139263};
inline constexpr Element slice_type{"slice_type", 0, 9};
inline constexpr Element colour_plane_id{"colour_plane_id", 0, 2};
// Its width is log2_max_frame_num_minus4 + 4 bits from the SPS, so the field cannot exceed the
// range set there.
inline constexpr Element frame_num{"frame_num"};
inline constexpr Element field_pic_flag{"field_pic_flag"};
inline constexpr Element bottom_field_flag{"bottom_field_flag"};
inline constexpr Element idr_pic_id{"idr_pic_id", 0, 65535};
inline constexpr Element pic_order_cnt_lsb{"pic_order_cnt_lsb"};
inline constexpr Element delta_pic_order_cnt_bottom{"delta_pic_order_cnt_bottom", -kSe32, kSe32};
inline constexpr Element delta_pic_order_cnt{"delta_pic_order_cnt", -kSe32, kSe32};
inline constexpr Element redundant_pic_cnt{"redundant_pic_cnt", 0, 127};
inline constexpr Element direct_spatial_mv_pred_flag{"direct_spatial_mv_pred_flag"};
inline constexpr Element num_ref_idx_active_override_flag{"num_ref_idx_active_override_flag"};
inline constexpr Element num_ref_idx_l0_active_minus1{"num_ref_idx_l0_active_minus1", 0, 31};
inline constexpr Element num_ref_idx_l1_active_minus1{"num_ref_idx_l1_active_minus1", 0, 31};
// In this and the weight tables below, the array index is the reference list: 0 for l0, 1 for l1.
inline constexpr Element ref_pic_list_modification_flag[] = {{"ref_pic_list_modification_flag_l0"},
                                                             {"ref_pic_list_modification_flag_l1"}};
// 3 ends the list of modifications; 4 and 5 occur only in the multiview extension.
inline constexpr Element modification_of_pic_nums_idc{"modification_of_pic_nums_idc", 0, 5};
// Fields double the range of picture numbers: 2 * 65536 = 131072, less one for the minus1 form.
inline constexpr Element abs_diff_pic_num_minus1{"abs_diff_pic_num_minus1", 0, 131071};
inline constexpr Element long_term_pic_num{"long_term_pic_num", 0, 131071};
inline constexpr Element luma_log2_weight_denom{"luma_log2_weight_denom", 0, 7};
inline constexpr Element chroma_log2_weight_denom{"chroma_log2_weight_denom", 0, 7};
inline constexpr Element luma_weight_flag[] = {{"luma_weight_l0_flag"}, {"luma_weight_l1_flag"}};
inline constexpr Element luma_weight[] = {{"luma_weight_l0", -128, 127}, {"luma_weight_l1", -128, 127}};
inline constexpr Element luma_offset[] = {{"luma_offset_l0", -128, 127}, {"luma_offset_l1", -128, 127}};
inline constexpr Element chroma_weight_flag[] = {{"chroma_weight_l0_flag"}, {"chroma_weight_l1_flag"}};
inline constexpr Element chroma_weight[] = {{"chroma_weight_l0", -128, 127}, {"chroma_weight_l1", -128, 127}};
// Wider than luma_offset because the chroma offset is coded as a difference from a prediction that
// depends on the weight.
inline constexpr Element chroma_offset[] = {{"chroma_offset_l0", -512, 511}, {"chroma_offset_l1", -512, 511}};
inline constexpr Element no_output_of_prior_pics_flag{"no_output_of_prior_pics_flag"};
inline constexpr Element long_term_reference_flag{"long_term_reference_flag"};
inline constexpr Element adaptive_ref_pic_marking_mode_flag{"adaptive_ref_pic_marking_mode_flag"};
// 0 ends the list of operations; which operands follow the others depends on the value.
inline constexpr Element memory_management_control_operation{"memory_management_control_operation", 0, 6};
inline constexpr Element difference_of_pic_nums_minus1{"difference_of_pic_nums_minus1", 0, 131071};
inline constexpr Element long_term_frame_idx{"long_term_frame_idx", 0, 31};
// The one added leaves 0 free to mean that no long-term frame index is allowed, so the range is
// one longer than that of long_term_frame_idx.
inline constexpr Element max_long_term_frame_idx_plus1{"max_long_term_frame_idx_plus1", 0, 32};
inline constexpr Element cabac_init_idc{"cabac_init_idc", 0, 2};
inline constexpr Element slice_qp_delta{"slice_qp_delta", -87, 77};
inline constexpr Element sp_for_switch_flag{"sp_for_switch_flag"};
inline constexpr Element slice_qs_delta{"slice_qs_delta", -51, 51};
// 0 filters all edges, 1 turns the filter off and 2 leaves out the edges between slices. The two
// offsets below follow unless it is 1.
inline constexpr Element disable_deblocking_filter_idc{"disable_deblocking_filter_idc", 0, 2};
// Stored halved: -6 to 6 stands for filter offsets of -12 to 12 in steps of two.
inline constexpr Element slice_alpha_c0_offset_div2{"slice_alpha_c0_offset_div2", -6, 6};
inline constexpr Element slice_beta_offset_div2{"slice_beta_offset_div2", -6, 6};
// The width depends on the picture size and the slice group change rate, so the limit has to be
// worked out from the parameter sets.
inline constexpr Element slice_group_change_cycle{"slice_group_change_cycle"};

} // namespace qv::h264::elements
