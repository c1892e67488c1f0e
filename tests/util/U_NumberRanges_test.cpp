/*
 * Tests U_parseNumberRanges, which reads comma- or blank-separated numbers and ranges into an int
 * vector, appending to what it already holds. Also tests U_NumberRangesToken, which lets one
 * whitespace-delimited word be parsed through operator>>. Expected outputs are built with sequence
 * and concat. stderr is captured to check that ordinary input prints nothing and that ranges wider
 * than twenty thousand values are cut with a warning.
 */
#include "util/U_NumberRanges.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<int> sequence(int first, int last) {
    std::vector<int> values;
    // The counter is long long so that last == INT_MAX ends the loop instead of overflowing value
    // past it.
    for (long long value = first; value <= last; ++value) {
        values.push_back(static_cast<int>(value));
    }
    return values;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> parse(const std::string& text) {
    std::vector<int> values;
    U_parseNumberRanges(text, values);
    return values;
}

struct RangeCase {
    std::string text;
    std::vector<int> expected;
};

TEST(U_parseNumberRanges, ParsesNumbersAndRangesWithoutWarning) {
    // Reversed bounds give the ascending range, as "10-1" shows. An empty item before a comma
    // reads as 0, while a trailing comma adds nothing. A missing bound reads as 0, so "-5" and
    // "5-" are both 0..5. A number beyond int range reads as 0, so "1-99999999999" becomes 0..1.
    const RangeCase cases[] = {
        {"", {}},
        {"7", {7}},
        {"10-1", sequence(1, 10)},
        {"1,3-5 9", {1, 3, 4, 5, 9}},
        {",5", {0, 5}},
        {"5,", {5}},
        {",,", {0, 0}},
        {"-5", sequence(0, 5)},
        {"5-", sequence(0, 5)},
        {"3-5-7", {3, 4, 5, 7}},
        {"abc", {0, 0, 0}},
        {"0-20000", sequence(0, 20000)},
        {"2147483640-2147483647", sequence(2147483640, INT_MAX)},
        {"2147483647-2147483647", {INT_MAX}},
        {"99999999999", {0}},
        {"1-99999999999", {0, 1}},
        // The upper bound is read like U_stringToInt: blanks and a sign.
        {"1- 3", {1, 2, 3, 3}},
        {"1-+3", {1, 2, 3, 3}},
        {"2--1", {-1, 0, 1, 2, 1}},
    };
    for (const RangeCase& c : cases) {
        // The capture must start before the parse so any warning is caught, and GetCapturedStderr
        // ends it for each case.
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(c.text), c.expected) << "text '" << c.text << "'";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "text '" << c.text << "'";
    }
}

TEST(U_parseNumberRanges, AppendsToWhatTheListHolds) {
    std::vector<int> values = {42};
    // Results go after the existing 42, and a repeated number is kept as a duplicate.
    U_parseNumberRanges("1-2", values);
    U_parseNumberRanges("1", values);
    EXPECT_EQ(values, (std::vector<int>{42, 1, 2, 1}));
}

struct CutCase {
    std::string text;
    std::vector<int> expected;
    std::string warning;
};

TEST(U_parseNumberRanges, CutsWideRangesToTwentyThousandAndWarns) {
    const CutCase cases[] = {
        {"0-20001", sequence(0, 19999),
         "\n\nWARNING: configured number range 0-20001 is too large.\n"
         "WARNING: Will truncate range to 0-19999.\n\n\n"},
        {"30000-5", sequence(5, 20004),
         "\n\nWARNING: configured number range 5-30000 is too large.\n"
         "WARNING: Will truncate range to 5-20004.\n\n\n"},
        // Bounds at the ends of the int range neither overflow nor loop.
        {"0--2147483648", concat(sequence(INT_MIN, INT_MIN + 19999), {0}),
         "\n\nWARNING: configured number range -2147483648-0 is too large.\n"
         "WARNING: Will truncate range to -2147483648--2147463649.\n\n\n"},
        {"0-2147483647", sequence(0, 19999),
         "\n\nWARNING: configured number range 0-2147483647 is too large.\n"
         "WARNING: Will truncate range to 0-19999.\n\n\n"},
    };
    for (const CutCase& c : cases) {
        testing::internal::CaptureStderr();
        std::vector<int> values = parse(c.text);
        std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(values, c.expected) << "text '" << c.text << "'";
        EXPECT_EQ(warning, c.warning) << "text '" << c.text << "'";
    }
}

TEST(U_NumberRangesToken, ReadsOneWordPerExtraction) {
    std::istringstream input("  1,2\t3-4\n");
    std::vector<int> values;
    // Each extraction consumes one whitespace-delimited word, first "1,2" and then "3-4".
    ASSERT_TRUE(input >> U_NumberRangesToken(values));
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    ASSERT_TRUE(input >> U_NumberRangesToken(values));
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
    // At the end of input the extraction fails and the vector is left as it was.
    EXPECT_FALSE(input >> U_NumberRangesToken(values));
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
