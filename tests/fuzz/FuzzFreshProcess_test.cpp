#include "FuzzFreshProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Says on standard error which process the body runs in.
void sayWhere(pid_t caller) {
    std::fprintf(stderr, "ran in the %s\n", ::getpid() == caller ? "caller" : "child");
}

}  // namespace

TEST(RunInFreshProcessTest, RunsTheBodyInAChildAndLeavesTheCallerAsItWas) {
    const pid_t caller = ::getpid();
    int changed = 0;
    runInFreshProcess([&] {
        if (::getpid() == caller) {
            std::abort();
        }
        changed = 1;
    });
    EXPECT_EQ(changed, 0);
}

TEST(RunInFreshProcessDeathTest, AnInputThatFailsInTheChildFailsAgainInTheCaller) {
    EXPECT_DEATH(
        {
            const pid_t caller = ::getpid();
            runInFreshProcess([caller] {
                sayWhere(caller);
                std::abort();
            });
        },
        "ran in the child\nran in the caller\n");
}

TEST(RunInFreshProcessDeathTest, AnInputThatFailsOnlyInTheChildIsReported) {
    EXPECT_DEATH(
        {
            const pid_t caller = ::getpid();
            runInFreshProcess([caller] {
                if (::getpid() != caller) {
                    std::abort();
                }
            });
        },
        "failed in a child process \\(wait status [0-9]+\\) but passed in the fuzzer's own "
        "process");
}

// A child that ends before the body returns, even with status 0, has not
// ended normally: its coverage is not taken, and the caller runs the input.
TEST(RunInFreshProcessDeathTest, AChildThatExitsBeforeTheBodyReturnsIsNoPass) {
    EXPECT_EXIT(
        {
            runInFreshProcess([] { std::_Exit(0); });
            std::fprintf(stderr, "returned\n");
            std::abort();
        },
        ::testing::ExitedWithCode(0), "");
}
