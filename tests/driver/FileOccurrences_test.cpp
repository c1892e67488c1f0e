// The occurrences that a new entity registers under the path keys of its
// files, or under "../.." when it has no file.

#include "driver/FileOccurrences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/P_DefineQueries.h"
#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/RelationLines.h"
#include "driver/TrellanDataFormat.h"
#include "support/DefineLineBuilder.h"

namespace {

// Every occurrence as "key: entity id at define line", keys in map order.
std::vector<std::string> occurrenceDump() {
    // Walks fileOccurrences in key order and each key's set in its own order, so the list order is
    // part of what the tests compare.
    std::vector<std::string> lines;
    for (const auto& [key, occurrences] : fileOccurrences()) {
        for (const Occurrence& occurrence : occurrences) {
            lines.push_back(key.toStdString() + ": " + std::to_string(occurrence.first->id()) +
                            " at " + std::to_string(P_getDefineLine(occurrence.second)));
        }
    }
    return lines;
}

// Every define built here is a function named run(), so these defines differ only in file, line
// and kind.
U_RefPtr<P_Define> function(const char* file, std::uint32_t line, std::uint8_t kind) {
    return makeDefine({"run()", file, line, kind, P_DefineSpace::kFunction});
}

// Only the id is set, because occurrence order and equivalence go by this id.
Entity entityWithId(std::int32_t id) {
    Entity entity;
    entity.setId(id);
    return entity;
}

// Order is by entity id, then define line, then, for one line, the define created earlier (early
// before late, both at 9). The set is filled in roughly reverse order, so insertion order cannot
// explain the result.
TEST(FileOccurrences, OrderInsideAFileIsEntityThenLineThenCreation) {
    Entity first = entityWithId(1);
    Entity second = entityWithId(2);
    U_RefPtr<P_Define> early = function("/src/a.c", 9, P_DefineKind::kC);
    U_RefPtr<P_Define> late = function("/src/a.c", 9, P_DefineKind::kDefinition);
    U_RefPtr<P_Define> top = function("/src/a.c", 2, P_DefineKind::kC);
    OccurrenceSet occurrences{{&second, top.pointer()},
                              {&first, late.pointer()},
                              {&first, early.pointer()},
                              {&first, top.pointer()}};
    // Declaration and definition on one line are both kept.
    std::vector<Occurrence> expected{{&first, top.pointer()},
                                     {&first, early.pointer()},
                                     {&first, late.pointer()},
                                     {&second, top.pointer()}};
    EXPECT_EQ(std::vector<Occurrence>(occurrences.begin(), occurrences.end()), expected);
}

// Equivalence is by id, not by Entity address. sameId has id 1 like first, so (&sameId, top) is
// dropped and &first is the pointer that stays.
TEST(FileOccurrences, SetKeepsEachOccurrenceOnceTheFirstOfEquivalentOnes) {
    Entity first = entityWithId(1);
    Entity sameId = entityWithId(1);
    Entity second = entityWithId(2);
    U_RefPtr<P_Define> top = function("/src/a.c", 2, P_DefineKind::kC);
    U_RefPtr<P_Define> low = function("/src/a.c", 9, P_DefineKind::kC);
    OccurrenceSet occurrences;
    EXPECT_TRUE(occurrences.empty());
    // Many repeats, added after reads too: each occurrence stays once, and
    // of the equivalent (&first, top) and (&sameId, top) the first added.
    for (int round = 0; round < 100; ++round) {
        // Inserting again after the size checks shows that reads do not disturb deduplication:
        // after every tenth round the size is still 3.
        occurrences.insert({&second, top.pointer()});
        occurrences.insert({&first, low.pointer()});
        occurrences.insert({&first, top.pointer()});
        occurrences.insert({&sameId, top.pointer()});
        if (round % 10 == 0) {
            EXPECT_EQ(occurrences.size(), 3u) << round;
        }
    }
    std::vector<Occurrence> expected{
        {&first, top.pointer()}, {&first, low.pointer()}, {&second, top.pointer()}};
    EXPECT_EQ(std::vector<Occurrence>(occurrences.begin(), occurrences.end()), expected);
}

// Creating entity 1 registers one occurrence per define under each file's own key, with a.c listed
// before a.h in key order.
TEST(FileOccurrences, NewEntityRegistersDeclarationAndDefinitionOnce) {
    U_RefPtr<P_Symbol> symbol = makeSymbol({function("/src/a.h", 3, P_DefineKind::kC),
                                            function("/src/a.c", 9, P_DefineKind::kDefinition)});
    Entity* entity = entityForSymbol(symbol.pointer(), false);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(occurrenceDump(), (std::vector<std::string>{"/src/a.c: 1 at 9", "/src/a.h: 1 at 3"}));
    // A second call finds the entity and registers nothing more, also when
    // it asks for no file.
    EXPECT_EQ(entityForSymbol(symbol.pointer(), true), entity);
    EXPECT_EQ(occurrenceDump().size(), 2u);
    // The no-file flag has no effect on a found entity: its path stays unset and noFileEntities
    // stays empty.
    EXPECT_FALSE(entity->hasFilePath());
    EXPECT_TRUE(noFileEntities().empty());
}

TEST(FileOccurrences, WithoutFileTheOccurrencesGoUnderThePlaceholder) {
    U_RefPtr<P_Symbol> symbol = makeSymbol({function("/src/a.h", 3, P_DefineKind::kC),
                                            function("/src/a.c", 9, P_DefineKind::kDefinition)});
    Entity* entity = entityForSymbol(symbol.pointer(), true);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(occurrenceDump(), (std::vector<std::string>{"../..: 1 at 3", "../..: 1 at 9"}));
    EXPECT_STREQ(entity->filePath(), kNoFilePath);
    EXPECT_STREQ(entity->definitionPath(), kNoFilePath);
    EXPECT_EQ(noFileEntities().count(entity), 1u);
}

// A kind S define on its own registers under the placeholder, while kind P, and kind S combined
// with kX, register under the real file. Entity ids 1 to 3 follow the call order.
TEST(FileOccurrences, KindSHasNoFileButKindPHasOne) {
    U_RefPtr<P_Define> kindS = makeDefine({"s", "/src/a.c", 4, P_DefineKind::kS});
    U_RefPtr<P_Define> kindP = makeDefine({"p", "/src/a.c", 5, P_DefineKind::kP});
    U_RefPtr<P_Define> copy = makeDefine({"x", "/src/a.c", 6, P_DefineKind::kS | P_DefineKind::kX});
    Entity* withoutFile = entityForDefine(kindS.pointer(), false);
    Entity* withFile = entityForDefine(kindP.pointer(), false);
    Entity* copyWithFile = entityForDefine(copy.pointer(), false);
    ASSERT_NE(withoutFile, nullptr);
    ASSERT_NE(withFile, nullptr);
    ASSERT_NE(copyWithFile, nullptr);
    EXPECT_EQ(occurrenceDump(),
              (std::vector<std::string>{"../..: 1 at 4", "/src/a.c: 2 at 5", "/src/a.c: 3 at 6"}));
    EXPECT_STREQ(withoutFile->filePath(), kNoFilePath);
    EXPECT_FALSE(withoutFile->hasDefinitionPath());
    // Only the kind S entity counts as having no file; it gets a file path but no definition path.
    EXPECT_EQ(noFileEntities(), EntitySet{withoutFile});
}

// SymbolEntityMemory returns the same entity as the global lookup. Its later calls with the
// no-file flag neither register again nor mark the entity.
TEST(FileOccurrences, MemoryRemembersTheEntityThatWasFound) {
    U_RefPtr<P_Symbol> symbol = makeSymbol({function("/src/a.h", 3, P_DefineKind::kC),
                                            function("/src/a.c", 9, P_DefineKind::kDefinition)});
    SymbolEntityMemory memory;
    Entity* entity = memory.entityForSymbol(symbol.pointer(), false);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entityForSymbol(symbol.pointer(), false), entity);
    // Found again, remembered, and nothing more registered.
    EXPECT_EQ(memory.entityForSymbol(symbol.pointer(), true), entity);
    EXPECT_EQ(memory.entityForSymbol(symbol.pointer(), true), entity);
    EXPECT_EQ(occurrenceDump(), (std::vector<std::string>{"/src/a.c: 1 at 9", "/src/a.h: 1 at 3"}));
    EXPECT_TRUE(noFileEntities().empty());
    // A null symbol also gives null through the memory.
    EXPECT_EQ(memory.entityForSymbol(nullptr, false), nullptr);
}

