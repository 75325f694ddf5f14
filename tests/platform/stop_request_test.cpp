// SPDX-License-Identifier: MIT
// Stop requests: the first Ctrl-C or termination request only sets the flag; a second one ends the
// process as the system would.

#include "platform/StopRequest.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(StopRequest, TheFirstRequestSetsTheFlagAndTheSecondEndsTheProcess) {
    for (const int request : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(
            {
                qv::platform::catchStopRequests();
                if (qv::platform::stopRequested())
                    std::_Exit(3);
                std::raise(request);
                if (!qv::platform::stopRequested())
                    std::_Exit(4);
                std::raise(request);
                std::_Exit(5);
            },
            ::testing::KilledBySignal(request), "");
    }
}

} // namespace
