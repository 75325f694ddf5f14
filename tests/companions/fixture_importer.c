/* SPDX-License-Identifier: MIT */
/* A stand-in importer library for the loader tests: only its two names matter. */
#define FIXTURE_EXPORT __attribute__((visibility("default")))

FIXTURE_EXPORT int mpegInInfoInit(void) {
    return 0;
}
FIXTURE_EXPORT int mpegInGetInfo(void) {
    return 0;
}
