/*
 * Tests IterCont, the pool of iterator ids. newIterator takes an id, reusing the most recently
 * freed one or else the next new number from 0, and stores a current and an end position. advance
 * moves the position and frees the id when it lands on the end, and release frees an id by hand.
 * current, atEnd and isLive read an entry. Ids that were never made, and double releases, fail an
 * assertion that ends the process.
 */
#include "anlsrslt/IterCont.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/QL_FatalSignals.h"

namespace {

using Position = P_VectorPosition<int>;

class IterContTest : public ::testing::Test {
protected:
    std::int32_t walkOver(const std::vector<int>& values) {
        // Returns only the id; the entry's positions stay in the pool.
        return ids.newIterator(vectorBegin(values), vectorEnd(values)).id;
    }
    int current(std::int32_t id) const {
        // At the end current gives the default -1 instead of calling the reader.
        return ids.current(id, -1, [](const Position& position) { return *position; });
    }

    IterCont<Position> ids;
    std::vector<int> values{10, 20, 30};
    std::vector<int> empty;
};

TEST_F(IterContTest, NewEntriesCarryTheirIdAndPositions) {
    const auto& entry = ids.newIterator(vectorBegin(values), vectorEnd(values));
    EXPECT_EQ(entry.id, 0);
    EXPECT_EQ(entry.current, vectorBegin(values));
    EXPECT_EQ(entry.end, vectorEnd(values));
    EXPECT_EQ(walkOver(values), 1);
    EXPECT_EQ(ids.idCount(), 2);
}

TEST_F(IterContTest, AdvanceFreesTheIdExactlyWhenItReachesTheEnd) {
    std::int32_t id = walkOver(values);
    EXPECT_EQ(current(id), 10);
    EXPECT_FALSE(ids.advance(id));
    EXPECT_EQ(current(id), 20);
    EXPECT_FALSE(ids.advance(id));
    EXPECT_TRUE(ids.isLive(id));
    EXPECT_TRUE(ids.advance(id));
    EXPECT_FALSE(ids.isLive(id));
    // Only the step that landed on the end freed the id.
    EXPECT_EQ(ids.freeCount(), 1u);
    // A freed entry answers from what it left behind until its id is reused.
    EXPECT_TRUE(ids.atEnd(id));
    EXPECT_EQ(current(id), -1);
    // Next at the end does not move and does not free the id a second time.
    EXPECT_TRUE(ids.advance(id));
    EXPECT_EQ(ids.freeCount(), 1u);
}

TEST_F(IterContTest, AnEmptyRangeGivesALiveIdAtItsEnd) {
    std::int32_t id = walkOver(empty);
    EXPECT_TRUE(ids.atEnd(id));
    EXPECT_EQ(current(id), -1);
    EXPECT_TRUE(ids.isLive(id));
    // advance reports the end without moving, so the id is not freed and stays taken until it is
    // released.
    EXPECT_TRUE(ids.advance(id));
    EXPECT_TRUE(ids.isLive(id)) << "next never moved it onto the end";
    // The empty walk's id 0 is still taken, so the next walk gets 1; after the release, a new walk
    // gets 0 back.
    EXPECT_EQ(walkOver(values), 1);
    ids.release(id);
    EXPECT_EQ(walkOver(values), id);
}

TEST_F(IterContTest, FreeIdsAreReusedMostRecentFirst) {
    std::int32_t a = walkOver(values);
    std::int32_t b = walkOver(values);
    std::int32_t c = walkOver(values);
    ids.release(a);
    ids.release(c);
    ids.release(b);
    // Freed ids come back in the reverse order of release, b, then c, then a, and only after that
    // is a new id made.
    EXPECT_EQ(walkOver(empty), b);
    EXPECT_EQ(walkOver(empty), c);
    EXPECT_EQ(walkOver(empty), a);
    EXPECT_EQ(walkOver(empty), 3);
    EXPECT_EQ(ids.freeCount(), 0u);
}

TEST_F(IterContTest, AReusedIdStartsItsNewWalk) {
    std::int32_t id = walkOver(values);
    ids.advance(id);
    ids.release(id);
    std::vector<int> other{7};
    // The freed id is reused, and its entry now holds the new vector's positions.
    EXPECT_EQ(walkOver(other), id);
    EXPECT_EQ(current(id), 7);
    EXPECT_TRUE(ids.advance(id));
}

TEST_F(IterContTest, AVectorWalkKeepsItsEndWhenTheVectorGrows) {
    std::int32_t id = walkOver(values);
    ids.advance(id);
    values.resize(1000, 5);
    // The walk ends after the three original elements even though the vector now holds 1000, so
    // its end is fixed when the walk starts.
    EXPECT_EQ(current(id), 20);
    EXPECT_FALSE(ids.advance(id));
    EXPECT_TRUE(ids.advance(id));
}

TEST_F(IterContTest, IdsOutOfRangeAndDoubleReleasesAreAssertions) {
    const char* range = "Assertion 'key < nextId && \"Iterator Id is out of range.\"' failed.";
    EXPECT_DEATH(ids.advance(0), std::string("Assertion at IterCont:67: ") + range);
    std::int32_t id = walkOver(values);
    EXPECT_DEATH(current(id + 1), std::string("Assertion at IterCont:80: ") + range);
    EXPECT_DEATH(ids.atEnd(-1), std::string("Assertion at IterCont:93: ") + range);
    // Negative ids, down to the smallest int32_t, fail the same range assertion.
    EXPECT_DEATH(ids.release(-2147483647 - 1), std::string("Assertion at IterCont:104: ") + range);
    ids.release(id);
    // Each death test runs in a child process, so the failing calls leave the parent's pool as it
    // was; here id was released once in the parent, which makes this a double release.
    EXPECT_DEATH(ids.release(id),
                 "Assertion at IterCont:105: Assertion 'live\\[key\\] && \"Iterator Id is not in "
                 "use.\"' failed.");
    // isLive answers false for out-of-range ids instead of asserting.
    EXPECT_FALSE(ids.isLive(-1));
    EXPECT_FALSE(ids.isLive(5));
}

// Under the run's fatal-signal handler the assertion ends the process with
// exit code 19.
TEST_F(IterContTest, AFailedCheckEndsTheRunWithExitCode19) {
    // With the run's fatal-signal handler installed, the abort from the assertion is reported with
    // its signal name and the process ends with code 19.
    EXPECT_EXIT(
        {
            installSignalHandlers(onFatalSignal);
            ids.atEnd(3);
        },
        ::testing::ExitedWithCode(19),
        "Assertion at IterCont:93: Assertion 'key < nextId && \"Iterator Id is out of "
        "range.\"' failed.\nCaught signal: \\(SIGABRT\\)");
}

}  // namespace
