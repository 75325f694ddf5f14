/* SPDX-License-Identifier: MIT */
#pragma once
// A realistic 1080p 29.97 High-profile setup, the record behind examples/hd1080-high.cfg.

#include "DefaultScalingLists.h"
#include "qv_config_avc/qv_config_avc.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace qv::testing {

inline AVCEncoderSettings realisticHd1080High() {
    AVCEncoderSettings s;
    // The record has no initial values of its own, so this must come before the assignments. A
    // field not named below stays zero.
    std::memset(&s, 0, sizeof s);
    s.profile_id = 3;
    s.level_id = 41;
    s.idr_interval = 30;
    s.reordering_delay = 3;
    s.use_b_slices = 1;
    s.def_horizontal_size = 1920;
    s.def_vertical_size = 1080;
    // 30 / 1.001 is about 29.97 and must agree with the tick fields below.
    s.frame_rate = 30 / 1.001;
    s.num_reference_frames = 4;
    s.search_range = 128;
    s.rd_optimization = 1;
    s.max_l0_active = 4;
    s.max_l1_active = 1;
    // The three quantizers of 20, 22 and 24 lie within min_quant and max_quant, 10 to 51.
    s.quant_pI = 20;
    s.quant_pP = 22;
    s.quant_pB = 24;
    s.bit_rate_mode = 2;
    s.bit_rate_buffer_size = 30000000;
    s.bit_rate = 20000000;
    s.max_bit_rate = 40000000;
    s.inter_search_shape = 1;
    s.entropy_coding_mode = 1;
    s.use_hadamard_transform = 1;
    s.sar_width = 1;
    s.sar_height = 1;
    s.video_format = 5;
    s.num_units_in_tick = 1001;
    // H.264 counts two ticks to a frame: 60000 / (2 * 1001) is about 29.97, the frame_rate above.
    s.time_scale = 60000;
    s.vbv_buffer_fullness = 90;
    s.vbv_buffer_fullness_trg = 90;
    s.vbv_buffer_units = 1;
    s.hrd_maintain = 1;
    s.use_deblocking_filter = 1;
    s.adaptive_deblocking = 1;
    s.video_type = 5;
    s.stream_type = 1;
    s.frame_mbs_mode = 0;
    s.bit_depth_luma = 8;
    s.bit_depth_chroma = 8;
    s.chroma_format = 2;
    s.vui_presentation = 1;
    s.write_au_delimiters = 1;
    s.write_timestamps = 1;
    s.write_seq_par_set = 1;
    s.write_pic_par_set = 1;
    s.log2_max_poc = 8;
    s.log2_max_frame_num = 8;
    s.fixed_frame_rate = 1;
    s.vcsd_mode = 1;
    s.vcsd_sensibility = 50;
    s.slice_arg = 1;
    s.b_slice_reference = 1;
    s.b_slice_pyramid = 1;
    s.me_subpel_mode = 2;
    s.me_weighted_p_mode = 1;
    s.me_weighted_b_mode = 1;
    s.enable_fast_intra_decisions = 1;
    s.enable_fast_inter_decisions = 1;
    s.pic_ar_x = 16;
    // 1920 / 1080 equals 16 / 9, which fits the 1:1 sample aspect ratio set above.
    s.pic_ar_y = 9;
    s.calc_quality = 50;
    s.cpu_opt = 1;
    s.num_threads = 0;
    s.buffering = 1;
    s.min_quant = 10;
    s.max_quant = 51;
    s.encoding_buffering = 1;
    s.min_idr_interval = 1;
    s.adaptive_b_frames = 1;
    s.idr_frequency = 1;
    s.fast_multi_ref_me = 1;
    s.fast_sub_block_me = 1;
    s.allow_out_of_pic_mvs = 1;
    for (int32_t* flag : {&s.enable_intra_big, &s.enable_intra_8x8, &s.enable_intra_4x4, &s.enable_inter_big,
                          &s.enable_inter_8x8, &s.enable_inter_4x4})
        *flag = 1;
    s.fast_rd_optimization = 1;
    s.quant_mode = 1;
    s.adaptive_quant_strength[0] = 50;
    s.adaptive_quant_strength[1] = 50;
    s.adaptive_quant_strength[2] = 50;
    s.black_norm_level = 16;
    s.alpha_opaque_value = 255;
    // The copy does not check the room in the target, so each table must fit its list. Luma and
    // both chroma lists share one 4x4 table for intra and another for inter.
    std::ranges::copy(encoder::kDefaultIntra4x4, s.intra_y_4x4_scaling_list);
    std::ranges::copy(encoder::kDefaultIntra4x4, s.intra_cb_4x4_scaling_list);
    std::ranges::copy(encoder::kDefaultIntra4x4, s.intra_cr_4x4_scaling_list);
    std::ranges::copy(encoder::kDefaultInter4x4, s.inter_y_4x4_scaling_list);
    std::ranges::copy(encoder::kDefaultInter4x4, s.inter_cb_4x4_scaling_list);
    std::ranges::copy(encoder::kDefaultInter4x4, s.inter_cr_4x4_scaling_list);
    std::ranges::copy(encoder::kDefaultIntra8x8, s.intra_y_8x8_scaling_list);
    std::ranges::copy(encoder::kDefaultInter8x8, s.inter_y_8x8_scaling_list);
    return s;
}

} // namespace qv::testing
