/*
 * Tests the source reader: readSource(index, total, file) hands a P_Source to every registered
 * callback. A callback registered twice is called once, and the handle keeps its index, total,
 * name and file after the call. Names are compared as the values returned, so two spellings of one
 * file must give the same name. P_isCrossModuleAnalysisSource compares against whatever
 * cross-module file is set when it is asked.
 */
#include "anlsrslt/SourceFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_Source.h"
#include "app/U_FilenameConversions.h"
#include "support/TempDir.h"
#include "util/U_Filename.h"

namespace {

struct Seen {
    P_Source* source;
    unsigned index;
    unsigned total;
    std::string name;
};

std::vector<Seen>& seen() {
    static std::vector<Seen> list;
    return list;
}

void recordSource(P_Source* source) {
    seen().push_back(Seen{source, source->index(), source->total(), P_getSourceName(source)});
}

int secondCalls = 0;
void countSource(P_Source*) {
    ++secondCalls;
}

class SourceFileReaderTest : public ::testing::Test {
protected:
    TempDir root;
    // The directory exists, so that ".." in a spelling is resolved.
    std::string sourceDirectory = root.makeDirectory("src");
    U_Filename a = fromInternalPath(root.path() + "/src/a.c");
    U_Filename b = fromInternalPath(root.path() + "/src/b.c");
};

TEST_F(SourceFileReaderTest, WithoutCallbacksNothingIsKept) {
    // The return value is 2 with no callback registered, against 0 once callbacks exist, as the
    // next test expects.
    EXPECT_EQ(readSource(1, 1, a), 2);
}

TEST_F(SourceFileReaderTest, CallbacksSeeEachSourceOnceWithItsPositionAndName) {
    registerSourceCallback(recordSource);
    registerSourceCallback(countSource);
    // recordSource is registered twice yet still runs once per source, so seen() holds two entries
    // and countSource counts 2.
    registerSourceCallback(recordSource);

    EXPECT_EQ(readSource(1, 2, a), 0);
    EXPECT_EQ(readSource(2, 2, b), 0);

    ASSERT_EQ(seen().size(), 2u) << "a callback registered twice is called once per source";
    EXPECT_EQ(secondCalls, 2);
    EXPECT_EQ(seen()[0].index, 1u);
    EXPECT_EQ(seen()[0].total, 2u);
    EXPECT_EQ(seen()[0].name, root.path() + "/src/a.c");
    EXPECT_EQ(seen()[1].index, 2u);
    EXPECT_EQ(seen()[1].name, root.path() + "/src/b.c");

    // The handles given to callbacks stay valid after the calls.
    EXPECT_EQ(P_getSourceName(seen()[0].source), FilenameProxy::get(a)->getNameId());
    EXPECT_EQ(seen()[1].source->file(), FilenameProxy::get(b));
}

TEST_F(SourceFileReaderTest, SpellingsOfOneFileGiveOneName) {
    registerSourceCallback(recordSource);
    readSource(1, 2, a);
    // ".." and a different letter case are expected to resolve to the same name as a.
    readSource(2, 2, fromInternalPath(root.path() + "/src/../src/A.C"));
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_EQ(P_getSourceName(seen()[0].source), P_getSourceName(seen()[1].source));
}

TEST_F(SourceFileReaderTest, CrossModuleSourceIsTheRecordedFile) {
    registerSourceCallback(recordSource);
    readSource(1, 2, a);
    readSource(2, 2, b);
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_FALSE(P_isCrossModuleAnalysisSource(seen()[0].source)) << "nothing recorded yet";

    // The file is set after both sources were read and spelt "B.c", yet source b now counts. The
    // check is therefore made at query time and not by exact spelling.
    setCrossModuleAnalysisFile(fromInternalPath(root.path() + "/src/B.c"));
    EXPECT_FALSE(P_isCrossModuleAnalysisSource(seen()[0].source));
    EXPECT_TRUE(P_isCrossModuleAnalysisSource(seen()[1].source));
}

TEST_F(SourceFileReaderTest, NullSourceIsAnAssertion) {
    const char* report =
        "Assertion at SourceFileReader:[0-9]+: Assertion '0 != src && \"Dont dereference 0.\"'";
    EXPECT_DEATH(P_getSourceName(nullptr), report);
    EXPECT_DEATH(P_isCrossModuleAnalysisSource(nullptr), report);
}

}  // namespace
