/* SPDX-License-Identifier: MIT */
#pragma once
// The ranges of settings that the dialog's fields offer and the encoder library's check accepts alike, so
// that a field never offers a value the check refuses nor withholds one it allows. Ranges that only a
// field has (its form fixes them) or only the check has (limits of the H.264 standard) stay with them.

namespace qv::settings {

struct SettingRange {
    int minimum;
    int maximum;
};

// Encoder threads (num_threads); 0 is one per processor.
inline constexpr SettingRange kThreadRange{0, 16};
// B-frames between two P-frames; the record stores one more, the reordering delay (reordering_delay).
inline constexpr SettingRange kBFrameRange{0, 3};

} // namespace qv::settings
