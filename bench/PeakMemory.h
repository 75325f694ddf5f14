/* SPDX-License-Identifier: MIT */
#pragma once
// Peak memory of one run of an operation, measured in a fresh process so that nothing the benchmark
// itself holds (files, earlier runs, freed heap) hides or inflates the growth.

#include "Operations.h"

#include <cstddef>
#include <optional>

namespace qv::bench {

// Growth of the peak resident set over the run, in bytes; none when the measurement failed.
std::optional<std::size_t> measurePeakGrowthBytes(const Operation& operation, const SampleFile& file);

// In the measuring process: resets the peak, runs the operation once and returns the growth.
std::optional<std::size_t> runAndMeasurePeakGrowthBytes(const Operation& operation, const char* path);

} // namespace qv::bench
