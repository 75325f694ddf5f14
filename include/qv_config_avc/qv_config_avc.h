/* SPDX-License-Identifier: MIT */
/* Public interface of the AVC/H.264 encoder configuration module (qv_config_avc).
 *
 * A host loads the module, asks AVCConfigGetAPIExt for an entry point by its function id and calls it.
 * This header is plain C (it also compiles as C++) and is the only thing a host needs.
 */
#ifndef QV_CONFIG_AVC_H
#define QV_CONFIG_AVC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
/* The calling convention is part of each function pointer type below, so host and module must
   compile with the same one. On 32-bit x86 a mismatch would corrupt the stack at the call; 64-bit
   Windows compilers accept the word and ignore it. */
#define QV_AVC_CALL __cdecl
#ifdef QV_CONFIG_AVC_BUILDING
/* Chosen when QV_CONFIG_AVC_BUILDING is defined, which belongs in the build that defines
   AVCConfigGetAPIExt; a host leaves it undefined and gets the import form. */
#define QV_AVC_EXPORT __declspec(dllexport)
#else
/* A host that only looks the function up at run time, as the loader header does, never refers to
   this declaration and so needs no import library. */
#define QV_AVC_EXPORT __declspec(dllimport)
#endif
#else
#define QV_AVC_CALL
/* Keeps the symbol visible to dlsym even when the library is compiled with hidden visibility as
   the default. */
#define QV_AVC_EXPORT __attribute__((visibility("default")))
#endif

/* Function ids accepted by AVCConfigGetAPIExt. */
enum {
    /* Each id goes with one function type below: the lookup returns a bare void*, so the compiler
       cannot notice an id cast to the wrong type. The loader header shows the four right pairs. */
    QV_AVC_FN_MODULE_INFO = 0x0001,
    QV_AVC_FN_LOAD_FILE = 0x2001,
    QV_AVC_FN_SAVE_FILE = 0x2002,
    QV_AVC_FN_SHOW_DIALOG = 0x2008
};

/* Items of the module information entry point. */
enum {
    /* The entry point takes no buffer size and a text comes without a terminator, so the caller
       must provide enough room and mark the end itself, for example by zeroing the buffer first.
       The version text below takes 11 bytes and the platform text 14. */
    QV_AVC_INFO_NAME = 1,    /* text, no terminating zero */
    /* The uint32 items need four writable bytes at the buffer. */
    QV_AVC_INFO_VALUE_2 = 2, /* uint32 0 */
    QV_AVC_INFO_VALUE_3 = 3, /* uint32 1 */
    QV_AVC_INFO_VERSION = 4, /* text "8.5.0.14265", no terminating zero */
    QV_AVC_INFO_PLATFORM = 5 /* text "QVPLATFORM_X64", no terminating zero */
};

/* Results of the information, load and save entry points. */
enum { QV_AVC_OK = 0, QV_AVC_FAILED = 1 };

/* Results of the dialog entry point. */
enum { QV_AVC_DLG_NOT_STARTED = 1, QV_AVC_DLG_ACCEPTED = 1000, QV_AVC_DLG_NOT_ACCEPTED = 1001 };

/* Dialog option flags (bits of the uint32 passed to the dialog entry point). */
#define QV_AVC_DLG_BASIC_TAB 0x00000001u
/* Each option is a single bit, so options combine with a bitwise or: both tabs with load and save
   are 0x01 | 0x02 | 0x10 = 0x13. A new option needs a bit that no other one uses. */
#define QV_AVC_DLG_ADVANCED_TAB 0x00000002u
#define QV_AVC_DLG_LOAD_SAVE 0x00000010u
#define QV_AVC_DLG_SKIP_FIRST_CHECK 0x00000020u
#define QV_AVC_DLG_MESSAGE_COLOURS 0x00000040u
#define QV_AVC_DLG_HIDE_BANNER 0x00001000u
/* The six lock options are separate neighbouring bits, 13 to 18, so any subset can be passed; all
   of them together are 0x0007E000. */
#define QV_AVC_DLG_LOCK_PRESET 0x00002000u
#define QV_AVC_DLG_LOCK_SIZE 0x00004000u
#define QV_AVC_DLG_LOCK_FRAME_RATE 0x00008000u
#define QV_AVC_DLG_LOCK_PIXEL_ASPECT 0x00010000u
#define QV_AVC_DLG_LOCK_PROFILE 0x00020000u
#define QV_AVC_DLG_LOCK_LEVEL 0x00040000u
#define QV_AVC_DLG_HOST_APPLICATION 0x10000000u

