/*
 * Tests FileSet, an insertion-ordered set of path texts compared by content, and the hooks that
 * feed it. sourceFileHook adds each source under its true-case path and records the P_Source
 * itself. registerSourceHooks routes readSource to that hook. collectIncludedFiles then appends
 * the files named by stored include relations after the sources. The fixture creates real files so
 * that case can be restored, and the order of store, hook and collect calls decides the listed
 * order.
 */
#include "driver/FileSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/IncludeIterators.h"
#include "anlsrslt/P_IncludeRelation.h"
#include "anlsrslt/P_Source.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/SourceFileReader.h"
#include "driver/SourceHooks.h"
#include "driver/TrueCasePath.h"
#include "support/TempDir.h"
#include "util/U_CountedPtr.h"
#include "util/U_Filename.h"

namespace {

// Copies the set out in iteration order, which is first-insertion order.
std::vector<std::string> listed(const FileSet& files) {
    return std::vector<std::string>(files.begin(), files.end());
}

// Comparison is by text: a second buffer with the same bytes is a duplicate, case matters, and a
// null text is refused.
TEST(FileSet, KeepsFirstAddedOrderAndEachTextOnce) {
    FileSet files;
    const std::string second = "/a/b.c";  // a different pointer, the same text
    EXPECT_TRUE(files.insert("/z/last.c"));
    EXPECT_TRUE(files.insert("/a/b.c"));
    EXPECT_FALSE(files.insert(second.c_str()));
    EXPECT_TRUE(files.insert("/m/mid.c"));
    EXPECT_FALSE(files.insert(nullptr));
    EXPECT_EQ(listed(files), (std::vector<std::string>{"/z/last.c", "/a/b.c", "/m/mid.c"}));
    EXPECT_TRUE(files.contains("/a/b.c"));
    EXPECT_FALSE(files.contains("/A/b.c"));
}

// Creates three real files so that trueCasePath has on-disk names to restore.
class SourceHooksTest : public ::testing::Test {
protected:
    SourceHooksTest() {
        root.writeFile("Src/Main.c", "");
        root.writeFile("Inc/Defs.h", "");
        root.writeFile("Inc/Types.h", "");
    }

    std::string under(const std::string& relative) const { return root.path() + "/" + relative; }

    // Builds an include relation from two path texts and a line, then hands it to
    // storeIncludeRelation as a counted pointer.
    static void storeInclude(const std::string& including, const std::string& included,
                             std::uint32_t line) {
        auto* relation = new P_IncludeRelation;
        relation->includingFile = FilenameProxy::get(U_Filename::fromPath(including));
        relation->includedFile = FilenameProxy::get(U_Filename::fromPath(included));
        relation->line = line;
        storeIncludeRelation(U_CountedPtr<P_IncludeRelation>(relation));
    }

    TempDir root;
};

// Two sources naming one file in different case add a single entry in its on-disk case. Both
// P_Source records are still kept, in call order.
TEST_F(SourceHooksTest, HookAddsEachSourceByItsTrueCasePath) {
    P_Source source(1, 2, FilenameProxy::get(U_Filename::fromPath(under("src/main.c"))));
    P_Source again(2, 2, FilenameProxy::get(U_Filename::fromPath(under("SRC/MAIN.C"))));
    sourceFileHook(&source);
    sourceFileHook(&again);
    EXPECT_EQ(listed(fileSet()), std::vector<std::string>{under("Src/Main.c")});
    ASSERT_EQ(sourceRecords().size(), 2u);
    EXPECT_EQ(sourceRecords()[0], &source);
    EXPECT_EQ(sourceRecords()[1], &again);
}

// Registering twice must not install the hook twice: one read gives one file and one record.
TEST_F(SourceHooksTest, RegisteredHookSeesEverySourceRead) {
    registerSourceHooks();
    registerSourceHooks();
    readSource(1, 1, U_Filename::fromPath(under("src/MAIN.c")));
    EXPECT_EQ(listed(fileSet()), std::vector<std::string>{under("Src/Main.c")});
    EXPECT_EQ(sourceRecords().size(), 1u);
}

// The source types.h comes first. The walk then adds, in relation order, each including file and
// then each included file not yet present: Main.c, Defs.h, gone.h. gone.h does not exist, so only
// its existing directory gets true case.
TEST_F(SourceHooksTest, IncludedFilesFollowTheSourcesInIncludeStoreOrder) {
    storeInclude(under("src/main.c"), under("inc/types.h"), 3);
    storeInclude(under("src/main.c"), under("INC/DEFS.H"), 4);
    storeInclude(under("inc/defs.h"), under("inc/types.h"), 1);
    storeInclude(under("inc/gone.h"), under("inc/defs.h"), 1);
    P_Source source(1, 1, FilenameProxy::get(U_Filename::fromPath(under("inc/types.h"))));
    sourceFileHook(&source);

    collectIncludedFiles();
    EXPECT_EQ(listed(fileSet()),
              (std::vector<std::string>{under("Inc/Types.h"), under("Src/Main.c"),
                                        under("Inc/Defs.h"), under("Inc/gone.h")}));
}

// getFirstInclude returning 0 after each collect shows that the walk gave its iterator id back.
// One relation adds both of its files.
TEST_F(SourceHooksTest, CollectingGivesItsIteratorIdBack) {
    // An empty walk and a finished walk both leave id 0 free for the next.
    collectIncludedFiles();
    std::int32_t id = getFirstInclude();
    EXPECT_EQ(id, 0);
    releaseIncludeIterator(id);

    storeInclude(under("src/main.c"), under("inc/defs.h"), 1);
    collectIncludedFiles();
    id = getFirstInclude();
    EXPECT_EQ(id, 0);
    releaseIncludeIterator(id);
    EXPECT_EQ(fileSet().size(), 2u);
}

}  // namespace
