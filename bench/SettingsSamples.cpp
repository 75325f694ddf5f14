#include "SettingsSamples.h"

#include "ValueText.h"
#include "settings/SettingsKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace qv::bench {

namespace {

using settings::SettingsKey;

// The standard's default scaling lists, in the order they are transmitted.
constexpr std::array<uint8_t, 16> kDefaultIntra4x4 = {6,  13, 13, 20, 20, 20, 28, 28,
                                                      28, 28, 32, 32, 32, 37, 37, 42};
constexpr std::array<uint8_t, 16> kDefaultInter4x4 = {10, 14, 14, 20, 20, 20, 24, 24,
                                                      24, 24, 27, 27, 27, 30, 30, 34};
constexpr std::array<uint8_t, 64> kDefaultIntra8x8 = {
    6,  10, 10, 13, 11, 13, 16, 16, 16, 16, 18, 18, 18, 18, 18, 23, 23, 23, 23, 23, 23, 25,
    25, 25, 25, 25, 25, 25, 27, 27, 27, 27, 27, 27, 27, 27, 29, 29, 29, 29, 29, 29, 29, 31,
    31, 31, 31, 31, 31, 33, 33, 33, 33, 33, 36, 36, 36, 36, 38, 38, 38, 40, 40, 42};
constexpr std::array<uint8_t, 64> kDefaultInter8x8 = {
    9,  13, 13, 15, 13, 15, 17, 17, 17, 17, 19, 19, 19, 19, 19, 21, 21, 21, 21, 21, 21, 22,
    22, 22, 22, 22, 22, 22, 24, 24, 24, 24, 24, 24, 24, 24, 25, 25, 25, 25, 25, 25, 25, 27,
    27, 27, 27, 27, 27, 28, 28, 28, 28, 28, 30, 30, 30, 30, 32, 32, 32, 33, 33, 35};

void changeElement(const SettingsKey& key, unsigned char* element) {
    if (key.type == "dbl") {
        const double changed = 25.0;
        std::memcpy(element, &changed, sizeof changed);
    } else if (key.type == "byte") {
        *element = uint8_t(*element + 1);
    } else {
        int32_t value;
        std::memcpy(&value, element, sizeof value);
        ++value;
        std::memcpy(element, &value, sizeof value);
    }
}

} // namespace

