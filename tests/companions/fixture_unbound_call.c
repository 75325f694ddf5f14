/* SPDX-License-Identifier: MIT */
/* Added to a fixture library: a call to a function no library defines, which the library never makes. Bound
   at load, it makes the open fail; bound when first made, as a system library's calls are, it does not. */
extern void qv_fixture_defined_nowhere(void);

__attribute__((visibility("default"))) void qvFixtureCallsNowhere(void) {
    qv_fixture_defined_nowhere();
}
