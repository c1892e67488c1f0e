#include "messages/PragmaSuppressTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "MessagesTestSupport.h"

// Returns the table's sequences by value, so the tests inspect a snapshot that later directives do
// not change.
class PragmaSuppressTableTestAccess {
public:
    static PragmaSuppressTable::Sequences sequences() {
        return PragmaSuppressTable::instance().sequences();
    }
};

namespace {

// Each file name is built once, on first use, and the same object is returned on every later call.
const U_Filename& fileA() {
    static const U_Filename file = fileNamed("/src/a.c");
    return file;
}
const U_Filename& fileB() {
    static const U_Filename file = fileNamed("/src/b.c");
    return file;
}
const U_Filename& header() {
    static const U_Filename file = fileNamed("/src/h.h");
    return file;
}

// Line of a.c, of b.c, and a line of h.h included from a.c at includeLine.
U_Location inA(int line) {
    return at(fileA(), line, 7);
}
U_Location inB(int line) {
    return at(fileB(), line, 0);
}
U_Location inHeader(int line, int includeLine) {
    return includedAt(inA(includeLine), header(), line, 3);
}

enum class Scope { All, Message, Range };

// For Scope::All, first and last are unused and left at 0; for Scope::Message, first equals last;
// suppress true opens a region and false closes one.
struct Directive {
    Scope scope;
    std::int32_t first;
    std::int32_t last;
    U_Location location;
    bool suppress;
};

Directive allOff(const U_Location& location) {
    return {Scope::All, 0, 0, location, true};
}
Directive allOn(const U_Location& location) {
    return {Scope::All, 0, 0, location, false};
}
Directive messageOff(std::int32_t message, const U_Location& location) {
    return {Scope::Message, message, message, location, true};
}
Directive messageOn(std::int32_t message, const U_Location& location) {
    return {Scope::Message, message, message, location, false};
}
Directive rangeOff(std::int32_t first, std::int32_t last, const U_Location& location) {
    return {Scope::Range, first, last, location, true};
}
Directive rangeOn(std::int32_t first, std::int32_t last, const U_Location& location) {
    return {Scope::Range, first, last, location, false};
}

void apply(const Directive& directive) {
    PragmaSuppressTable& table = PragmaSuppressTable::instance();
    switch (directive.scope) {
        case Scope::All:
            table.pragmaSuppressAll(directive.location, directive.suppress);
            break;
        case Scope::Message:
            // A negative number reaches the table as its unsigned bit pattern, so messageOff(-1)
            // names 0xFFFFFFFF, which the MessageAsUnsignedBits case queries back as -1.
            table.pragmaSuppressMessage(static_cast<std::uint32_t>(directive.first),
                                        directive.location, directive.suppress);
            break;
        case Scope::Range:
            table.pragmaSuppressMessageRange(directive.first, directive.last, directive.location,
                                             directive.suppress);
            break;
    }
}

// One expected answer of isPragmaSuppressed for a message number at a location.
struct Query {
    std::int32_t message;
    U_Location location;
    bool suppressed;
};

// Entries as (first, last) pairs, message entries as (n, n), in table order.
std::vector<std::pair<std::int64_t, std::int64_t>> entrySpans() {
    // Message entries come first and range entries after, so the list as a whole is not sorted;
    // expectInvariants() sorts a copy before its overlap check.
    const auto sequences = PragmaSuppressTableTestAccess::sequences();
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    for (const PragmaMessageEntry& entry : sequences.messageEntries)
        spans.emplace_back(entry.message, entry.message);
    for (const PragmaMessageRangeEntry& entry : sequences.messageRangeEntries)
        spans.emplace_back(entry.first, entry.last);
    return spans;
}

// Counts regions in one list that have no end yet and whose start's last element lies in the given
// primary file.
std::size_t openRegionsIn(const std::vector<PragmaRange>& ranges, const U_Filename& primary) {
    std::size_t open = 0;
    for (const PragmaRange& range : ranges)
        if (range.end.empty() && range.start.back().file() == primary)
            ++open;
    return open;
}

// The invariants the query relies on.
void expectInvariants() {
    // The all-messages list goes first, followed by the region list of every message entry and
    // every range entry.
    const auto sequences = PragmaSuppressTableTestAccess::sequences();
    std::vector<const std::vector<PragmaRange>*> lists{&sequences.allMessagesRanges};
    for (std::size_t i = 0; i < sequences.messageEntries.size(); ++i) {
        lists.push_back(&sequences.messageEntries[i].ranges);
        if (i > 0) {
            EXPECT_LE(sequences.messageEntries[i - 1].message, sequences.messageEntries[i].message);
        }
    }
    for (std::size_t i = 0; i < sequences.messageRangeEntries.size(); ++i) {
        const PragmaMessageRangeEntry& entry = sequences.messageRangeEntries[i];
        lists.push_back(&entry.ranges);
        // Strict, so a range entry always spans at least two numbers; a one-number range such as
        // 5..5 cannot be kept as a range entry.
        EXPECT_LT(entry.first, entry.last);
        if (i > 0) {
            EXPECT_LE(sequences.messageRangeEntries[i - 1].first, entry.first);
        }
    }
    auto spans = entrySpans();
    std::sort(spans.begin(), spans.end());
    // After sorting, each span must end before the next begins: (3,3) then (10,20) passes, while
    // (10,20) then (15,15) fails because 20 is not below 15.
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LT(spans[i - 1].second, spans[i].first) << "a number lies in two entries";
    // At most one region per list may still be open for a.c and at most one for b.c.
    for (const std::vector<PragmaRange>* list : lists)
        for (const U_Filename& primary : {fileA(), fileB()})
            EXPECT_LE(openRegionsIn(*list, primary), 1U);
}

// The name doubles as the gtest test name through the generator lambdas, so it may hold only
// letters, digits and underscores.
struct TableCase {
    std::string name;
    std::vector<Directive> directives;
    std::vector<Query> queries;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const TableCase& c) {
    return out << c.name;
}

class PragmaSuppressTableCases : public ::testing::TestWithParam<TableCase> {};

TEST_P(PragmaSuppressTableCases, AnswersEachQuery) {
    const TableCase& c = GetParam();
    for (const Directive& directive : c.directives) {
        apply(directive);
        // Checked after each directive rather than once at the end, so a broken intermediate state
        // is reported even if a later directive would hide it.
        expectInvariants();
    }
    for (const Query& query : c.queries) {
        EXPECT_EQ(PragmaSuppressTable::instance().isPragmaSuppressed(query.message, query.location),
                  query.suppressed)
            << "message " << query.message << " at " << query.location.file().toString() << ":"
            << query.location.line();
    }
}

// Message numbers at the two ends of the signed 32-bit range.
const int kMin = INT_MIN;
const int kMax = INT_MAX;

INSTANTIATE_TEST_SUITE_P(
    Regions, PragmaSuppressTableCases,
    ::testing::Values(
        TableCase{"EmptyTable", {}, {{1, inA(1), false}, {kMin, inHeader(1, 2), false}}},
        TableCase{"OpenForAll",
                  {allOff(inA(10))},
                  {{5, inA(10), true},
                   {5, inA(500), true},
                   {5, inA(9), false},
                   {5, inHeader(1, 12), true},
                   {5, inHeader(900, 5), false}}},
        TableCase{"ClosedForAllBothEndsIncluded",
                  {allOff(inA(10)), allOn(inA(20))},
                  {{1, inA(10), true}, {1, inA(20), true}, {1, inA(21), false}}},
        TableCase{"OneMessage",
                  {messageOff(100, inA(10))},
                  {{100, inA(15), true}, {101, inA(15), false}}},
        TableCase{"MessageClosedInsideAllRegion",
                  {allOff(inA(10)), messageOn(100, inA(20))},
                  {{100, inA(25), false}, {100, inA(15), true}, {101, inA(25), true}}},
        TableCase{"MessageCutFromRange",
                  {rangeOff(100, 200, inA(10)), messageOn(150, inA(20))},
                  {{149, inA(30), true},
                   {150, inA(30), false},
                   {151, inA(30), true},
                   {99, inA(30), false},
                   {201, inA(30), false}}},
        TableCase{
            "RangeOverExistingMessageEntry",
            {messageOn(11, inA(1)), rangeOff(10, 12, inA(5))},
            {{10, inA(6), true}, {11, inA(6), true}, {12, inA(6), true}, {13, inA(6), false}}},
        TableCase{"RangeOfOneNumber",
                  {rangeOff(5, 5, inA(3))},
                  {{5, inA(4), true}, {4, inA(4), false}, {6, inA(4), false}}},
        TableCase{"RangeCutOnBothSides",
                  {rangeOff(100, 200, inA(10)), rangeOn(120, 180, inA(20))},
                  {{119, inA(30), true},
                   {120, inA(30), false},
                   {180, inA(30), false},
                   {181, inA(30), true},
                   {150, inA(15), true}}},
        TableCase{"RangeOverSeveralEntriesAndGaps",
                  {messageOff(3, inA(1)), rangeOff(10, 20, inA(1)), rangeOff(1, 30, inA(2)),
                   rangeOn(5, 15, inA(8))},
                  {{3, inA(9), true},
                   {5, inA(9), false},
                   {9, inA(9), false},
                   {12, inA(9), false},
                   {16, inA(9), true},
                   {25, inA(9), true},
                   {31, inA(9), false}}},
        TableCase{
            "SecondOpenAndLoneCloseChangeNothing",
            {messageOn(7, inA(1)), messageOff(7, inA(10)), messageOff(7, inA(15)),
             messageOn(7, inA(20))},
            {{7, inA(5), false}, {7, inA(12), true}, {7, inA(20), true}, {7, inA(21), false}}},
        TableCase{"DirectiveInHeaderCoversItsInclusionAndLaterPrimaryLines",
                  {allOff(inHeader(5, 10))},
                  {{1, inHeader(6, 10), true},
                   {1, inHeader(4, 10), false},
                   {1, inA(11), true},
                   {1, inA(9), false}}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// Regions belong to the primary file that opened them.
INSTANTIATE_TEST_SUITE_P(
    RegionsOfTheirSource, PragmaSuppressTableCases,
    ::testing::Values(
        TableCase{"RegionLeftOpenInAReachesNoOtherSource",
                  {allOff(inA(10))},
                  {{1, inB(1), false}, {1, inB(50), false}, {1, inA(50), true}}},
        TableCase{"CloseInOtherSourceLeavesRegionOpen",
                  {messageOff(4, inA(10)), messageOn(4, inB(20))},
                  {{4, inA(900), true}, {4, inB(30), false}}},
        TableCase{
            "EachSourceOpensAndClosesItsOwn",
            {rangeOff(1, 9, inA(10)), rangeOff(1, 9, inB(30)), rangeOn(1, 9, inB(40))},
            {{5, inA(50), true}, {5, inB(35), true}, {5, inB(41), false}, {5, inB(20), false}}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// Positions compare outermost level first.
INSTANTIATE_TEST_SUITE_P(
    PositionOrder, PragmaSuppressTableCases,
    ::testing::Values(
        TableCase{"EarlierInclusionWithLaterHeaderLineIsBeforeClose",
                  {allOff(inA(5)), allOn(inHeader(3, 20))},
                  {{1, inHeader(50, 10), true}, {1, inHeader(4, 20), false}, {1, inA(21), false}}},
        TableCase{"RegionOpenedInHeaderCoversLaterInclusion",
                  {allOff(inHeader(5, 3))},
                  {{1, inHeader(2, 20), true}, {1, inHeader(2, 3), false}}},
        TableCase{"RegionInHeaderClosedInSameInclusion",
                  {messageOff(9, inHeader(5, 3)), messageOn(9, inHeader(8, 3))},
                  {{9, inHeader(6, 3), true}, {9, inHeader(6, 20), false}, {9, inA(2), false}}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// Message numbers at the ends of the 32-bit range are never wrapped.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, PragmaSuppressTableCases,
    ::testing::Values(
        TableCase{"MessageAtHighestCutFromRange",
                  {rangeOff(kMax - 2, kMax, inA(1)), messageOn(kMax, inA(5))},
                  {{kMax, inA(6), false}, {kMax - 1, inA(6), true}, {kMin, inA(6), false}}},
        TableCase{"MessageAtLowestCutFromRange",
                  {rangeOff(kMin, kMin + 2, inA(1)), messageOn(kMin, inA(5))},
                  {{kMin, inA(6), false}, {kMin + 1, inA(6), true}, {kMax, inA(6), false}}},
        TableCase{"RangeUpToHighestOverExistingEntry",
                  {messageOff(kMax, inA(1)), rangeOff(kMax - 3, kMax, inA(2))},
                  {{kMax - 3, inA(3), true},
                   {kMax, inA(3), true},
                   {kMin, inA(3), false},
                   {kMin + 1, inA(3), false}}},
        TableCase{"RangeOverWholeNumberSpace",
                  {rangeOff(kMin, kMax, inA(1)), rangeOn(kMin + 1, kMax - 1, inA(2))},
                  {{kMin, inA(3), true}, {kMax, inA(3), true}, {0, inA(3), false}}},
        TableCase{"MessageAsUnsignedBits",
                  {messageOff(-1, inA(1))},
                  {{-1, inA(2), true}, {kMax, inA(2), false}}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// A range whose first number is greater than its last changes nothing.
TEST(PragmaSuppressTable, ReversedRangeChangesNothing) {
    // The only entry afterwards is the range 100..200, holding one region opened at a.c:10.
    apply(rangeOff(100, 200, inA(10)));
    const auto before = entrySpans();
    // Reversed bounds are tried for both a close (180..120) and an open (50..40).
    apply(rangeOn(180, 120, inA(20)));
    apply(rangeOff(50, 40, inA(20)));
    EXPECT_EQ(entrySpans(), before);
    EXPECT_EQ(PragmaSuppressTableTestAccess::sequences().messageRangeEntries.at(0).ranges.size(),
              1U);
    EXPECT_TRUE(PragmaSuppressTableTestAccess::sequences()
                    .messageRangeEntries.at(0)
                    .ranges.at(0)
                    .end.empty());
    for (const std::int32_t message : {99, 100, 150, 180, 200, 201, 45})
        EXPECT_EQ(PragmaSuppressTable::instance().isPragmaSuppressed(message, inA(30)),
                  message >= 100 && message <= 200)
            << message;
    EXPECT_TRUE(PragmaSuppressTableTestAccess::sequences().messageEntries.empty());
}

// Trace: 100..200 is cut into 100..149, 150 and 151..200, then 100 is split from 101..149, and
// 199..200 splits 151..200 into 151..198 and 199..200.
TEST(PragmaSuppressTable, CutKeepsEntriesSortedAndComplete) {
    apply(allOff(inA(1)));
    apply(rangeOn(100, 200, inA(2)));
    apply(messageOff(150, inA(3)));
    apply(messageOff(100, inA(3)));
    apply(rangeOff(199, 200, inA(3)));
    using Span = std::pair<std::int64_t, std::int64_t>;
    // Message entries 100 and 150 come first, then the three range entries in ascending order of
    // their first number.
    EXPECT_EQ(entrySpans(),
              (std::vector<Span>{{100, 100}, {150, 150}, {101, 149}, {151, 198}, {199, 200}}));
    // Each entry carries the all-messages region of line 1 in its history.
    const auto sequences = PragmaSuppressTableTestAccess::sequences();
    for (const PragmaMessageRangeEntry& entry : sequences.messageRangeEntries)
        EXPECT_EQ(entry.ranges.front().start.front().line(), 1) << entry.first;
}

// A location without a position lies in no region and opens none.
TEST(PragmaSuppressTable, UnsetLocationLiesInNoRegion) {
    apply(allOff(inA(1)));
    PragmaSuppressTable& table = PragmaSuppressTable::instance();
    EXPECT_FALSE(table.isPragmaSuppressed(1, U_Location()));
    table.pragmaSuppressMessage(5, U_Location(), true);
    table.pragmaSuppressMessageRange(6, 9, U_Location(), true);
    table.pragmaSuppressAll(U_Location(), false);
    EXPECT_TRUE(entrySpans().empty());
    EXPECT_TRUE(table.isPragmaSuppressed(5, inA(2))) << "the region of line 1 is still open";
}

}  // namespace