/* The encoder settings record: 8316 bytes (packed to 4 bytes, so the double does not pad the end),
 * little-endian, shared with the encoder library. Fields carry the names of their config keys; the reserved
 * stretches belong to the encoder library. */
#pragma pack(push, 4)
typedef struct AVCEncoderSettings {
    /* Order and width of the fields fix the binary layout. A field inserted, removed or resized
       moves everything after it, and the offset checks at the end of this header then stop the
       build. */
    int32_t profile_id;
    int32_t level_id;
    int32_t idr_interval;
    int32_t reordering_delay;
    int32_t use_b_slices;
    int32_t interlace_mode;
    int32_t def_horizontal_size;
    int32_t def_vertical_size;
    /* The only field wider than four bytes. The eight int32 fields before it end at 32, a multiple
       of 8, so it lies at its natural alignment within the record; but the record itself may start
       at an address that is only a multiple of 4. */
    double frame_rate;
    int32_t num_reference_frames;
    int32_t search_range;
    int32_t rd_optimization;
    int32_t max_l0_active;
    int32_t max_l1_active;
    int32_t quant_pI;
    int32_t quant_pP;
    int32_t quant_pB;
    int32_t bit_rate_mode;
    int32_t bit_rate_buffer_size;
    int32_t bit_rate;
    int32_t max_bit_rate;
    int32_t inter_search_shape;
    int32_t entropy_coding_mode;
    int32_t use_hadamard_transform;
    int32_t sar_width;
    int32_t sar_height;
    int32_t video_format;
    int32_t video_full_range;
    int32_t num_units_in_tick;
    int32_t time_scale;
    int32_t vbv_buffer_fullness;
    int32_t vbv_buffer_fullness_trg;
    int32_t vbv_buffer_units;
    int32_t cpb_removal_delay;
    /* A reserved stretch is named after its own offset: the field before it starts at 136 and ends
       at 140. Its length carries on to the next named field, 140 + 12 = 152. To name a field
       inside a stretch, split the stretch so that the sum stays the same, and rename what remains
       after the new field. */
    uint8_t reserved_140[12];
    int32_t bit_rate_scale;
    int32_t cpb_size_scale;
    /* Four int32 values, 16 bytes in all, so the next field starts at 160 + 16 = 176. */
    int32_t max_frame_size[4];
    int32_t hrd_maintain;
    uint8_t reserved_180[76];
    int32_t use_deblocking_filter;
    int32_t deblocking_alphaC0_offset;
    int32_t deblocking_beta_offset;
    int32_t adaptive_deblocking;
    /* 272 + 1532 = 1804, where video_type starts. The lengths of the reserved stretches are all
       multiples of 4, so the compiler adds no hidden padding after them and whole records can be
       compared byte by byte, as the config writer fuzzer does with memcmp. */
    uint8_t reserved_272[1532];
    int32_t video_type;
    int32_t video_pulldown_flag;
    uint8_t reserved_1812[400];
    int32_t stream_type;
    int32_t frame_mbs_mode;
    uint8_t reserved_2220[24];
    int32_t bit_depth_luma;
    int32_t bit_depth_chroma;
    int32_t chroma_format;
    uint8_t reserved_2256[56];
    int32_t vui_presentation;
    int32_t write_au_delimiters;
    int32_t write_seq_end_code;
    int32_t write_timestamps;
    int32_t timestamp_offset;
    int32_t drop_frame_timecode;
    int32_t write_single_sei_per_nalu;
    int32_t write_seq_par_set;
    int32_t write_pic_par_set;
    int32_t log2_max_poc;
    int32_t log2_max_frame_num;
    int32_t pic_order_cnt_type;
    int32_t pic_order_present_flag;
    int32_t fixed_frame_rate;
    int32_t frame_based_timing;
    uint8_t reserved_2372[464];
    int32_t vcsd_mode;
    int32_t vcsd_sensibility;
    int32_t slice_mode;
    int32_t slice_arg;
    int32_t b_slice_reference;
    int32_t b_slice_pyramid;
    int32_t cb_offset;
    int32_t cr_offset;
    int32_t me_subpel_mode;
    int32_t me_weighted_p_mode;
    int32_t me_weighted_b_mode;
    int32_t enable_fast_intra_decisions;
    int32_t enable_fast_inter_decisions;
    int32_t pic_ar_x;
    int32_t pic_ar_y;
    int32_t calc_quality;
    int32_t cpu_opt;
    int32_t num_threads;
    int32_t live_mode;
    int32_t buffering;
    int32_t min_quant;
    int32_t max_quant;
    int32_t max_slice_size;
    uint8_t reserved_2928[12];
    int32_t encoding_buffering;
    int32_t low_delay;
    int32_t air_mode;
    int32_t detach_thread;
    int32_t constrained_intra_pred;
    /* 2960 + 1140 = 4100, the offset of min_idr_interval. */
    uint8_t reserved_2960[1140];
    int32_t min_idr_interval;
    int32_t adaptive_b_frames;
    int32_t idr_frequency;
    int32_t field_order;
    int32_t fixed_i_position;
    int32_t isolated_gops;
    uint8_t reserved_4124[192];
    int32_t fast_multi_ref_me;
    int32_t fast_sub_block_me;
    int32_t allow_out_of_pic_mvs;
    int32_t constrained_ref_list;
    uint8_t reserved_4332[384];
    int32_t enable_intra_big;
    int32_t enable_intra_8x8;
    int32_t enable_intra_4x4;
    int32_t enable_intra_pcm;
    int32_t enable_inter_big;
    int32_t enable_inter_8x8;
    int32_t enable_inter_4x4;
    int32_t enable_inter_pcm;
    uint8_t reserved_4748[368];
    int32_t fast_rd_optimization;
    int32_t quant_mode;
    int32_t grain_mode;
    int32_t grain_opt_strength;
    uint8_t reserved_5132[360];
    /* Eight int32 values: 5492 + 32 = 5524, where denoise_strength_y starts. */
    int32_t adaptive_quant_strength[8];
    int32_t denoise_strength_y;
    int32_t denoise_strength_c;
    int32_t black_norm_level;
    uint8_t reserved_5536[512];
    int32_t aux_format_idc;
    int32_t bit_depth_aux;
    int32_t alpha_incr_flag;
    int32_t alpha_opaque_value;
    int32_t alpha_transparent_value;
    uint8_t reserved_6068[400];
    int32_t seq_scaling_matrix_present_flag;
    /* Eight flags, as many as there are lists below (six of 4x4 and two of 8x8). They are int32
       values while the list entries are bytes, so they take 32 bytes: 6472 + 32 = 6504. */
    int32_t seq_scaling_list_present_flag[8];
    /* The lists stand in the order in which H.264 numbers them: intra Y, Cb, Cr, inter Y, Cb, Cr
       for 4x4, then intra Y and inter Y for 8x8. Each holds one byte per coefficient, so the six
       small ones take 96 bytes and end at 6600. */
    uint8_t intra_y_4x4_scaling_list[16];
    uint8_t intra_cb_4x4_scaling_list[16];
    uint8_t intra_cr_4x4_scaling_list[16];
    uint8_t inter_y_4x4_scaling_list[16];
    uint8_t inter_cb_4x4_scaling_list[16];
    uint8_t inter_cr_4x4_scaling_list[16];
    /* 64 coefficients each; the two lists end at 6600 + 128 = 6728. */
    uint8_t intra_y_8x8_scaling_list[64];
    uint8_t inter_y_8x8_scaling_list[64];
    /* Fills the record up to its full size: 6728 + 1588 = 8316. No named field follows, so only
       the size check notices a wrong length here. */
    uint8_t reserved_6728[1588];
} AVCEncoderSettings;
#pragma pack(pop)

