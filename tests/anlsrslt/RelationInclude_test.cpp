#include "anlsrslt/RelationInclude.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/IncludeLocationMap.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RelationRecord.h"
#include "app/U_FilenameConversions.h"
#include "support/TempDir.h"
#include "util/U_InternName.h"

namespace {

// The store in its order, one text each: "including included line".
std::vector<std::string> storedIncludes() {
    std::vector<std::string> texts;
    // Every entry's key must be the relation's own including file; the text uses the P_get
    // accessors rather than the fields.
    for (const auto& [file, relation] : includeStore()) {
        EXPECT_EQ(file, relation->includingFile);
        texts.push_back(std::string(P_getIncludingFile(relation.pointer())) + " " +
                        P_getIncludedFile(relation.pointer()) + " " +
                        std::to_string(P_getIncludeLine(relation.pointer())));
    }
    return texts;
}

// Include lines go through the reader of "R" lines, as the registry hands
// them over.
void readLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        readRelationRecord(line);
    }
}

// Enabling twice still leaves an "R" handler. All six lines are stored: the repeated a.c line is
// kept, and the quoted and upper-case spellings of b.c are stored as /src/b.c. All a.c entries
// come before the b.c ones, each group in reading order.
TEST(RelationIncludeTest, StoresIncludesByIncludingFileInReadingOrder) {
    P_enableIncludeRelations();
    P_enableIncludeRelations();
    EXPECT_TRUE(hasRecordHandlers("R"));
    readLines({
        "<R>I /src/a.c /src/x.h 3",
        "<R>I /src/b.c /src/x.h 7",
        "<R>I /src/a.c /src/y.h 4",
        "<R>I /src/a.c /src/x.h 3",
        "<R>I \"/src/b.c\" /src/y.h 9",
        "<R>I /SRC/B.C /src/z.h 10",
    });
    EXPECT_EQ(storedIncludes(), (std::vector<std::string>{
                                    "/src/a.c /src/x.h 3",
                                    "/src/a.c /src/y.h 4",
                                    "/src/a.c /src/x.h 3",
                                    "/src/b.c /src/x.h 7",
                                    "/src/b.c /src/y.h 9",
                                    "/src/b.c /src/z.h 10",
                                }))
        << "repeats kept; quoted and other-case spellings name the same file";
}

// dir/inc/../x.h resolves through the existing inc directory to dir/x.h, so the first line's
// included file is the second line's including file; a quoted name keeps its blank.
TEST(RelationIncludeTest, FileNamesAreTheProxiesInternedNames) {
    // Paths are made canonical through directories that exist.
    TempDir root;
    root.makeDirectory("inc");
    const std::string dir = root.path();
    P_enableIncludeRelations();
    readLines({"<R>I /src/a.c " + dir + "/inc/../x.h 3",
               "<R>I " + dir + "/x.h \"" + dir + "/with blank.h\" 5"});
    ASSERT_EQ(includeStore().size(), 2u);
    P_IncludeRelation* first = includeStore().begin()->second.pointer();
    P_IncludeRelation* second = std::next(includeStore().begin())->second.pointer();
    EXPECT_EQ(P_getIncludedFile(first), P_getIncludingFile(second));
    EXPECT_EQ(P_getIncludedFile(first), internName(dir + "/x.h"));
    EXPECT_EQ(P_getIncludedFile(second), internName(dir + "/with blank.h"));
}

// File fields are looked up by their text, and a text met before gives its
// proxy without making the path canonical again: every spelling of one file,
// met first or again, after other files or right after itself, gives the one
// proxy that the canonical path gives.
TEST(RelationIncludeTest, EverySpellingOfAFileGivesItsOneProxy) {
    TempDir root;
    root.makeDirectory("inc");
    const std::string dir = root.path();
    std::string backslashed = dir + "/inc/x.h";
    // The backslashed spelling must give the same file as the slashed one.
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    const std::string spellings[] = {
        dir + "/inc/x.h",    dir + "/INC/X.H",          "inc/x.h",   "./inc/../inc/x.h",
        dir + "//inc/./x.h", "\"" + dir + "/inc/x.h\"", backslashed, "\"inc/x.h\"",
    };
    const std::filesystem::path previous = std::filesystem::current_path();
    // Relative spellings such as "inc/x.h" resolve against dir while the lines are read.
    std::filesystem::current_path(dir);
    P_enableIncludeRelations();
    // Two rounds, so that each spelling is met once as new and once as already seen.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& spelling : spellings) {
            readLines({"<R>I " + spelling + " " + dir + "/other.h 1",
                       "<R>I " + dir + "/other.h " + spelling + " 2",
                       "<R>I " + dir + "/other.h " + spelling + " 3"});
        }
    }
    // Restores the working directory so that later tests resolve relative paths as before.
    std::filesystem::current_path(previous);

    const U_RefPtr<FilenameProxy> expected = FilenameProxy::get(fromInternalPath(dir + "/inc/x.h"));
    EXPECT_EQ(expected->getNameId(), internName(dir + "/inc/x.h"));
    std::size_t lines = 0;
    for (const auto& [including, relation] : includeStore()) {
        const U_RefPtr<FilenameProxy>& file =
            relation->line == 1 ? relation->includingFile : relation->includedFile;
        EXPECT_EQ(file.pointer(), expected.pointer()) << "line " << lines;
        ++lines;
    }
    // 2 rounds times 3 lines times 8 spellings gives 48 stored relations.
    EXPECT_EQ(lines, 2 * 3 * std::size(spellings));
}

