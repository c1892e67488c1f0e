/*
 * Tests a set of message-number intervals. The first test checks how it reads suppression record
 * ranges: each number is parsed in the manner of atoi, and a range whose first number is 0 is
 * dropped. The second test checks how one range becomes an interval when a zero first number is
 * skipped or kept. The third checks add, remove and contains. Each test compares what the set
 * holds, in its iteration order, with the expected intervals.
 */
#include "messages/M_MessageRangeSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

// Copies the set in iteration order into a vector, so that one EXPECT_EQ can compare the whole
// contents and print them.
std::vector<M_MessageInterval> intervalsOf(const M_MessageRangeSet& set) {
    return std::vector<M_MessageInterval>(set.begin(), set.end());
}

TEST(M_MessageRangeSetTest, ReadsRecordRangesAsTheRuntimesAtoi) {
    // Trace of the cases: " +12abc" reads 12 and "\t14 " reads 14. Leading blanks and a sign are
    // accepted and trailing text is ignored. Values past the int range saturate to INT_MAX or
    // INT_MIN. A second number of 0 or "" gives a one-number interval, and 5,3 stays reversed. The
    // duplicates 9,9 and 9,"" collapse into one, and iteration orders by first number, then by
    // second.
    struct Case {
        M_SuppressionRecord::MessageRanges ranges;
        std::vector<M_MessageInterval> intervals;
    } cases[] = {
        {{{"0", "7"}}, {}},
        {{{"x12", "14"}}, {}},
        {{{"7", "0"}}, {{7, 7}}},
        {{{"7", ""}}, {{7, 7}}},
        {{{"5", "3"}}, {{5, 3}}},
        {{{" +12abc", "\t14 "}}, {{12, 14}}},
        {{{"-5", "-1"}}, {{-5, -1}}},
        {{{"1", "99999999999"}}, {{1, INT_MAX}}},
        {{{"-99999999999", "-1"}}, {{INT_MIN, -1}}},
        {{{"9", "9"}, {"1", "3"}, {"9", ""}, {"1", "2"}}, {{1, 2}, {1, 3}, {9, 9}}},
    };
    for (const Case& c : cases) {
        M_MessageRangeSet set;
        set.addRecordRanges(c.ranges);
        // The streamed first number names the failing case.
        EXPECT_EQ(intervalsOf(set), c.intervals) << c.ranges.front().first;
    }
}

// The consumers of suppression records differ only in a first number of 0:
// the suppression index skips such a range, the record handles keep it.
TEST(M_MessageRangeSetTest, IntervalOfARangeSkipsOrKeepsAFirstNumberOfZero) {
    using Interval = std::optional<M_MessageInterval>;
    // std::nullopt means that mode drops the range. A first number that fails to parse, such as
    // "x12", counts as 0 as well.
    struct Case {
        M_SuppressionRecord::MessageRange range;
        Interval skipped;
        Interval kept;
    } cases[] = {
        {{"0", "7"}, std::nullopt, M_MessageInterval{0, 7}},
        {{"0", ""}, std::nullopt, M_MessageInterval{0, 0}},
        {{"x12", "-3"}, std::nullopt, M_MessageInterval{0, -3}},
        {{"7", "0"}, M_MessageInterval{7, 7}, M_MessageInterval{7, 7}},
        {{"-4", ""}, M_MessageInterval{-4, -4}, M_MessageInterval{-4, -4}},
        {{" 5", "3"}, M_MessageInterval{5, 3}, M_MessageInterval{5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.first + "," + c.range.second);
        EXPECT_EQ(M_messageIntervalOf(c.range, M_ZeroFirstNumber::Skipped), c.skipped);
        EXPECT_EQ(M_messageIntervalOf(c.range, M_ZeroFirstNumber::Kept), c.kept);
    }
}

TEST(M_MessageRangeSetTest, AddRemoveAndContains) {
    M_MessageRangeSet set;
    // add returns a reference to the stored element. Adding an equal interval stores nothing new
    // and returns that same element, which the address comparison shows.
    const M_MessageInterval& first = set.add(3, 8);
    EXPECT_EQ(&set.add(3, 8), &first);
    set.add(20);
    // A reversed interval counts toward size(), but as the checks of 9 and 10 show, it contains no
    // number.
    set.add(10, 5);
    EXPECT_EQ(set.size(), 3u);
    for (int number : {3, 8, 20}) {
        EXPECT_TRUE(set.contains(number)) << number;
    }
    for (int number : {2, 9, 10, 19, 21}) {
        EXPECT_FALSE(set.contains(number)) << number;
    }
    // remove returns how many intervals it erased: 1 for a present one, 0 for one that is gone.
    EXPECT_EQ(set.remove(20), 1u);
    EXPECT_EQ(set.remove(20), 0u);
    EXPECT_EQ(set.remove(3, 8), 1u);
    EXPECT_FALSE(set.contains(5));
    set.clear();
    EXPECT_TRUE(set.empty());
}

}  // namespace