/* Written as a number and not as sizeof, so that the check below compares the compiler's layout
   with an independent figure. */
#define QV_AVC_SETTINGS_SIZE 8316

/* The buffer's type depends on the item asked for: characters for the text items, a uint32 for the
   two values. */
typedef int32_t(QV_AVC_CALL* AVCConfigModuleInfoFn)(uint32_t item, void* buffer);
typedef int32_t(QV_AVC_CALL* AVCConfigLoadFileFn)(AVCEncoderSettings* settings, const char* path);
/* The record is not const here, so the type does not promise a host that a save leaves it
   untouched. */
typedef int32_t(QV_AVC_CALL* AVCConfigSaveFileFn)(AVCEncoderSettings* settings, const char* path);
/* Returns the QV_AVC_DLG_ results, not QV_AVC_OK or QV_AVC_FAILED: an accepted dialog gives 1000,
   so a test for zero would miss it. */
typedef int32_t(QV_AVC_CALL* AVCConfigShowDialogFn)(AVCEncoderSettings* settings, uint32_t flags, void* host);

/* Returns the entry point for a function id (cast it to the matching type above), or null. */
QV_AVC_EXPORT void* QV_AVC_CALL AVCConfigGetAPIExt(uint32_t id);
/* For a host that finds AVCConfigGetAPIExt by name at run time: the looked-up address is cast to
   this type, and the calls through it fetch the other entry points. */
