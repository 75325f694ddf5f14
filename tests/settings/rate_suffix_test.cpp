// SPDX-License-Identifier: MIT
// Bit rates with a k or M suffix, the rule the command line and the dialog's rate fields share.

#include "settings/RateSuffix.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct SuffixCase {
    const char* text;
    std::optional<int64_t> value;
};

TEST(RateSuffix, GivesTheWholeNumberOrNothing) {
    const SuffixCase cases[] = {
        {"8M", 8000000},
        {"8000k", 8000000},
        {"12500K", 12500000},
        {" 1.5M\t", 1500000},
        {"1.1k", 1100}, // exact, not a binary product
        {"4.35M", 4350000},
        {"0.001M", 1000},
        {"2.5000000M", 2500000}, // trailing zeros are no fraction of a bit
        {"-5k", -5000},
        {"1.0000005M", std::nullopt}, // half a bit
        {"1.5k5", std::nullopt},
        {"8", std::nullopt}, // no suffix: the caller reads it as a plain number
        {"M", std::nullopt},
        {".k", std::nullopt},
        {"1..5M", std::nullopt},
        {"8G", std::nullopt},
        {"8m", std::nullopt}, // m would be milli
        {"1e3k", std::nullopt},
        {"1000000000000000M", std::nullopt}, // beyond 10^18
        {"999999999999M", 999999999999000000},
    };
    for (const SuffixCase& c : cases)
        EXPECT_EQ(qv::settings::suffixedRateValue(c.text), c.value) << c.text;
}

} // namespace
