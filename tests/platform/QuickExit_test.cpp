// The quick end of a process: the exit code as given, and what the streams
// still held written out first.

#include "platform/QuickExit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

namespace {

TEST(QuickExitDeathTest, FlushesTheStreamsAndEndsWithTheCode) {
    EXPECT_EXIT(
        {
            // Standard error fully buffered, so that only a flush gets the
            // text out before the process ends.
            static char buffer[256];
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::cerr << "kept ";
            std::fputs("as well", stderr);
            platform::quickExit(3);
        },
        testing::ExitedWithCode(3), "kept as well");
}

}  // namespace
