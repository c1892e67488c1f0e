/*
 * Tests the relation iterators, handled by integer ids, over the stores of one letter each, on the
 * model readModel loads for every test. walk drains an id with isRelationAtEnd, getCurrentRelation
 * and getNextRelation and describes each relation, leaving the id at its end without releasing it.
 * The tests show that ids come from one family shared by all letters, so letter-specific calls
 * accept any id, live ids are not reused, and a released id is handed out again.
 */
#include "anlsrslt/RelationIterators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PostAnalysisModel.h"

namespace {

class RelationIteratorsTest : public PostAnalysisModelTest {
protected:
    RelationIteratorsTest() { readModel(); }

    std::vector<std::string> walk(std::int32_t id) const {
        std::vector<std::string> seen;
        // Advances id itself, so after walk the caller's id stands at its end.
        for (; !isRelationAtEnd(id); getNextRelation(id)) {
            seen.push_back(describe(getCurrentRelation(id)));
        }
        return seen;
    }
};

TEST_F(RelationIteratorsTest, EachLetterWalksItsOwnStoreInKeyOrder) {
    // C is keyed by object, X by subject; repeats of one relation merged.
    EXPECT_EQ(walk(getFirstRelationC()),
              (std::vector<std::string>{"counter>helper@10", "helper>counter@11"}));
    EXPECT_EQ(walk(getFirstRelationX()), std::vector<std::string>{"counter>helper@12"});
    EXPECT_EQ(walk(getFirstRelationB()), std::vector<std::string>{"helper>counter@4"});
    EXPECT_EQ(walk(getFirstRelation('C').id),
              (std::vector<std::string>{"counter>helper@10", "helper>counter@11"}));
    std::int32_t id = getFirstRelationC();
    P_Relation* merged = getCurrentRelationC(id);
    EXPECT_TRUE(P_isRelationFlagR(merged));
    EXPECT_TRUE(P_isRelationFlagW(merged));
    EXPECT_FALSE(P_isRelationFlagV(merged));
}

// The generic first gives id 0 with empty positions, yet the id still reaches B's first relation.
TEST_F(RelationIteratorsTest, TheGenericFirstReturnsAnEntryWithEmptyPositions) {
    P_RelationIteratorEntry entry = getFirstRelation('B');
    EXPECT_EQ(entry.id, 0);
    EXPECT_TRUE(entry.current == P_RelationPosition());
    EXPECT_TRUE(entry.end == P_RelationPosition());
    EXPECT_EQ(describe(getCurrentRelationB(entry.id)), "helper>counter@4");
}

// X's first walk gets the id after C's, since C's is still live.
TEST_F(RelationIteratorsTest, AllLettersShareOneFamily) {
    std::int32_t id = getFirstRelationC();
    EXPECT_EQ(getFirstRelationX(), id + 1);
    // getNextRelationX advances C's walk to its second relation and returns false;
    // getNextRelationR then moves it past the end and returns true.
    EXPECT_FALSE(getNextRelationX(id));
    EXPECT_EQ(describe(getCurrentRelationP(id)), "helper>counter@11");
    EXPECT_FALSE(isRelationVAtEnd(id));
    EXPECT_TRUE(getNextRelationR(id));
    EXPECT_TRUE(isRelationBAtEnd(id));
    EXPECT_EQ(getCurrentRelationV(id), nullptr);
    // After the walk reached its end, a new first call gives id back again.
    EXPECT_EQ(getFirstRelationP(), id);
}

// Q has no store until getFirstRelation('Q') makes an empty one, whose walk starts at its end with
// no current relation.
TEST_F(RelationIteratorsTest, ALetterWithoutRelationsGivesAWalkAtItsEndAndAnEmptyStore) {
    std::int32_t open = getFirstRelationC();
    ASSERT_EQ(RelationKindStore::instance().findRelationsOf('Q'), nullptr);
    std::int32_t id = getFirstRelation('Q').id;
    EXPECT_NE(RelationKindStore::instance().findRelationsOf('Q'), nullptr);
    EXPECT_TRUE(isRelationAtEnd(id));
    EXPECT_EQ(getCurrentRelation(id), nullptr);
    std::int32_t v = getFirstRelationV();
    EXPECT_TRUE(isRelationVAtEnd(v));
    // The empty walks stay live until they are given back.
    EXPECT_EQ(getFirstRelationC(), v + 1);
    releaseRelationIterator(id);
    // Releasing Q's id lets V's next first walk reuse it.
    EXPECT_EQ(getFirstRelationV(), id);
    // Making the new store left the walk in progress valid.
    EXPECT_EQ(walk(open), (std::vector<std::string>{"counter>helper@10", "helper>counter@11"}));
}

}  // namespace
