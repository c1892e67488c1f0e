/*
 * Tests C_OptionIntList, which appends the numbers of each occurrence and expands a range a-b into
 * every value between. valueText folds runs of consecutive ascending values into a-b text.
 * terminatedArray hands out a per-object cached copy ending in -1, rebuilt after the changes
 * shown. Ranges longer than 20000 values are cut with a warning.
 */
#include "app/C_OptionIntList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/C_OptionErrors.h"

namespace {

void parseInline(C_OptionBase& option, const std::string& text) {
    std::istringstream in(text);
    option.set(in, true);
}

// Collects terminatedArray up to and including its -1 end mark.
std::vector<int> terminated(const C_OptionIntList& option) {
    std::vector<int> values;
    for (const int* p = option.terminatedArray(); p != nullptr; ++p) {
        values.push_back(*p);
        if (*p == -1) {
            break;
        }
    }
    return values;
}

TEST(OptionIntListTest, OccurrencesAccumulateRangesInEitherOrder) {
    C_OptionIntList option("nomsg");
    parseInline(option, "1-3");
    std::istringstream arguments("=5\n3-1\n");
    option.set(arguments, false);
    option.set(arguments, false);
    // '3-1' gives the same 1, 2, 3 as '1-3'. The list keeps duplicates and the order of
    // occurrence.
    EXPECT_EQ(option.values(), (std::vector<int>{1, 2, 3, 5, 1, 2, 3}));
    EXPECT_TRUE(option.isSet());
}

TEST(OptionIntListTest, ValueTextShowsRunsOfConsecutiveValues) {
    struct Case {
        std::vector<int> values;
        const char* text;
    };
    // Only steps of +1 form a run, so descending or repeated values stay apart. A run may cross
    // zero, and one ending at the largest int leaves the smallest int as its own entry.
    const Case cases[] = {
        {{}, ""},
        {{1, 2, 3, 5, 7, 8}, "1-3 5 7-8"},
        {{3, 2, 1}, "3 2 1"},
        {{1, 1}, "1 1"},
        {{4}, "4"},
        {{-2, -1, 0, 2}, "-2-0 2"},
        {{2147483646, 2147483647, -2147483647 - 1}, "2147483646-2147483647 -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_OptionIntList option("only");
        option.setValues(c.values);
        EXPECT_EQ(option.valueText(), c.text);
    }
}

TEST(OptionIntListTest, AWideRangeIsCutWithTheWarning) {
    C_OptionIntList option("suppresslvl");
    testing::internal::CaptureStderr();
    parseInline(option, "1-30000");
    const std::string warning = testing::internal::GetCapturedStderr();
    // 1-30000 keeps only its first 20000 values, 1 to 20000.
    EXPECT_EQ(option.values().size(), 20000u);
    EXPECT_EQ(option.values().back(), 20000);
    EXPECT_EQ(warning,
              "\n\nWARNING: configured number range 1-30000 is too large.\n"
              "WARNING: Will truncate range to 1-20000.\n\n\n");
}

TEST(OptionIntListTest, TerminatedArrayIsACacheThatLeavesTheListAlone) {
    C_OptionIntList option("only");
    EXPECT_EQ(option.terminatedArray(), nullptr);
    // A comma separates values, and valueText then shows them as the run 4-5.
    parseInline(option, "4,5");
    EXPECT_EQ(terminated(option), (std::vector<int>{4, 5, -1}));
    EXPECT_EQ(terminated(option), (std::vector<int>{4, 5, -1}));
    EXPECT_EQ(option.values(), (std::vector<int>{4, 5}));
    EXPECT_EQ(option.valueText(), "4-5");

    parseInline(option, "9");
    EXPECT_EQ(terminated(option), (std::vector<int>{4, 5, 9, -1}));
    option.setValues(std::vector<int>{7, -1});
    EXPECT_EQ(terminated(option), (std::vector<int>{7, -1}));
    const C_OptionIntList copy(option);
    // A copy builds its own array rather than sharing the source's.
    EXPECT_NE(copy.terminatedArray(), option.terminatedArray());
    EXPECT_EQ(terminated(copy), (std::vector<int>{7, -1}));
    option.reset();
    EXPECT_EQ(option.terminatedArray(), nullptr);
}

TEST(OptionIntListTest, SettersReplaceTheList) {
    C_OptionIntList option("only");
    const int numbers[] = {3, 9, -4, 0, 12};
    option.setValues(numbers);
    // The C array form stops at the first 0, so 12 is not read.
    EXPECT_EQ(option.values(), (std::vector<int>{3, 9, -4}));
    EXPECT_EQ(std::vector<int>(option.begin(), option.end()), (std::vector<int>{3, 9, -4}));
    option.setValues(static_cast<const int*>(nullptr));
    EXPECT_TRUE(option.isEmpty());
    // A null array empties the list and leaves it unset.
    EXPECT_FALSE(option.isSet());
}

TEST(OptionIntListTest, NoWordLeftThrowsValueExpected) {
    C_OptionIntList option("only");
    std::istringstream arguments("");
    EXPECT_THROW(option.set(arguments, false), C_ValueExpectedException);
    EXPECT_TRUE(option.isSet());
    EXPECT_TRUE(option.isEmpty());
}

}  // namespace
