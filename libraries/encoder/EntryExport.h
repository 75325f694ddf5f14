/* SPDX-License-Identifier: MIT */
#pragma once
// Marks a C entry point of the library: the only symbols its export lists let out.

#define QV_ENCODER_EXPORT extern "C" __attribute__((visibility("default")))
