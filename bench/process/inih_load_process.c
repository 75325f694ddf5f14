/* SPDX-License-Identifier: MIT */
/* The peer of a host process that only loads one config file: a plain C program that parses the file with
 * Debian's libinih and converts every "AVC Settings" entry into the record, then exits. It shares no code
 * with the module; only the record's layout comes from the public header.
 * Usage: inih_load_process FILE
 * Exit status 0 when the file parsed and each of the 133 keys arrived whole (a list with all its
 * elements), 1 otherwise, 2 on a wrong command line. Prints nothing. */

#include "qv_config_avc/qv_config_avc.h"

#include <ini.h>

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

enum ValueKind { KIND_INT, KIND_DOUBLE, KIND_BYTE };

typedef struct Key {
    const char* name;
    enum ValueKind kind;
    size_t offset;
    int count;
} Key;

#define FIELD_COUNT(field, element) ((int)(sizeof(((AVCEncoderSettings*)0)->field) / sizeof(element)))
#define INT(field)                                                                                           \
    { #field, KIND_INT, offsetof(AVCEncoderSettings, field), 1 }
#define INTS(field)                                                                                          \
    { #field, KIND_INT, offsetof(AVCEncoderSettings, field), FIELD_COUNT(field, int32_t) }
#define DOUBLE(field)                                                                                        \
    { #field, KIND_DOUBLE, offsetof(AVCEncoderSettings, field), 1 }
#define BYTES(name, field)                                                                                   \
    { name, KIND_BYTE, offsetof(AVCEncoderSettings, field), FIELD_COUNT(field, uint8_t) }

/* In the order strcasecmp gives, for bsearch: a key out of order is not found, and the load fails. */
static const Key keys[] = {
    INT(adaptive_b_frames),
    INT(adaptive_deblocking),
    INTS(adaptive_quant_strength),
    INT(air_mode),
    INT(allow_out_of_pic_mvs),
    INT(alpha_incr_flag),
    INT(alpha_opaque_value),
    INT(alpha_transparent_value),
    INT(aux_format_idc),
    INT(b_slice_pyramid),
    INT(b_slice_reference),
    INT(bit_depth_aux),
    INT(bit_depth_chroma),
    INT(bit_depth_luma),
    INT(bit_rate),
    INT(bit_rate_buffer_size),
    INT(bit_rate_mode),
    INT(bit_rate_scale),
    INT(black_norm_level),
    INT(buffering),
    INT(calc_quality),
    INT(cb_offset),
    INT(chroma_format),
    INT(constrained_intra_pred),
    INT(constrained_ref_list),
    INT(cpb_removal_delay),
    INT(cpb_size_scale),
    INT(cpu_opt),
    INT(cr_offset),
    INT(deblocking_alphaC0_offset),
    INT(deblocking_beta_offset),
    INT(def_horizontal_size),
    INT(def_vertical_size),
    INT(denoise_strength_c),
    INT(denoise_strength_y),
    INT(detach_thread),
    INT(drop_frame_timecode),
    INT(enable_fast_inter_decisions),
    INT(enable_fast_intra_decisions),
    INT(enable_inter_4x4),
    INT(enable_inter_8x8),
    INT(enable_inter_big),
    INT(enable_inter_pcm),
    INT(enable_intra_4x4),
    INT(enable_intra_8x8),
    INT(enable_intra_big),
    INT(enable_intra_pcm),
    INT(encoding_buffering),
    INT(entropy_coding_mode),
    INT(fast_multi_ref_me),
    INT(fast_rd_optimization),
    INT(fast_sub_block_me),
    INT(field_order),
    INT(fixed_frame_rate),
    INT(fixed_i_position),
    INT(frame_based_timing),
    INT(frame_mbs_mode),
    DOUBLE(frame_rate),
    INT(grain_mode),
    INT(grain_opt_strength),
    INT(hrd_maintain),
    INT(idr_frequency),
    INT(idr_interval),
    BYTES("inter_cb_4x4_scaling_list[16]", inter_cb_4x4_scaling_list),
    BYTES("inter_cr_4x4_scaling_list[16]", inter_cr_4x4_scaling_list),
    INT(inter_search_shape),
    BYTES("inter_y_4x4_scaling_list[16]", inter_y_4x4_scaling_list),
    BYTES("inter_y_8x8_scaling_list[16]", inter_y_8x8_scaling_list),
    INT(interlace_mode),
    BYTES("intra_cb_4x4_scaling_list[16]", intra_cb_4x4_scaling_list),
    BYTES("intra_cr_4x4_scaling_list[16]", intra_cr_4x4_scaling_list),
    BYTES("intra_y_4x4_scaling_list[16]", intra_y_4x4_scaling_list),
    BYTES("intra_y_8x8_scaling_list[16]", intra_y_8x8_scaling_list),
    INT(isolated_gops),
    INT(level_id),
    INT(live_mode),
    INT(log2_max_frame_num),
    INT(log2_max_poc),
    INT(low_delay),
    INT(max_bit_rate),
    INTS(max_frame_size),
    INT(max_l0_active),
    INT(max_l1_active),
    INT(max_quant),
    INT(max_slice_size),
    INT(me_subpel_mode),
    INT(me_weighted_b_mode),
    INT(me_weighted_p_mode),
    INT(min_idr_interval),
    INT(min_quant),
    INT(num_reference_frames),
    INT(num_threads),
    INT(num_units_in_tick),
    INT(pic_ar_x),
    INT(pic_ar_y),
    INT(pic_order_cnt_type),
    INT(pic_order_present_flag),
    INT(profile_id),
    INT(quant_mode),
    INT(quant_pB),
    INT(quant_pI),
    INT(quant_pP),
    INT(rd_optimization),
    INT(reordering_delay),
    INT(sar_height),
    INT(sar_width),
    INT(search_range),
    INTS(seq_scaling_list_present_flag),
    INT(seq_scaling_matrix_present_flag),
    INT(slice_arg),
    INT(slice_mode),
    INT(stream_type),
    INT(time_scale),
    INT(timestamp_offset),
    INT(use_b_slices),
    INT(use_deblocking_filter),
    INT(use_hadamard_transform),
    INT(vbv_buffer_fullness),
    INT(vbv_buffer_fullness_trg),
    INT(vbv_buffer_units),
    INT(vcsd_mode),
    INT(vcsd_sensibility),
    INT(video_format),
    INT(video_full_range),
    INT(video_pulldown_flag),
    INT(video_type),
    INT(vui_presentation),
    INT(write_au_delimiters),
    INT(write_pic_par_set),
    INT(write_seq_end_code),
    INT(write_seq_par_set),
    INT(write_single_sei_per_nalu),
    INT(write_timestamps),
};
enum { KEY_COUNT = sizeof keys / sizeof keys[0] };

typedef struct Load {
    AVCEncoderSettings* settings;
    unsigned char stored[KEY_COUNT]; /* 1 where the key's value arrived whole */
} Load;

static int compareNameToKey(const void* name, const void* key) {
    return strcasecmp((const char*)name, ((const Key*)key)->name);
}

/* Parses one element at `text` (integers in base 10, or in base 16 after "0x") into `element`; returns
 * where parsing stopped, `text` itself when nothing was read. */
static const char* storeElement(enum ValueKind kind, unsigned char* element, const char* text) {
    char* end = 0;
    if (kind == KIND_DOUBLE) {
        double value = strtod(text, &end);
        memcpy(element, &value, sizeof value);
    } else {
        int hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        long value = strtol(hex ? text + 2 : text, &end, hex ? 16 : 10);
        if (kind == KIND_BYTE) {
            *element = (unsigned char)value;
        } else {
            int32_t narrowed = (int32_t)value;
            memcpy(element, &narrowed, sizeof narrowed);
        }
    }
    return end;
}

/* A single value, or a brace list of elements between commas and spaces; 1 when all elements arrived. */
static int storeValue(AVCEncoderSettings* settings, const Key* key, const char* text) {
    size_t elementBytes = key->kind == KIND_DOUBLE ? sizeof(double) : key->kind == KIND_BYTE ? 1 : 4;
    unsigned char* field = (unsigned char*)settings + key->offset;
    int index = 0;
    if (key->count == 1)
        return storeElement(key->kind, field, text) != text;
    if (*text++ != '{')
        return 0;
    while (index < key->count) {
        const char* end;
        while (*text == ',' || *text == ' ')
            ++text;
        end = storeElement(key->kind, field + (size_t)index * elementBytes, text);
        if (end == text)
            return 0;
        text = end;
        ++index;
    }
    return *text == '}';
}

static int storeEntry(void* user, const char* section, const char* name, const char* value) {
    Load* load = (Load*)user;
    const Key* key;
    if (value == 0 || strcasecmp(section, "AVC Settings") != 0)
        return 1;
    key = (const Key*)bsearch(name, keys, KEY_COUNT, sizeof keys[0], compareNameToKey);
    if (key != 0)
        load->stored[key - keys] = (unsigned char)storeValue(load->settings, key, value);
    return 1;
}

int main(int argc, char** argv) {
    static char numberSign[] = "#";
    static AVCEncoderSettings settings;
    static Load load;
    int index;
    if (argc != 2)
        return 2;
    /* Debian's build cuts lines at 199 characters, which would lose both 64-entry lists, and takes only ";"
     * for comments; its limits are run-time globals. The heap buffer is sized by the initial allocation. */
    ini_use_stack = false;
    ini_initial_alloc = 1024;
    ini_max_line = 1024;
    ini_start_comment_prefixes = numberSign;
    ini_inline_comment_prefixes = numberSign;
    ini_allow_no_value = true;
    load.settings = &settings;
    if (ini_parse(argv[1], storeEntry, &load) != 0)
        return 1;
    for (index = 0; index < KEY_COUNT; ++index)
        if (!load.stored[index])
            return 1;
    return 0;
}
