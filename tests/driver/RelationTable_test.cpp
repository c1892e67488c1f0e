// The relation tables of the Trellan writer: relations read back by key in
// (target id, line) order, each once, whatever the order they were added in.

#include "driver/RelationTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Entity.h"

namespace {

Entity entityWithId(std::int32_t id) {
    Entity entity;
    entity.setId(id);
    return entity;
}

// The relations under key as "targetId@line".
std::vector<std::string> relationsOf(const RelationTable& table, const Entity& key) {
    std::vector<std::string> texts;
    for (const RelationTable::Relation& relation : table.relationsOf(&key)) {
        texts.push_back(std::to_string(relation.target->id()) + "@" +
                        std::to_string(relation.line));
    }
    return texts;
}

TEST(RelationTable, ReadsRelationsByKeyInTargetThenLineOrderEachOnce) {
    Entity first = entityWithId(1);
    Entity second = entityWithId(2);
    Entity tenth = entityWithId(10);
    RelationTable table;
    EXPECT_FALSE(table.contains(&first));
    table.add(&second, &tenth, 4);
    table.add(&first, &tenth, 7);
    table.add(&first, &second, 9);
    table.add(&first, &tenth, 3);
    table.add(&first, &second, 9);
    table.add(&tenth, &first, 0);
    EXPECT_EQ(relationsOf(table, first), (std::vector<std::string>{"2@9", "10@3", "10@7"}));
    EXPECT_EQ(relationsOf(table, second), (std::vector<std::string>{"10@4"}));
    EXPECT_EQ(relationsOf(table, tenth), (std::vector<std::string>{"1@0"}));
    EXPECT_TRUE(table.contains(&tenth));

    // Adding after reading: the next read sorts again.
    Entity third = entityWithId(3);
    table.add(&first, &third, 1);
    EXPECT_FALSE(table.contains(&third));
    EXPECT_EQ(relationsOf(table, first), (std::vector<std::string>{"2@9", "3@1", "10@3", "10@7"}));
}

TEST(RelationTable, EntitiesWithOneIdAreOneAndTheFirstAddedStays) {
    Entity key = entityWithId(5);
    Entity sameKey = entityWithId(5);
    Entity target = entityWithId(8);
    Entity sameTarget = entityWithId(8);
    RelationTable table;
    table.add(&key, &target, 2);
    table.add(&sameKey, &sameTarget, 2);
    ASSERT_EQ(table.relationsOf(&sameKey).size(), 1u);
    EXPECT_EQ(table.relationsOf(&key).front().target, &target);
    EXPECT_EQ(table.relationsOf(&key).front().key, &key);
}

}  // namespace
