/*
 * Checks platform::environmentVariable. A variable set to empty gives an empty string, an unset
 * one gives no value, and the name is matched with its letter case exactly as given.
 */
#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(EnvironmentTest, TellsUnsetFromEmptyAndUsesTheExactName) {
    ::setenv("TRELIMP_TEST_VARIABLE", "value", 1);
    ::setenv("TRELIMP_TEST_EMPTY", "", 1);
    ::unsetenv("TRELIMP_TEST_MISSING");
    ::unsetenv("trelimp_test_variable");
    EXPECT_EQ(platform::environmentVariable("TRELIMP_TEST_VARIABLE"), "value");
    EXPECT_EQ(platform::environmentVariable("TRELIMP_TEST_EMPTY"), "");
    EXPECT_FALSE(platform::environmentVariable("TRELIMP_TEST_MISSING"));
    EXPECT_FALSE(platform::environmentVariable("trelimp_test_variable"));
}
