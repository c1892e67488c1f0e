// The relation tables of the Trellan writer: relations read back by key in
// (target id, line) order, each once, whatever the order they were added in.

#include "driver/RelationTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Entity.h"

namespace {

// An entity with only its id set. The table keys and sorts by id, so that id is all these tests
// need.
Entity entityWithId(std::int32_t id) {
    Entity entity;
    entity.setId(id);
    return entity;
}

// The relations under key as "targetId@line".
std::vector<std::string> relationsOf(const RelationTable& table, const Entity& key) {
    // Each relation read back must carry the key's own id. The helper checks this as it formats
    // the relations.
    std::vector<std::string> texts;
    for (const RelationTable::Relation& relation : table.relationsOf(&key)) {
        EXPECT_EQ(relation.keyId, key.id());
        texts.push_back(std::to_string(relation.targetId) + "@" + std::to_string(relation.line));
    }
    return texts;
}

TEST(RelationTable, ReadsRelationsByKeyInTargetThenLineOrderEachOnce) {
    Entity first = entityWithId(1);
    Entity second = entityWithId(2);
    Entity tenth = entityWithId(10);
    RelationTable table;
    // An empty table has no key.
    EXPECT_FALSE(table.contains(&first));
    table.add(&second, &tenth, 4);
    table.add(&first, &tenth, 7);
    table.add(&first, &second, 9);
    table.add(&first, &tenth, 3);
    // This repeats the add two lines up with the same key, target and line, so it must collapse
    // into one relation.
    table.add(&first, &second, 9);
    table.add(&tenth, &first, 0);
    // The four adds under first were 10@7, 2@9, 10@3 and 2@9 again. They come out as 2@9, 10@3,
    // 10@7: ids compare as numbers, so 10 follows 2, and the duplicate is gone.
    EXPECT_EQ(relationsOf(table, first), (std::vector<std::string>{"2@9", "10@3", "10@7"}));
    EXPECT_EQ(relationsOf(table, second), (std::vector<std::string>{"10@4"}));
    EXPECT_EQ(relationsOf(table, tenth), (std::vector<std::string>{"1@0"}));
    EXPECT_TRUE(table.contains(&tenth));

    // Adding after reading: the next read sorts again.
    Entity third = entityWithId(3);
    table.add(&first, &third, 1);
    // third appears only as a target, and contains looks at keys alone, so it is false here.
    EXPECT_FALSE(table.contains(&third));
    EXPECT_EQ(relationsOf(table, first), (std::vector<std::string>{"2@9", "3@1", "10@3", "10@7"}));
}

TEST(RelationTable, EntitiesWithOneIdAreOne) {
    Entity key = entityWithId(5);
    Entity sameKey = entityWithId(5);
    Entity target = entityWithId(8);
    Entity sameTarget = entityWithId(8);
    RelationTable table;
    table.add(&key, &target, 2);
    table.add(&sameKey, &sameTarget, 2);
    // A null target is read as target id 0, which sorts ahead of 8.
    table.add(&key, nullptr, 2);
    EXPECT_EQ(relationsOf(table, sameKey), (std::vector<std::string>{"0@2", "8@2"}));
    // key and sameKey share id 5, so they read the same single list.
    EXPECT_EQ(relationsOf(table, key), relationsOf(table, sameKey));
}

TEST(RelationTable, ManyRelationsInAnyOrderComeOutSortedEachOnce) {
    // Enough relations to grow the table many times, each added three times
    // in a scrambled order.
    constexpr std::int32_t kTargets = 3000;
    Entity key = entityWithId(1);
    std::vector<Entity> targets;
    for (std::int32_t id = 1; id <= kTargets; ++id) {
        targets.push_back(entityWithId(id));
    }
    RelationTable table;
    for (int round = 0; round < 3; ++round) {
        for (std::int32_t step = 0; step < kTargets; ++step) {
            // Because 7 and 3000 share no factor, step * 7 modulo 3000 meets every index once per
            // round. Each round therefore adds every target once, with the start shifted by round.
            // A target's line is index % 2 in every round, so its three adds are identical.
            const std::int32_t index = (step * 7 + round) % kTargets;
            table.add(&key, &targets[index], static_cast<std::uint32_t>(index % 2));
        }
    }
    const std::span<const RelationTable::Relation> relations = table.relationsOf(&key);
    // The 9000 adds collapse to one relation per target. They are ordered by id, and
    // targets[index] has id index + 1.
    ASSERT_EQ(relations.size(), static_cast<std::size_t>(kTargets));
    for (std::int32_t index = 0; index < kTargets; ++index) {
        EXPECT_EQ(relations[index].targetId, index + 1);
        EXPECT_EQ(relations[index].line, static_cast<std::uint32_t>(index % 2));
    }
}

}  // namespace