AVCEncoderSettings typicalSettings() {
    AVCEncoderSettings s{};
    s.profile_id = 100;
    s.level_id = 40;
    s.idr_interval = 30;
    s.reordering_delay = 2;
    s.use_b_slices = 1;
    s.def_horizontal_size = 1920;
    s.def_vertical_size = 1080;
    s.frame_rate = 30.0 / 1.001;
    s.num_reference_frames = 4;
    s.search_range = 255;
    s.rd_optimization = 1;
    s.max_l0_active = 3;
    s.max_l1_active = 1;
    s.quant_pI = 24;
    s.quant_pP = 26;
    s.quant_pB = 28;
    s.bit_rate_mode = 1;
    s.bit_rate_buffer_size = 20000000;
    s.bit_rate = 15000000;
    s.max_bit_rate = 20000000;
    s.inter_search_shape = 1;
    s.entropy_coding_mode = 1;
    s.use_hadamard_transform = 1;
    s.sar_width = 1;
    s.sar_height = 1;
    s.video_format = 2;
    s.num_units_in_tick = 1001;
    s.time_scale = 60000;
    s.vbv_buffer_fullness = 90;
    s.vbv_buffer_fullness_trg = 90;
    s.cpb_removal_delay = 2;
    s.bit_rate_scale = 4;
    s.cpb_size_scale = 6;
    s.hrd_maintain = 1;
    s.use_deblocking_filter = 1;
    s.adaptive_deblocking = 1;
    s.video_type = 7;
    s.stream_type = 1;
    s.frame_mbs_mode = 0;
    s.bit_depth_luma = 8;
    s.bit_depth_chroma = 8;
    s.chroma_format = 1;
    s.vui_presentation = 1;
    s.write_au_delimiters = 1;
    s.write_timestamps = 1;
    s.write_seq_par_set = 1;
    s.write_pic_par_set = 1;
    s.log2_max_poc = 8;
    s.log2_max_frame_num = 8;
    s.fixed_frame_rate = 1;
    s.slice_mode = 1;
    s.slice_arg = 4;
    s.b_slice_reference = 1;
    s.b_slice_pyramid = 1;
    s.me_subpel_mode = 2;
    s.me_weighted_p_mode = 1;
    s.enable_fast_intra_decisions = 1;
    s.enable_fast_inter_decisions = 1;
    s.pic_ar_x = 16;
    s.pic_ar_y = 9;
    s.calc_quality = 2;
    s.cpu_opt = 1;
    s.num_threads = 8;
    s.buffering = 1;
    s.min_quant = 1;
    s.max_quant = 51;
    s.encoding_buffering = 1;
    s.min_idr_interval = 1;
    s.adaptive_b_frames = 1;
    s.idr_frequency = 1;
    s.fast_multi_ref_me = 1;
    s.fast_sub_block_me = 1;
    s.allow_out_of_pic_mvs = 1;
    s.enable_intra_big = 1;
    s.enable_intra_8x8 = 1;
    s.enable_intra_4x4 = 1;
    s.enable_inter_big = 1;
    s.enable_inter_8x8 = 1;
    s.enable_inter_4x4 = 1;
    s.fast_rd_optimization = 1;
    s.quant_mode = 1;
    for (int32_t& strength : s.adaptive_quant_strength)
        strength = 50;
    s.denoise_strength_y = 0;
    s.black_norm_level = 16;
    s.alpha_opaque_value = 255;
    s.seq_scaling_matrix_present_flag = 1;
    std::ranges::copy(kDefaultIntra4x4, s.intra_y_4x4_scaling_list);
    std::ranges::copy(kDefaultIntra4x4, s.intra_cb_4x4_scaling_list);
    std::ranges::copy(kDefaultIntra4x4, s.intra_cr_4x4_scaling_list);
    std::ranges::copy(kDefaultInter4x4, s.inter_y_4x4_scaling_list);
    std::ranges::copy(kDefaultInter4x4, s.inter_cb_4x4_scaling_list);
    std::ranges::copy(kDefaultInter4x4, s.inter_cr_4x4_scaling_list);
    std::ranges::copy(kDefaultIntra8x8, s.intra_y_8x8_scaling_list);
    std::ranges::copy(kDefaultInter8x8, s.inter_y_8x8_scaling_list);
    return s;
}

AVCEncoderSettings changedSettings(const AVCEncoderSettings& settings) {
    AVCEncoderSettings changed = settings;
    for (const SettingsKey& key : settings::settingsKeys())
        for (int index = 0; index < key.count; ++index)
            changeElement(key, fieldAt(changed, key, index));
    return changed;
}

std::string settingsEntriesText(const AVCEncoderSettings& settings) {
    std::string text;
    for (const SettingsKey& key : settings::settingsKeys()) {
        std::array<char, 64> name;
        const int nameLength =
            std::snprintf(name.data(), name.size(), "%-31.*s = ", int(key.key.size()), key.key.data());
        text.append(name.data(), std::size_t(nameLength));
        text += formatValueText(settings, key);
        text += '\n';
    }
    return text;
}

bool sameSettingsValues(const AVCEncoderSettings& left, const AVCEncoderSettings& right) {
    // Our load snaps near-NTSC rates to the exact quotient; a peer's plain conversion differs in the last
    // bits.
    constexpr double kFrameRateTolerance = 1e-9;
    return std::ranges::all_of(settings::settingsKeys(), [&](const SettingsKey& key) {
        if (key.type == "dbl")
            return std::fabs(left.frame_rate - right.frame_rate) < kFrameRateTolerance;
        const std::size_t bytes = std::size_t(key.count) * elementBytes(key);
        return std::memcmp(fieldAt(left, key, 0), fieldAt(right, key, 0), bytes) == 0;
    });
}

} // namespace qv::bench