// With only the C relations enabled the include line is not stored, yet proxies for its two files
// are still created.
TEST(RelationIncludeTest, WithoutCallbacksNothingIsStoredButTheFilesBecomeKnown) {
    P_enableRelationC();
    const std::size_t proxies = FilenameProxy::cachedCount();
    readLines({"<R>I /src/p.c /src/q.h 1"});
    EXPECT_TRUE(includeStore().empty());
    EXPECT_EQ(FilenameProxy::cachedCount(), proxies + 2);
}

TEST(RelationIncludeTest, LinesWithMissingFieldsInventNoFile) {
    P_enableIncludeRelations();
    // Creates the proxies for /src/a.c and /src/x.h before counting, so later lines naming them
    // add nothing.
    readLines({"<R>I /src/a.c /src/x.h 1"});
    const std::size_t proxies = FilenameProxy::cachedCount();
    readLines({
        "<R>I",
        "<R>I /src/a.c",
        "<R>I /src/a.c \"\" 4",
        "<R>I \"\" /src/x.h 5",
    });
    EXPECT_EQ(FilenameProxy::cachedCount(), proxies) << "no file made of an empty name";
    readLines({"<R>I /src/a.c /src/x.h", "<R>I /src/a.c /src/x.h nine"});
    EXPECT_EQ(storedIncludes(),
              (std::vector<std::string>{"/src/a.c /src/x.h 1", "/src/a.c /src/x.h 0",
                                        "/src/a.c /src/x.h 0"}))
        << "a missing or bad line number reads as 0";
}

// A function-local static, so the recorded calls outlast each client call.
std::vector<std::string>& calls() {
    static std::vector<std::string> texts;
    return texts;
}

// Records the store size at call time, showing whether the store had already taken the relation.
void firstClient(const U_CountedPtr<P_IncludeRelation>& relation) {
    calls().push_back(std::string("first ") + std::to_string(relation->line) + " stored " +
                      std::to_string(includeStore().size()));
}

void secondClient(const U_CountedPtr<P_IncludeRelation>& relation) {
    calls().push_back(std::string("second ") + std::to_string(relation->line));
}

// secondClient is registered before and after enabling, and firstClient before. The expected calls
// show each client run once, secondClient first, with the relation already stored; the recorder
// gives /src/x.h an including location.
TEST(RelationIncludeTest, CallbacksRunRecorderFirstThenStoreThenClients) {
    registerIncludeCallback(secondClient);
    registerIncludeCallback(firstClient);
    P_enableIncludeRelations();
    registerIncludeLocationRecorder();
    registerIncludeCallback(secondClient);
    readLines({"<R>I /src/a.c /src/x.h 3"});
    EXPECT_EQ(calls(), (std::vector<std::string>{"second 3", "first 3 stored 1"}))
        << "the store ran before the clients, each client once";
    EXPECT_TRUE(makeLocation(fromInternalPath("/src/x.h"), 1, 1).hasInclLoc());
}

// The first check matches the whole assertion text; the others only its condition.
TEST(RelationIncludeTest, NullIncludeHandlesEndTheProcess) {
    EXPECT_DEATH(P_getIncludeLine(nullptr),
                 "Assertion at RelationInclude:[0-9]+: Assertion '0 != rel && \"Dont dereference "
                 "0.\"' failed.");
    EXPECT_DEATH(P_getIncludingFile(nullptr), "0 != rel");
    EXPECT_DEATH(P_getIncludedFile(nullptr), "0 != rel");
}

}  // namespace