typedef void*(QV_AVC_CALL* AVCConfigGetAPIExtFn)(uint32_t id);

/* The layout is part of the interface: the host, this module and the encoder library share it. */
#if defined(__cplusplus)
#define QV_AVC_STATIC_ASSERT static_assert
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
/* The C11 keyword itself, which needs no <assert.h>. */
#define QV_AVC_STATIC_ASSERT _Static_assert
#else
/* C99 has no static assertion: an array of negative size stops the build instead. */
#define QV_AVC_GLUE_(a, b) a##b
/* The extra step lets __LINE__ expand before it is pasted. Operands of ## are not expanded, so
   pasting directly would give every check the same name, qv_avc_layout_check___LINE__, and C99
   does not allow a typedef to be repeated. */
#define QV_AVC_GLUE(a, b) QV_AVC_GLUE_(a, b)
/* A false condition gives the array size -1, which does not compile; a true one declares an unused
   type and produces no code. The message is dropped in this form. The name is built from the
   source line, so two checks must not share one. */
#define QV_AVC_STATIC_ASSERT(condition, message)                                                             \
    typedef char QV_AVC_GLUE(qv_avc_layout_check_, __LINE__)[(condition) ? 1 : -1]
#endif
/* #field turns the field's name into text, so a failure reads "offset of bit_rate", for example,
   wherever the compiler shows the message. */
