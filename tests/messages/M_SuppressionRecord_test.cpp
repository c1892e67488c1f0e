/*
 * Checks that an M_SuppressionRecord returns the kind, location, text, message ranges and range
 * begin and end it was built with, and that unset locations and an empty range list come back
 * unchanged.
 */
#include "messages/M_SuppressionRecord.h"

#include <gtest/gtest.h>

#include "MessagesTestSupport.h"

namespace {

TEST(M_SuppressionRecordTest, KeepsTheSixValuesItWasBuiltFrom) {
    const U_Filename file = fileNamed("/r/a.c");
    const U_Location where = at(file, 4, 1);
    const U_Location begin = at(file, 5, 2);
    const U_Location end = at(file, 9, 0);
    const M_SuppressionRecord::MessageRanges ranges = {{"12", "15"}, {"7", ""}};
    U_RefPtr<M_SuppressionRecord> record(new M_SuppressionRecord(
        2, where, "-esym(534, std::vector<int>::push_back)", ranges, begin, end));
    EXPECT_EQ(record->kind(), 2u);
    EXPECT_EQ(record->location(), where);
    EXPECT_EQ(record->text(), "-esym(534, std::vector<int>::push_back)");
    EXPECT_EQ(record->messageRanges(), ranges);
    EXPECT_EQ(record->rangeBegin(), begin);
    EXPECT_EQ(record->rangeEnd(), end);
}

TEST(M_SuppressionRecordTest, AnUnsetEndAndNoRangesStaySo) {
    const U_Location begin = at(fileNamed("/r/b.c"), 1, 1);
    U_RefPtr<M_SuppressionRecord> record(
        new M_SuppressionRecord(0, U_Location(), "", {}, begin, U_Location()));
    EXPECT_FALSE(record->location().isSet());
    EXPECT_FALSE(record->rangeEnd().isSet());
    EXPECT_TRUE(record->messageRanges().empty());
    EXPECT_EQ(record->rangeBegin(), begin);
}

}  // namespace
