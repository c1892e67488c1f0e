#include "anlsrslt/IncludeLocationMap.h"

#include <gtest/gtest.h>

#include <string>

#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RelationRecord.h"
#include "app/U_FilenameConversions.h"
#include "support/TempDir.h"
#include "util/U_Filename.h"

namespace {

U_Filename file(const char* path) {
    return fromInternalPath(path);
}

// The chain of a location as text: "file:line:column", then " <- " and the
// include location's chain.
std::string chain(const U_Location& location) {
    std::string text = location.file().toString() + ":" + std::to_string(location.line()) + ":" +
                       std::to_string(location.column());
    // The recursion ends at a location that has no include location.
    if (location.hasInclLoc()) {
        text += " <- " + chain(location.inclLoc());
    }
    return text;
}

class IncludeLocationMapTest : public ::testing::Test {
protected:
    void SetUp() override { registerIncludeLocationRecorder(); }
};

TEST_F(IncludeLocationMapTest, RecorderReadsTheRecordsOfEveryRun) {
    EXPECT_TRUE(hasRecordHandlers("R"));
}

TEST_F(IncludeLocationMapTest, FileWithoutIncludeRecordHasNoIncludeLocation) {
    U_Location location = makeLocation(file("/src/a.c"), 12, 4);
    EXPECT_EQ(chain(location), "/src/a.c:12:4");
}

TEST_F(IncludeLocationMapTest, NestedIncludesReadOuterFirstGiveTheWholeChain) {
    readRelationRecord("<R>I /src/a.c /src/x.h 3");
    readRelationRecord("<R>I /src/x.h /src/y.h 5");
    EXPECT_EQ(chain(makeLocation(file("/src/y.h"), 8, 2)),
              "/src/y.h:8:2 <- /src/x.h:5:0 <- /src/a.c:3:0");
    EXPECT_EQ(chain(makeLocation(file("/src/x.h"), 1, 1)), "/src/x.h:1:1 <- /src/a.c:3:0");
}

TEST_F(IncludeLocationMapTest, NestedIncludesReadInnerFirstKeepTheShortChain) {
    readRelationRecord("<R>I /src/x.h /src/y.h 5");
    readRelationRecord("<R>I /src/a.c /src/x.h 3");
    // y.h's entry was copied while x.h still had no include location, so reading a.c's include
    // afterwards does not extend it.
    EXPECT_EQ(chain(makeLocation(file("/src/y.h"), 8, 2)), "/src/y.h:8:2 <- /src/x.h:5:0")
        << "recorded values are copies, not updated later";
}

TEST_F(IncludeLocationMapTest, TheLastIncludeOfAFileWins) {
    readRelationRecord("<R>I /src/a.c /src/h.h 3");
    // A later record for the same included file replaces the earlier one.
    readRelationRecord("<R>I /src/b.c /src/h.h 7");
    EXPECT_EQ(chain(makeLocation(file("/src/h.h"), 1, 0)), "/src/h.h:1:0 <- /src/b.c:7:0");
}

TEST_F(IncludeLocationMapTest, TwoSpellingsOfOneFileShareTheEntry) {
    // Paths are made canonical through directories that exist.
    TempDir root;
    root.makeDirectory("inc");
    const std::string header = root.path() + "/h.h";
    // Both spellings are made canonical through the real directory to the one header path, so the
    // second record replaces the first.
    readRelationRecord("<R>I /src/a.c " + root.path() + "/inc/../h.h 3");
    readRelationRecord("<R>I /src/b.c " + root.path() + "/./h.h 9");
    EXPECT_EQ(chain(makeLocation(file(header.c_str()), 2, 0)), header + ":2:0 <- /src/b.c:9:0");
}

}  // namespace
