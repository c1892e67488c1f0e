/*
 * Checks platform::atoi. Leading whitespace and one sign are skipped, and digits are read up to
 * the first other character. Values past the int range clamp to INT_MAX or INT_MIN, and text
 * without digits or a null pointer gives 0.
 */
#include "platform/Strings.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(StringsTest, AtoiReadsLikeTheRuntimeAndClampsToTheIntRange) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-5", 0},
        {"42", 42},
        {" \t\n\v\f\r 42x", 42},
        {"+17", 17},
        {"-17", -17},
        {"007", 7},
        {"12 34", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::atoi(c.text), c.value) << (c.text ? c.text : "null");
    }
}

}  // namespace
