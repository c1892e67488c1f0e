/*
 * Tests which diagnostics the suppression records held by an M_TagStore cover. Each record has a
 * kind, a begin and end location, and message-number ranges written as text pairs. Records go into
 * the store through add, and each diagnostic is then checked with the kind-1, kind-2 and combined
 * queries. covering collects, in order, the texts of the records that isSuppressed returns. The
 * position rule is also tested on its own through isPositionInRange, and the last test uses a bare
 * M_SuppressionIndex to check that clear drops its references.
 */
#include "messages/M_SuppressionIndex.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MessagesTestSupport.h"
#include "messages/M_TagStore.h"

namespace {

// begin is passed both as the record's own location and as its range begin, so the two always
// match here. The text defaults to empty for tests that never read it.
U_RefPtr<M_SuppressionRecord> record(std::uint32_t kind, const U_Location& begin,
                                     const U_Location& end,
                                     const M_SuppressionRecord::MessageRanges& ranges,
                                     const std::string& text = "") {
    return new M_SuppressionRecord(kind, begin, text, ranges, begin, end);
}

class M_SuppressionIndexTest : public testing::Test {
protected:
    // A store holding records, kind-2 records included.
    void add(std::initializer_list<U_RefPtr<M_SuppressionRecord>> records, bool withKind2 = true) {
        std::vector<U_RefPtr<M_SuppressionRecord>> list(records);
        // withKind2 is forwarded for this batch only; the last test of kind 2 shows that a kind-2
        // record added with false is not found later.
        m_store.addSuppressionRecords(list.begin(), list.end(), withKind2);
    }

    U_RefPtr<M_Diagnostic> diagnostic(std::uint32_t number, const U_Location& location) {
        return new M_Diagnostic(number, location);
    }

    // The texts of the records covering the diagnostic.
    std::vector<std::string> covering(const U_RefPtr<M_Diagnostic>& diagnostic,
                                      bool withKind2 = true) {
        std::vector<std::string> texts;
        // The texts keep the order in which isSuppressed returns the records, so tests that
        // compare vectors also check that order.
        for (const U_RefPtr<M_SuppressionRecord>& found :
             m_store.isSuppressed(diagnostic, withKind2)) {
            texts.push_back(found->text());
        }
        return texts;
    }

