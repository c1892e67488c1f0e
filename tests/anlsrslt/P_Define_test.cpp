/*
 * Checks that a define keeps the ten values it is built from, starts with a reference count of one
 * and holds a count on its file's proxy. It also checks that copying makes a new object with a
 * later creation serial and every field equal.
 */
#include "anlsrslt/P_Define.h"

#include <gtest/gtest.h>

#include "app/U_FilenameConversions.h"
#include "util/U_InternName.h"

namespace {

TEST(P_Define, HoldsItsTenValuesAndItsFile) {
    U_RefPtr<FilenameProxy> file = FilenameProxy::get(fromInternalPath("/d/a.c"));
    U_RefPtr<P_Define> def(
        new P_Define(internName("n"), file, 7, 1, 0x20, 4, 3, 1, internName("t"), 0x10001));
    EXPECT_EQ(internName("n"), def->name());
    EXPECT_EQ(file.pointer(), def->file().pointer());
    EXPECT_EQ(7u, def->line());
    EXPECT_EQ(1, def->flag());
    EXPECT_EQ(0x20, def->kind());
    EXPECT_EQ(4, def->nameSpace());
    EXPECT_EQ(3, def->category());
    EXPECT_EQ(1, def->linkage());
    EXPECT_EQ(internName("t"), def->type());
    EXPECT_EQ(0x10001u, def->attributes());
    EXPECT_EQ(1u, def->referenceCount());
    // The define holds one count of its file's proxy (the cache holds another).
    EXPECT_EQ(3u, file->referenceCount());
}

TEST(P_Define, CopyIsANewObjectWithEveryField) {
    U_RefPtr<FilenameProxy> file = FilenameProxy::get(fromInternalPath("/d/c.c"));
    U_RefPtr<P_Define> original(
        new P_Define(internName("c"), file, 2, 0, 0x20, 1, 4, 0, internName("{c:C}"), 0x8));
    // A copy starts its own reference count at one, independent of the original's.
    U_RefPtr<P_Define> copy(new P_Define(*original));
    EXPECT_NE(original.pointer(), copy.pointer());
    EXPECT_EQ(1u, copy->referenceCount());
    // The copy counts as created later, and the test expects its handle to order after the
    // original's.
    EXPECT_LT(original->creationSerial(), copy->creationSerial());
    EXPECT_TRUE(original < copy);
    EXPECT_EQ(original->name(), copy->name());
    EXPECT_EQ(original->file().pointer(), copy->file().pointer());
    EXPECT_EQ(original->line(), copy->line());
    EXPECT_EQ(original->flag(), copy->flag());
    EXPECT_EQ(original->kind(), copy->kind());
    EXPECT_EQ(original->nameSpace(), copy->nameSpace());
    EXPECT_EQ(original->category(), copy->category());
    EXPECT_EQ(original->linkage(), copy->linkage());
    EXPECT_EQ(original->type(), copy->type());
    EXPECT_EQ(original->attributes(), copy->attributes());
}

}  // namespace