#define QV_AVC_CHECK_OFFSET(field, offset)                                                                   \
    QV_AVC_STATIC_ASSERT(offsetof(AVCEncoderSettings, field) == (offset), "offset of " #field)
/* Guards the end of the record, which the offset checks do not reach. Without the 4-byte packing,
   a compiler that aligns double to 8 would round 8316 up to 8320 and fail here. */
QV_AVC_STATIC_ASSERT(sizeof(AVCEncoderSettings) == QV_AVC_SETTINGS_SIZE, "size of the settings record");
/* One check for each named field, in the order of the record. Since a wrong length shifts
   everything behind it, the first check that fails points to the place: the fault lies between
   that field and the one checked before it. */
QV_AVC_CHECK_OFFSET(profile_id, 0);
QV_AVC_CHECK_OFFSET(level_id, 4);
QV_AVC_CHECK_OFFSET(idr_interval, 8);
QV_AVC_CHECK_OFFSET(reordering_delay, 12);
QV_AVC_CHECK_OFFSET(use_b_slices, 16);
QV_AVC_CHECK_OFFSET(interlace_mode, 20);
QV_AVC_CHECK_OFFSET(def_horizontal_size, 24);
QV_AVC_CHECK_OFFSET(def_vertical_size, 28);
QV_AVC_CHECK_OFFSET(frame_rate, 32);
/* 40 and not 36, because frame_rate before it takes eight bytes. */
QV_AVC_CHECK_OFFSET(num_reference_frames, 40);
QV_AVC_CHECK_OFFSET(search_range, 44);
QV_AVC_CHECK_OFFSET(rd_optimization, 48);
QV_AVC_CHECK_OFFSET(max_l0_active, 52);
QV_AVC_CHECK_OFFSET(max_l1_active, 56);
QV_AVC_CHECK_OFFSET(quant_pI, 60);
QV_AVC_CHECK_OFFSET(quant_pP, 64);
QV_AVC_CHECK_OFFSET(quant_pB, 68);
QV_AVC_CHECK_OFFSET(bit_rate_mode, 72);
QV_AVC_CHECK_OFFSET(bit_rate_buffer_size, 76);
QV_AVC_CHECK_OFFSET(bit_rate, 80);
QV_AVC_CHECK_OFFSET(max_bit_rate, 84);
QV_AVC_CHECK_OFFSET(inter_search_shape, 88);
QV_AVC_CHECK_OFFSET(entropy_coding_mode, 92);
QV_AVC_CHECK_OFFSET(use_hadamard_transform, 96);
QV_AVC_CHECK_OFFSET(sar_width, 100);
QV_AVC_CHECK_OFFSET(sar_height, 104);
QV_AVC_CHECK_OFFSET(video_format, 108);
QV_AVC_CHECK_OFFSET(video_full_range, 112);
QV_AVC_CHECK_OFFSET(num_units_in_tick, 116);
QV_AVC_CHECK_OFFSET(time_scale, 120);
QV_AVC_CHECK_OFFSET(vbv_buffer_fullness, 124);
QV_AVC_CHECK_OFFSET(vbv_buffer_fullness_trg, 128);
QV_AVC_CHECK_OFFSET(vbv_buffer_units, 132);
QV_AVC_CHECK_OFFSET(cpb_removal_delay, 136);
/* The first check behind a reserved stretch. The stretches have no checks of their own; a wrong
   length shows at the next named field, here 140 + 12 = 152. */
QV_AVC_CHECK_OFFSET(bit_rate_scale, 152);
QV_AVC_CHECK_OFFSET(cpb_size_scale, 156);
QV_AVC_CHECK_OFFSET(max_frame_size, 160);
QV_AVC_CHECK_OFFSET(hrd_maintain, 176);
QV_AVC_CHECK_OFFSET(use_deblocking_filter, 256);
QV_AVC_CHECK_OFFSET(deblocking_alphaC0_offset, 260);
QV_AVC_CHECK_OFFSET(deblocking_beta_offset, 264);
QV_AVC_CHECK_OFFSET(adaptive_deblocking, 268);
QV_AVC_CHECK_OFFSET(video_type, 1804);
QV_AVC_CHECK_OFFSET(video_pulldown_flag, 1808);
QV_AVC_CHECK_OFFSET(stream_type, 2212);
QV_AVC_CHECK_OFFSET(frame_mbs_mode, 2216);
QV_AVC_CHECK_OFFSET(bit_depth_luma, 2244);
QV_AVC_CHECK_OFFSET(bit_depth_chroma, 2248);
QV_AVC_CHECK_OFFSET(chroma_format, 2252);
QV_AVC_CHECK_OFFSET(vui_presentation, 2312);
QV_AVC_CHECK_OFFSET(write_au_delimiters, 2316);
QV_AVC_CHECK_OFFSET(write_seq_end_code, 2320);
QV_AVC_CHECK_OFFSET(write_timestamps, 2324);
QV_AVC_CHECK_OFFSET(timestamp_offset, 2328);
QV_AVC_CHECK_OFFSET(drop_frame_timecode, 2332);
QV_AVC_CHECK_OFFSET(write_single_sei_per_nalu, 2336);
QV_AVC_CHECK_OFFSET(write_seq_par_set, 2340);
QV_AVC_CHECK_OFFSET(write_pic_par_set, 2344);
QV_AVC_CHECK_OFFSET(log2_max_poc, 2348);
QV_AVC_CHECK_OFFSET(log2_max_frame_num, 2352);
QV_AVC_CHECK_OFFSET(pic_order_cnt_type, 2356);
QV_AVC_CHECK_OFFSET(pic_order_present_flag, 2360);
QV_AVC_CHECK_OFFSET(fixed_frame_rate, 2364);
QV_AVC_CHECK_OFFSET(frame_based_timing, 2368);
/* 2372 + 464 = 2836, across the stretch after frame_based_timing. */
QV_AVC_CHECK_OFFSET(vcsd_mode, 2836);
QV_AVC_CHECK_OFFSET(vcsd_sensibility, 2840);
QV_AVC_CHECK_OFFSET(slice_mode, 2844);
QV_AVC_CHECK_OFFSET(slice_arg, 2848);
QV_AVC_CHECK_OFFSET(b_slice_reference, 2852);
QV_AVC_CHECK_OFFSET(b_slice_pyramid, 2856);
QV_AVC_CHECK_OFFSET(cb_offset, 2860);
QV_AVC_CHECK_OFFSET(cr_offset, 2864);
QV_AVC_CHECK_OFFSET(me_subpel_mode, 2868);
QV_AVC_CHECK_OFFSET(me_weighted_p_mode, 2872);
QV_AVC_CHECK_OFFSET(me_weighted_b_mode, 2876);
QV_AVC_CHECK_OFFSET(enable_fast_intra_decisions, 2880);
QV_AVC_CHECK_OFFSET(enable_fast_inter_decisions, 2884);
QV_AVC_CHECK_OFFSET(pic_ar_x, 2888);
QV_AVC_CHECK_OFFSET(pic_ar_y, 2892);
QV_AVC_CHECK_OFFSET(calc_quality, 2896);
QV_AVC_CHECK_OFFSET(cpu_opt, 2900);
QV_AVC_CHECK_OFFSET(num_threads, 2904);
QV_AVC_CHECK_OFFSET(live_mode, 2908);
QV_AVC_CHECK_OFFSET(buffering, 2912);
QV_AVC_CHECK_OFFSET(min_quant, 2916);
QV_AVC_CHECK_OFFSET(max_quant, 2920);
QV_AVC_CHECK_OFFSET(max_slice_size, 2924);
QV_AVC_CHECK_OFFSET(encoding_buffering, 2940);
QV_AVC_CHECK_OFFSET(low_delay, 2944);
QV_AVC_CHECK_OFFSET(air_mode, 2948);
QV_AVC_CHECK_OFFSET(detach_thread, 2952);
QV_AVC_CHECK_OFFSET(constrained_intra_pred, 2956);
QV_AVC_CHECK_OFFSET(min_idr_interval, 4100);
QV_AVC_CHECK_OFFSET(adaptive_b_frames, 4104);
QV_AVC_CHECK_OFFSET(idr_frequency, 4108);
QV_AVC_CHECK_OFFSET(field_order, 4112);
QV_AVC_CHECK_OFFSET(fixed_i_position, 4116);
QV_AVC_CHECK_OFFSET(isolated_gops, 4120);
QV_AVC_CHECK_OFFSET(fast_multi_ref_me, 4316);
QV_AVC_CHECK_OFFSET(fast_sub_block_me, 4320);
QV_AVC_CHECK_OFFSET(allow_out_of_pic_mvs, 4324);
QV_AVC_CHECK_OFFSET(constrained_ref_list, 4328);
QV_AVC_CHECK_OFFSET(enable_intra_big, 4716);
QV_AVC_CHECK_OFFSET(enable_intra_8x8, 4720);
QV_AVC_CHECK_OFFSET(enable_intra_4x4, 4724);
QV_AVC_CHECK_OFFSET(enable_intra_pcm, 4728);
QV_AVC_CHECK_OFFSET(enable_inter_big, 4732);
QV_AVC_CHECK_OFFSET(enable_inter_8x8, 4736);
QV_AVC_CHECK_OFFSET(enable_inter_4x4, 4740);
QV_AVC_CHECK_OFFSET(enable_inter_pcm, 4744);
QV_AVC_CHECK_OFFSET(fast_rd_optimization, 5116);
QV_AVC_CHECK_OFFSET(quant_mode, 5120);
QV_AVC_CHECK_OFFSET(grain_mode, 5124);
QV_AVC_CHECK_OFFSET(grain_opt_strength, 5128);
QV_AVC_CHECK_OFFSET(adaptive_quant_strength, 5492);
QV_AVC_CHECK_OFFSET(denoise_strength_y, 5524);
QV_AVC_CHECK_OFFSET(denoise_strength_c, 5528);
QV_AVC_CHECK_OFFSET(black_norm_level, 5532);
QV_AVC_CHECK_OFFSET(aux_format_idc, 6048);
QV_AVC_CHECK_OFFSET(bit_depth_aux, 6052);
QV_AVC_CHECK_OFFSET(alpha_incr_flag, 6056);
QV_AVC_CHECK_OFFSET(alpha_opaque_value, 6060);
QV_AVC_CHECK_OFFSET(alpha_transparent_value, 6064);
QV_AVC_CHECK_OFFSET(seq_scaling_matrix_present_flag, 6468);
QV_AVC_CHECK_OFFSET(seq_scaling_list_present_flag, 6472);
QV_AVC_CHECK_OFFSET(intra_y_4x4_scaling_list, 6504);
QV_AVC_CHECK_OFFSET(intra_cb_4x4_scaling_list, 6520);
QV_AVC_CHECK_OFFSET(intra_cr_4x4_scaling_list, 6536);
QV_AVC_CHECK_OFFSET(inter_y_4x4_scaling_list, 6552);
QV_AVC_CHECK_OFFSET(inter_cb_4x4_scaling_list, 6568);
QV_AVC_CHECK_OFFSET(inter_cr_4x4_scaling_list, 6584);
QV_AVC_CHECK_OFFSET(intra_y_8x8_scaling_list, 6600);
/* The last named field. It ends at 6664 + 64 = 6728, and the size check covers the reserved bytes
   from there on. */
QV_AVC_CHECK_OFFSET(inter_y_8x8_scaling_list, 6664);
#undef QV_AVC_CHECK_OFFSET

#ifdef __cplusplus
}
#endif

#endif /* QV_CONFIG_AVC_H */
