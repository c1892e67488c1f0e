#include "anlsrslt/P_SuppressionRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "util/U_Filename.h"

namespace {

using Ranges = M_SuppressionRecord::MessageRanges;

// A function-local static, so every record and location in these tests refers to the same filename
// object, built on first use.
const U_Filename& file() {
    static const U_Filename a = U_Filename::fromPath("/src/a.c");
    return a;
}

U_RefPtr<M_SuppressionRecord> record(const Ranges& ranges, bool withEnd = true,
                                     const std::string& text = "lint") {
    return new M_SuppressionRecord(1, U_Location::create(file(), 3, 0), text, ranges,
                                   U_Location::create(file(), 3, 0),
                                   withEnd ? U_Location::create(file(), 9, 0) : U_Location());
}

TEST(P_SuppressionRecordTest, MessageRangeTexts) {
    struct Case {
        const char* first;
        const char* last;
        std::uint32_t expectedFirst;
        std::uint32_t expectedLast;
    };
    // An empty last takes the first's value (12 gives 12..12), and an empty first gives 0. A last
    // below the first, as with 3 and 0, yields the first for both bounds. Leading blanks and
    // trailing junk are skipped (" 7x" is 7), "08" reads as decimal 8, and 4294967295 ends up as
    // 0x7FFFFFFF.
    const Case cases[] = {
        {"12", "", 12, 12},  {"0", "", 0, 0},
        {"0", "5", 0, 5},    {"", "", 0, 0},
        {"3", "0", 3, 3},    {"5", "9", 5, 9},
        {" 7x", "08", 7, 8}, {"4294967295", "", 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        P_MessageRange* range = internMessageRange({c.first, c.last});
        EXPECT_EQ(c.expectedFirst, P_getMessageRangeFirst(range)) << c.first << "," << c.last;
        EXPECT_EQ(c.expectedLast, P_getMessageRangeLast(range)) << c.first << "," << c.last;
    }
    // Interning works on the parsed bounds, so "12","" and "12","12" give one pointer.
    EXPECT_EQ(internMessageRange({"12", ""}), internMessageRange({"12", "12"}));
}

TEST(P_SuppressionRecordTest, EqualRecordsShareAHandleWhateverTheRangeOrder) {
    // The record keeps its ranges sorted, so index 0 is 1..5 and index 1 is 9..9, whichever order
    // they were passed in.
    P_SuppressionRecord* first = internSuppressionRecord(record({{"1", "5"}, {"9", ""}}));
    P_SuppressionRecord* second = internSuppressionRecord(record({{"9", ""}, {"1", "5"}}));
    EXPECT_EQ(first, second);
    EXPECT_EQ(1u, P_getSuppressionRangeFirst(first, 0));
    EXPECT_EQ(9u, P_getSuppressionRangeLast(first, 1));
    EXPECT_EQ(2u, P_getSuppressionRangeCount(first));
    // "07" is another text than "7": another record.
    EXPECT_NE(internSuppressionRecord(record({{"7", ""}})),
              internSuppressionRecord(record({{"07", ""}})));
    // Same ranges but another text makes another record.
    EXPECT_NE(first, internSuppressionRecord(record({{"1", "5"}, {"9", ""}}, true, "other")));
}

TEST(P_SuppressionRecordTest, GivesItsFieldsOut) {
    P_SuppressionRecord* open = internSuppressionRecord(record({{"4", ""}}, false));
    P_SuppressionRecord* closed = internSuppressionRecord(record({{"4", ""}}, true));
    EXPECT_EQ(nullptr, P_getSuppressionEnd(open));
    EXPECT_EQ(9u, P_getLocationLine(P_getSuppressionEnd(closed)));
    EXPECT_EQ(P_getSuppressionBegin(open), P_getSuppressionLocation(closed));
    EXPECT_EQ(1u, P_getSuppressionKind(open));
    EXPECT_STREQ("lint", P_getSuppressionText(open));
    // Among records with one range begin the one without end comes first.
    EXPECT_TRUE(suppressionRecordLess(open, closed));
    EXPECT_FALSE(suppressionRecordLess(closed, open));
}

// The patterns pin the unit name and the number after its colon, so they must follow those
// assertions if they move in their unit.
TEST(P_SuppressionRecordTest, ChecksHandlesAndIndexes) {
    P_SuppressionRecord* one = internSuppressionRecord(record({{"4", ""}}));
    EXPECT_DEATH(P_getSuppressionRangeFirst(one, 1),
                 "SuppressionRecord:252: Assertion 'index < supp->m_messageRanges.size\\(\\) && "
                 "\"Index out of range\"' failed.");
    EXPECT_DEATH(P_getSuppressionRangeLast(one, 1), "SuppressionRecord:270");
    EXPECT_DEATH(P_getSuppressionKind(nullptr), "SuppressionRecord:224: .*handle is 0");
    EXPECT_DEATH(P_getMessageRangeLast(nullptr), "MessageRange:62");
}

}  // namespace