    const U_Filename m_file = fileNamed("/sup/s.c");
    const U_Filename m_header = fileNamed("/sup/h.h");
    M_TagStore m_store;
};

// The cases show the rule. The start column is ignored. An end column of 0 leaves the end line
// out, and any other end column keeps that line up to and including it. A range whose start and
// end lines are equal takes its whole line.
TEST_F(M_SuppressionIndexTest, PositionRuleAtTheEdgesOfARange) {
    struct Case {
        // The int-limit cases show that a start line after the end line matches nothing, and that
        // an end column of 0 on line INT_MAX still leaves INT_MAX out while INT_MAX - 1 stays in.
        std::int32_t line, column, startLine, startColumn, endLine, endColumn;
        bool inside;
    } cases[] = {
        // 10:4 to 12:0: lines 10 and 11 at any column.
        {10, 1, 10, 4, 12, 0, true},
        {11, 999, 10, 4, 12, 0, true},
        {12, 0, 10, 4, 12, 0, false},
        // 10:4 to 12:8.
        {10, 1, 10, 4, 12, 8, true},
        {12, 8, 10, 4, 12, 8, true},
        {12, 9, 10, 4, 12, 8, false},
        {13, 1, 10, 4, 12, 8, false},
        {9, 50, 10, 4, 12, 8, false},
        // 10:4 to 10:8: the whole line.
        {10, 1, 10, 4, 10, 8, true},
        {10, 99, 10, 4, 10, 8, true},
        {11, 1, 10, 4, 10, 8, false},
        // Values at the ends of the int range.
        {INT_MIN, 0, INT_MAX, 0, INT_MIN, 0, false},
        {INT_MIN, INT_MIN, INT_MIN, 0, INT_MIN, 0, true},
        {INT_MAX, INT_MAX, INT_MIN, 0, INT_MAX, INT_MAX, true},
        {INT_MAX - 1, 5, 1, 0, INT_MAX, 0, true},
        {INT_MAX, 5, 1, 0, INT_MAX, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            isPositionInRange(c.line, c.column, c.startLine, c.startColumn, c.endLine, c.endColumn),
            c.inside)
            << c.line << ":" << c.column << " in " << c.startLine << ":" << c.startColumn << "-"
            << c.endLine << ":" << c.endColumn;
    }
}

TEST_F(M_SuppressionIndexTest, KindOneCoversItsRangeAndKindTwoOnlyItsBegin) {
    add({record(1, at(m_file, 10, 4), at(m_file, 12, 8), {{"100", "200"}}, "whole"),
         record(2, at(m_file, 30, 4), at(m_file, 32, 8), {{"100", "200"}}, "begin"),
         record(1, at(m_file, 40, 7), U_Location(), {{"100", "0"}}, "line")});
    struct Case {
        std::uint32_t number;
        int line, column;
        bool kind1, kind2;
    } cases[] = {
        {150, 10, 1, true, false},  {150, 12, 8, true, false},  {150, 12, 9, false, false},
        {99, 11, 1, false, false},  {201, 11, 1, false, false}, {100, 30, 4, false, true},
        {100, 30, 5, false, false}, {100, 31, 1, false, false}, {100, 40, 1, true, false},
        {100, 40, 99, true, false}, {100, 41, 1, false, false}, {101, 40, 7, false, false},
    };
    for (const Case& c : cases) {
        const U_RefPtr<M_Diagnostic> d = diagnostic(c.number, at(m_file, c.line, c.column));
        EXPECT_EQ(m_store.isSuppressedByKind1Record(d), c.kind1) << d->toString();
        EXPECT_EQ(m_store.isSuppressedByKind2Record(d), c.kind2) << d->toString();
        EXPECT_EQ(m_store.isSuppressedByRecord(d), c.kind1 || c.kind2) << d->toString();
        // The three records never share a place, so a covered diagnostic is listed exactly once.
        EXPECT_EQ(covering(d).size(), (c.kind1 || c.kind2) ? 1u : 0u) << d->toString();
    }
}

// The header diagnostic at 700:1 is covered because its include point, 20:3 in m_file, lies in
// 18:0 to 22:0. The same line and column in the header with no include chain is not covered, and
// an unset location matches nothing.
TEST_F(M_SuppressionIndexTest, IncludeLocationsAreCoveredByTheIncludingFilesRecords) {
    add({record(1, at(m_file, 18, 0), at(m_file, 22, 0), {{"5", ""}}, "around include")});
    const U_Location header = includedAt(at(m_file, 20, 3), m_header, 700, 1);
    EXPECT_TRUE(m_store.isSuppressedByRecord(diagnostic(5, header)));
    EXPECT_EQ(covering(diagnostic(5, header)), std::vector<std::string>{"around include"});
    EXPECT_FALSE(m_store.isSuppressedByRecord(diagnostic(5, at(m_header, 20, 3))));
    EXPECT_FALSE(m_store.isSuppressedByRecord(diagnostic(5, U_Location())));
    EXPECT_TRUE(covering(diagnostic(5, U_Location())).empty());
}

TEST_F(M_SuppressionIndexTest, AFileIsOneFileHoweverItsNameWasWritten) {
    // The record's file has given name "s.c", and the diagnostic's path differs only in letter
    // case and carries another given name; the two are still treated as the same file.
    add({record(1, at(fileNamed("/sup/s.c", "s.c"), 1, 1), at(m_file, 9, 0), {{"1", "9"}})});
    EXPECT_TRUE(m_store.isSuppressedByRecord(diagnostic(3, at(fileNamed("/SUP/S.C", "x"), 4, 4))));
}

// A diagnostic reported always is not suppressed, yet isSuppressed still returns the record that
// covers it.
TEST_F(M_SuppressionIndexTest, AlwaysReportedIsNeverSuppressedYetStillListed) {
    add({record(1, at(m_file, 1, 1), at(m_file, 9, 0), {{"1", "9"}}, "r")});
    U_RefPtr<M_Diagnostic> d = diagnostic(3, at(m_file, 4, 4));
    d->setReportedAlways(true);
    EXPECT_FALSE(m_store.isSuppressedByRecord(d));
    EXPECT_FALSE(m_store.isSuppressedByKind1Record(d));
    EXPECT_EQ(covering(d), std::vector<std::string>{"r"});
}

TEST_F(M_SuppressionIndexTest, WithKind2FalseLeavesKindTwoRecordsOut) {
    const U_Location begin = at(m_file, 5, 5);
    // This kind-2 record was added with withKind2 false, so it is left out for good. The later
    // batch with kind 2 shows "kind 2" then "kind 1", and never "added later". Querying with false
    // drops kind-2 records from the answer.
    add({record(2, begin, U_Location(), {{"7", ""}}, "added later")}, false);
    EXPECT_FALSE(m_store.isSuppressedByRecord(diagnostic(7, begin)));
    add({record(2, begin, U_Location(), {{"7", ""}}, "kind 2"),
         record(1, begin, U_Location(), {{"7", ""}}, "kind 1")});
    EXPECT_EQ(covering(diagnostic(7, begin)), (std::vector<std::string>{"kind 2", "kind 1"}));
    EXPECT_EQ(covering(diagnostic(7, begin), false), std::vector<std::string>{"kind 1"});
}

// Number 2 lies in both 1-3 and 2-5, yet each record is listed once, and identical twins are both
// listed in the order they were added.
TEST_F(M_SuppressionIndexTest, SharedRangesAndOverlappingIntervalsListEachRecordOnce) {
    add({record(1, at(m_file, 1, 1), at(m_file, 5, 5), {{"1", "3"}, {"2", "5"}}, "overlapping"),
         record(1, at(m_file, 1, 1), at(m_file, 5, 5), {{"1", "3"}, {"2", "5"}}, "twin")});
    EXPECT_EQ(covering(diagnostic(2, at(m_file, 2, 2))),
              (std::vector<std::string>{"overlapping", "twin"}));
    EXPECT_EQ(covering(diagnostic(5, at(m_file, 2, 2))),
              (std::vector<std::string>{"overlapping", "twin"}));
}

// Kinds 0 and 3, an unset range begin (the third record), and first bounds of "0" or "abc" all
// fail to match for numbers 0, 1, 5 and 9.
TEST_F(M_SuppressionIndexTest, OtherKindsUnsetBeginsAndEmptyRangesNeverMatch) {
    const U_Location begin = at(m_file, 3, 3);
    add({record(0, begin, U_Location(), {{"1", "9"}}), record(3, begin, U_Location(), {{"1", "9"}}),
         new M_SuppressionRecord(1, begin, "", {{"1", "9"}}, U_Location(), U_Location()),
         record(1, begin, U_Location(), {{"0", "9"}, {"abc", "1"}})});
    for (std::uint32_t number : {0u, 1u, 5u, 9u}) {
        EXPECT_FALSE(m_store.isSuppressedByRecord(diagnostic(number, begin))) << number;
        EXPECT_TRUE(covering(diagnostic(number, begin)).empty()) << number;
    }
}

TEST_F(M_SuppressionIndexTest, HugeAndNegativeIntervalsCostOneElement) {
    // Each of these would have cost one element per number, and the top one
    // an overflow past the last number.
    add({record(1, at(m_file, 1, 0), at(m_file, 100, 0), {{"1", "2147483647"}}, "all"),
         record(1, at(m_file, 1, 0), at(m_file, 100, 0), {{"2147483647", ""}}, "top"),
         record(1, at(m_file, 1, 0), at(m_file, 100, 0), {{"-2147483648", "-1"}}, "negative")});
    struct Case {
        std::uint32_t number;
        std::vector<std::string> records;
    } cases[] = {
        {0u, {}},
        {1u, {"all"}},
        {123456789u, {"all"}},
        {2147483647u, {"all", "top"}},
        {0x80000000u, {"negative"}},
        {0xFFFFFFFFu, {"negative"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(covering(diagnostic(c.number, at(m_file, 50, 1))), c.records) << c.number;
    }
}

TEST_F(M_SuppressionIndexTest, IntervalsHoldingANumberAreFoundAmongMany) {
    // Nested, overlapping and disjoint intervals; each record's text is its
    // interval. Checked against a plain scan.
    std::vector<U_RefPtr<M_SuppressionRecord>> records;
    std::vector<std::pair<int, int>> intervals;
    // Starts 1, 4, …, 58 times five lengths give 100 records. A length of -2 puts last below
    // first, so that interval holds no number.
    for (int first = 1; first <= 60; first += 3) {
        for (int length : {0, 1, 7, 40, -2}) {
            intervals.emplace_back(first, first + length);
            records.push_back(record(1, at(m_file, 1, 0), at(m_file, 9, 0),
                                     {{std::to_string(first), std::to_string(first + length)}},
                                     std::to_string(first) + "-" + std::to_string(first + length)));
        }
    }
    m_store.addSuppressionRecords(records.begin(), records.end(), true);
    // -1 becomes 0xFFFFFFFF as a message number and is in no interval. 105 lies past the largest
    // last, 58 + 40 = 98.
    for (int number = -1; number <= 105; ++number) {
        std::set<std::string> expected;
        for (const auto& [first, last] : intervals) {
            // A last of 0 stands for the first.
            const int effectiveLast = last == 0 ? first : last;
            if (first <= number && number <= effectiveLast) {
                expected.insert(std::to_string(first) + "-" + std::to_string(last));
            }
        }
        const std::vector<std::string> found = covering(diagnostic(number, at(m_file, 2, 2)));
        // The comparison uses sets because the order of the records is not part of this check.
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected) << number;
    }
}

TEST_F(M_SuppressionIndexTest, ClearReleasesTheRecords) {
    M_SuppressionIndex index;
    U_RefPtr<M_SuppressionRecord> kept = record(1, at(m_file, 1, 1), U_Location(), {{"4", ""}});
    // The index holds one reference beside kept, so the count is 2. After clear only kept's own
    // reference is left, and the line-1 match at 1:9 (unset end, so the whole begin line counts)
    // is gone.
    addSuppressionRecordToIndex(index, kept);
    EXPECT_EQ(kept->referenceCount(), 2u);
    EXPECT_TRUE(isSuppressedByAnyKind(index, diagnostic(4, at(m_file, 1, 9))));
    index.clear();
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_FALSE(isSuppressedByAnyKind(index, diagnostic(4, at(m_file, 1, 9))));
}

}  // namespace