TEST(FileOccurrences, MemoryAsksAgainWhileTheSymbolsEntityIsNotFound) {
    // The entity is named after the declaration, but found by the
    // definition's name, which names no entity: every call makes the entity
    // register its occurrences again, with or without file, as
    // entityForSymbol does.
    U_RefPtr<P_Define> declaration = function("/src/a.h", 3, P_DefineKind::kC);
    U_RefPtr<P_Define> definition =
        makeDefine({"walk()", "/src/a.c", 9, P_DefineKind::kDefinition, P_DefineSpace::kFunction});
    U_RefPtr<P_Symbol> symbol = makeSymbol({declaration, definition});
    SymbolEntityMemory memory;
    Entity* entity = memory.entityForSymbol(symbol.pointer(), false);
    ASSERT_NE(entity, nullptr);
    // This confirms the premise: the global lookup finds no entity for this symbol, so the memory
    // keeps asking.
    EXPECT_EQ(findEntityForSymbol(symbol.pointer()), nullptr);
    EXPECT_EQ(occurrenceDump(), (std::vector<std::string>{"/src/a.c: 1 at 9", "/src/a.h: 1 at 3"}));
    EXPECT_EQ(memory.entityForSymbol(symbol.pointer(), true), entity);
    // The second call adds placeholder entries beside the file entries from the first call, rather
    // than replacing them.
    EXPECT_EQ(occurrenceDump(), (std::vector<std::string>{"../..: 1 at 3", "../..: 1 at 9",
                                                          "/src/a.c: 1 at 9", "/src/a.h: 1 at 3"}));
    EXPECT_EQ(noFileEntities(), EntitySet{entity});
}

// A define in the kLB space yields no entity and a null symbol yields null. Neither leaves any
// occurrence behind.
TEST(FileOccurrences, DefineThatMakesNoEntityRegistersNothing) {
    U_RefPtr<P_Define> label =
        makeDefine({"l", "/src/a.c", 4, P_DefineKind::kC, P_DefineSpace::kLB});
    EXPECT_EQ(entityForDefine(label.pointer(), false), nullptr);
    EXPECT_EQ(entityForSymbol(nullptr, false), nullptr);
    EXPECT_TRUE(fileOccurrences().empty());
}

}  // namespace
