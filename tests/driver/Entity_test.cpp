/*
 * Checks the Entity record and the free helpers that read it. A default Entity reports absence
 * everywhere. Stored paths are owned copies that survive the caller's text and a copy of the
 * Entity. entityDefine, entityLine, entityFilePath and their definition variants fall back to the
 * attached declaration and definition defines, and those defines' paths come back in on-disk case
 * unless explicit values were set.
 */
#include "driver/Entity.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DefineLineBuilder.h"
#include "support/TempDir.h"

namespace {

TEST(Entity, DefaultRecordIsEmpty) {
    const Entity entity;
    EXPECT_EQ(entity.kind(), EntityKinds::kNone);
    EXPECT_EQ(entity.name(), "");
    EXPECT_EQ(entity.id(), 0);
    EXPECT_EQ(entity.owner(), nullptr);
    EXPECT_FALSE(entity.hasDefinition());
    EXPECT_EQ(entity.kindCDefine(), nullptr);
    EXPECT_FALSE(entity.hasFilePath());
    EXPECT_FALSE(entity.hasDefinitionPath());
    EXPECT_EQ(entity.line(), 0u);
    EXPECT_EQ(entity.definitionLine(), 0u);
    EXPECT_EQ(entityDefine(entity), nullptr);
    EXPECT_EQ(entityLine(entity), 0u);
    EXPECT_STREQ(entityFilePath(entity), "");
    EXPECT_STREQ(entityDefinitionFilePath(entity), "");
}

// A null path resets the stored path, so hasFilePath goes from true back to false instead of
// keeping the earlier text.
TEST(Entity, NullPathStoresTheEmptyPath) {
    Entity entity;
    entity.setFilePath("../..");
    EXPECT_TRUE(entity.hasFilePath());
    entity.setFilePath(nullptr);
    EXPECT_FALSE(entity.hasFilePath());
}

// Both strings are overwritten in place and then destroyed before any read. The expected texts can
// therefore only come from copies the Entity made, and reading through a copy of the Entity shows
// that copying keeps them too.
TEST(Entity, PathsAreKeptWhenTheCallersTextGoes) {
    Entity entity;
    {
        std::string path = "/tmp/first/file.c";
        std::string definition = "/tmp/second/file.c";
        entity.setFilePath(path.c_str());
        entity.setDefinitionPath(definition.c_str());
        path.assign(path.size(), 'x');
        definition.assign(definition.size(), 'y');
    }
    const Entity copy = entity;
    EXPECT_STREQ(copy.filePath(), "/tmp/first/file.c");
    EXPECT_STREQ(copy.definitionPath(), "/tmp/second/file.c");
    EXPECT_TRUE(copy.hasDefinitionPath());
}

// The files are written as Src/Shape.cpp and Inc/Shape.h, but the defines name them as
// src/SHAPE.cpp and inc/shape.h. Helper results that match the on-disk spelling show that the case
// is restored.
class EntityFilesTest : public ::testing::Test {
protected:
    EntityFilesTest() {
        root.writeFile("Src/Shape.cpp", "");
        root.writeFile("Inc/Shape.h", "");
        declaration = makeDefine({"area(int)", (root.path() + "/inc/shape.h").c_str(), 7,
                                  P_DefineKind::kC, P_DefineSpace::kFunction});
        definition = makeDefine({"area(int)", (root.path() + "/src/SHAPE.cpp").c_str(), 30,
                                 P_DefineKind::kDefinition, P_DefineSpace::kFunction});
    }

    TempDir root;
    U_RefPtr<P_Define> declaration;
    U_RefPtr<P_Define> definition;
};

// With both defines attached, entityDefine prefers the definition, and each line comes from its
// own define (7 and 30). Dropping the definition falls back to the declaration and empties the
// definition line and path.
TEST_F(EntityFilesTest, FilesAndLinesComeFromTheDefines) {
    Entity entity;
    entity.setKindCDefine(declaration.pointer());
    entity.setDefinition(definition.pointer());
    EXPECT_EQ(entityDefine(entity), definition.pointer());
    EXPECT_EQ(entityLine(entity), 7u);
    EXPECT_EQ(entityDefinitionLine(entity), 30u);
    EXPECT_EQ(std::string(entityFilePath(entity)), root.path() + "/Inc/Shape.h");
    EXPECT_EQ(std::string(entityDefinitionFilePath(entity)), root.path() + "/Src/Shape.cpp");

    entity.setDefinition(nullptr);
    EXPECT_EQ(entityDefine(entity), declaration.pointer());
    EXPECT_EQ(entityDefinitionLine(entity), 0u);
    EXPECT_STREQ(entityDefinitionFilePath(entity), "");
}

// Explicit path and line override the defines. With an explicit definition path set,
// entityDefinitionLine gives 0, not the definition define's 30.
TEST_F(EntityFilesTest, ExplicitPathsWinOverTheDefines) {
    Entity entity;
    entity.setKindCDefine(declaration.pointer());
    entity.setDefinition(definition.pointer());
    entity.setFilePath("../..");
    entity.setDefinitionPath("../..");
    entity.setLine(3);
    EXPECT_STREQ(entityFilePath(entity), "../..");
    EXPECT_STREQ(entityDefinitionFilePath(entity), "../..");
    EXPECT_EQ(entityLine(entity), 3u);
    EXPECT_EQ(entityDefinitionLine(entity), 0u);
}

}  // namespace
