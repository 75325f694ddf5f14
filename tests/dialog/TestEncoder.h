/* SPDX-License-Identifier: MIT */
/* A stand-in encoder library whose defaults and verdict the dialog tests control. */
#ifndef QV_TEST_ENCODER_H
#define QV_TEST_ENCODER_H

#include "qv_config_avc/qv_config_avc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TEST_ENCODER_MESSAGE_SIZE 256

typedef struct TestEncoderControl {
    /* What the next checks answer and print; an empty message is not printed. */
    int32_t verdict;
    char warning[TEST_ENCODER_MESSAGE_SIZE];
    char error[TEST_ENCODER_MESSAGE_SIZE];
    char information[TEST_ENCODER_MESSAGE_SIZE];
    /* The frame rate the defaults write; 0 picks 25 for PAL and 30000/1001 otherwise. */
    double defaultsFrameRate;
    /* Non-zero: the defaults leave slice_arg at 0. */
    int32_t defaultsWithoutSlices;
    /* What the calls saw. */
    int32_t defaultsCalls;
    int32_t lastPreset;
    int32_t lastPal;
    int32_t checkCalls;
    /* Non-zero: each check writes this into num_threads, as a library that corrects a record does. */
    int32_t checkSetsThreads;
} TestEncoderControl;

__attribute__((visibility("default"))) TestEncoderControl* testEncoderControl(void);

/* The threads value every preset of this library writes, so that a restored preset is recognisable. */
#define TEST_ENCODER_PRESET_THREADS 3

#ifdef __cplusplus
}

#include <cstring>

// The loaded stand-in's control block.
inline TestEncoderControl& encoder() {
    return *testEncoderControl();
}

// What the next checks print, one message of each kind (cut to the block's size).
inline void setMessages(const char* warning, const char* error, const char* information) {
    std::strncpy(encoder().warning, warning, TEST_ENCODER_MESSAGE_SIZE - 1);
    std::strncpy(encoder().error, error, TEST_ENCODER_MESSAGE_SIZE - 1);
    std::strncpy(encoder().information, information, TEST_ENCODER_MESSAGE_SIZE - 1);
}
#endif

#endif
