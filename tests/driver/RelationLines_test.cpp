// The relation lines of one entity line, the "d" line of a definition and
// the "e" lines of the entities without file, over entities made by hand.

#include "driver/RelationLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/P_DefineQueries.h"
#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/TrellanDataFormat.h"
#include "support/DefineLineBuilder.h"

namespace {

// Lines as plain text, in the set's order.
std::vector<std::string> texts(TrellanLineSet& lines) {
    std::vector<std::string> result;
    for (std::string_view line : lines.sortedLines()) {
        result.emplace_back(line);
    }
    return result;
}

// An entity with the id, stored in the registry, where the relation tables
// find the entities of their ids.
Entity* entityOf(std::int32_t id, P_Define* define) {
    Entity entity;
    const std::string name = "entity" + std::to_string(id);
    entity.setName(name);
    entity.setKind(EntityKinds::kData);
    entity.setId(id);
    entity.setKindCDefine(define);
    if (define != nullptr && P_isDefinition(define)) {
        entity.setDefinition(define);
    }
    return insertEntity(entity);
}

class RelationLinesTest : public testing::Test {
protected:
    U_RefPtr<P_Define> key = makeDefine({"main", "/src/a.c", 1, P_DefineKind::kDefinition});
    U_RefPtr<P_Define> declaration = makeDefine({"helper", "/src/a.h", 4, P_DefineKind::kC});
    U_RefPtr<P_Define> definition =
        makeDefine({"helper", "/src/b.c", 9, P_DefineKind::kDefinition});
    U_RefPtr<P_Define> elsewhere = makeDefine({"hidden", "/src/other.h", 2, P_DefineKind::kC});
    Entity* keyEntity = entityOf(1, key.pointer());
    FileIdMap fileIds = {{"/src/a.c", 1}, {"/src/a.h", 2}, {"/src/b.c", 3}, {"../..", 0}};
    TrellanLineSet lines;
};

TEST_F(RelationLinesTest, TargetsAreFoundInTheFileOfTheirDefine) {
    Entity* declared = entityOf(7, declaration.pointer());
    Entity* defined = entityOf(8, declaration.pointer());
    defined->setDefinition(definition.pointer());
    Entity* outside = entityOf(9, elsewhere.pointer());
    Entity* withoutDefine = entityOf(10, nullptr);
    RelationTable table;
    table.add(keyEntity, declared, 5);
    // The same target and line twice is one line; another line is another.
    table.add(keyEntity, defined, 6);
    table.add(keyEntity, defined, 6);
    table.add(keyEntity, defined, 16);
    // other.h is no listed file; an entity without define has no file.
    table.add(keyEntity, outside, 3);
    table.add(keyEntity, withoutDefine, 3);
    // A target is the registry's entity of its id: an id it has none of
    // makes no line.
    Entity unregistered;
    unregistered.setId(42);
    unregistered.setKindCDefine(declaration.pointer());
    table.add(keyEntity, &unregistered, 5);
    writeRelationLines(key.pointer(), keyEntity, fileIds, "c", table, lines);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"\t2:7\tc\t5", "\t3:8\tc\t16", "\t3:8\tc\t6"}));

    TrellanLineSet none;
    writeRelationLines(nullptr, keyEntity, fileIds, "c", table, none);
    writeRelationLines(key.pointer(), declared, fileIds, "c", table, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(RelationLinesTest, EntityWithoutFileIsATargetInFileZero) {
    Entity* withoutFile = entityOf(4, declaration.pointer());
    withoutFile->setFilePath(kNoFilePath);
    RelationTable table;
    table.add(keyEntity, withoutFile, 8);
    writeRelationLines(key.pointer(), keyEntity, fileIds, "h", table, lines);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"\t0:4\th\t8"}));
}

TEST_F(RelationLinesTest, DeclarationLineNeedsAKindCDeclaration) {
    U_RefPtr<P_Define> kindS = makeDefine({"helper", "/src/a.h", 4, P_DefineKind::kS});
    Entity* declared = entityOf(7, declaration.pointer());
    declared->setDefinition(definition.pointer());
    Entity* declaredByKindS = entityOf(8, kindS.pointer());
    declaredByKindS->setDefinition(definition.pointer());
    RelationTable table;
    table.add(declared, declared, 4);
    table.add(declaredByKindS, declaredByKindS, 4);
    writeDeclarationLine(definition.pointer(), declared, fileIds, "d", table, lines);
    writeDeclarationLine(definition.pointer(), declaredByKindS, fileIds, "d", table, lines);
    writeDeclarationLine(definition.pointer(), keyEntity, fileIds, "d", table, lines);
    writeDeclarationLine(nullptr, declared, fileIds, "x", table, lines);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"\t2:7\td\t4"}));
}

TEST(PrimaryFileEntityLines, OneLinePerEntityWithoutFileThatHasADefine) {
    U_RefPtr<P_Define> define = makeDefine({"v"});
    Entity* second = entityOf(2, define.pointer());
    Entity* tenth = entityOf(10, define.pointer());
    Entity* withoutDefine = entityOf(3, nullptr);
    TrellanLineSet lines;
    primaryFileEntityLines("e", lines);
    EXPECT_TRUE(lines.empty());
    for (Entity* entity : {tenth, withoutDefine, second}) {
        noFileEntities().insert(entity);
    }
    primaryFileEntityLines("e", lines);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"\t0:10\te\t0", "\t0:2\te\t0"}));
}

}  // namespace
