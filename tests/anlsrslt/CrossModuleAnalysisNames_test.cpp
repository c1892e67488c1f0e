/*
 * Tests the two getters that return the recorded cross-module analysis file name and its directory
 * as interned strings. Selector 0 gives the path as recorded, and selector 1 gives it in the
 * configured encoding. The fixture resets the current state around each test, records a path with
 * setCrossModuleAnalysisFile and sets the encoding with setCurrentEncoding, so each result depends
 * on both settings at the time of the call. Selectors other than 0 and 1 end the process.
 */
#include "anlsrslt/CrossModuleAnalysisNames.h"

#include <gtest/gtest.h>

#include <string>

#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"
#include "app/U_FilenameConversions.h"
#include "util/U_Filename.h"
#include "util/U_InternName.h"

namespace {

// A path with "\xA4\xA2" (one kana in EUC-JP) in a directory name; in
// Shift-JIS the kana is "\x82\xA0".
const char* const kEucPath = "/p/\xA4\xA2/cmaf.c";
const char* const kSjisPath = "/p/\x82\xA0/cmaf.c";

class CrossModuleAnalysisNamesTest : public ::testing::Test {
protected:
    // Resetting in both the constructor and the destructor keeps a recorded file or encoding from
    // carrying over into the next test.
    CrossModuleAnalysisNamesTest() { resetCurrentState(); }
    ~CrossModuleAnalysisNamesTest() override { resetCurrentState(); }

    static void record(const char* path) { setCrossModuleAnalysisFile(fromInternalPath(path)); }
    static void configure(EncodingCode code) { setCurrentEncoding(QL_Encoding(code)); }
};

TEST_F(CrossModuleAnalysisNamesTest, BothSelectorsAgreeForTheDefaultAndTheInternalEncoding) {
    record(kEucPath);
    // Under the default and EUC settings selector 1 needs no conversion, so both selectors give
    // the same text.
    for (EncodingCode code : {kEncodingDefault, kEncodingEuc}) {
        configure(code);
        // EXPECT_EQ on char pointers compares addresses. Interned equal strings share one address,
        // so these checks compare the text.
        EXPECT_EQ(P_getCrossModuleAnalysisFileName(0), internName(kEucPath));
        EXPECT_EQ(P_getCrossModuleAnalysisFileName(1), internName(kEucPath));
        EXPECT_EQ(P_getCrossModuleAnalysisDirectory(0), internName("/p/\xA4\xA2"));
        EXPECT_EQ(P_getCrossModuleAnalysisDirectory(1), internName("/p/\xA4\xA2"));
    }
}

// Each resulting encoding code has its own text: a call for the internal
// encoding after one for Shift-JIS is not answered with the Shift-JIS text,
// and selector 1 follows the configured encoding of each call.
TEST_F(CrossModuleAnalysisNamesTest, TextsAreKeptPerResultingEncoding) {
    record(kEucPath);
    configure(kEncodingSjis);
    const char* sjis = P_getCrossModuleAnalysisFileName(1);
    // Under Shift-JIS, selector 1 converts the recorded path to its Shift-JIS form, while selector
    // 0 still returns the recorded bytes.
    EXPECT_EQ(sjis, internName(kSjisPath));
    EXPECT_EQ(P_getCrossModuleAnalysisFileName(0), internName(kEucPath));
    // A repeated selector-1 call under the same setting returns the same interned text.
    EXPECT_EQ(P_getCrossModuleAnalysisFileName(1), sjis);
    EXPECT_EQ(P_getCrossModuleAnalysisDirectory(1), internName("/p/\x82\xA0"));
    EXPECT_EQ(P_getCrossModuleAnalysisDirectory(0), internName("/p/\xA4\xA2"));
    configure(kEncodingDefault);
    // Switching back to the default makes selector 1 return the recorded path again, not the
    // Shift-JIS text from the earlier call.
    EXPECT_EQ(P_getCrossModuleAnalysisFileName(1), internName(kEucPath));
    EXPECT_EQ(P_getCrossModuleAnalysisDirectory(1), internName("/p/\xA4\xA2"));
}

TEST_F(CrossModuleAnalysisNamesTest, NothingIsKeptWhileNoFileIsRecorded) {
    configure(kEncodingEuc);
    // With no file recorded, both getters return the interned empty string.
    EXPECT_EQ(P_getCrossModuleAnalysisFileName(0), internName(""));
    EXPECT_EQ(P_getCrossModuleAnalysisDirectory(1), internName(""));
    record("/run/one/first.c");
    EXPECT_EQ(P_getCrossModuleAnalysisFileName(0), internName("/run/one/first.c"));
    EXPECT_EQ(P_getCrossModuleAnalysisDirectory(0), internName("/run/one"));
    // A file recorded later (another read run) is seen.
    record("/run/two/second.c");
    // The later path replaces the first one in both getters.
    EXPECT_EQ(P_getCrossModuleAnalysisFileName(0), internName("/run/two/second.c"));
    EXPECT_EQ(P_getCrossModuleAnalysisDirectory(0), internName("/run/two"));
}

TEST_F(CrossModuleAnalysisNamesTest, AnIllegalSelectorIsAnAssertion) {
    record(kEucPath);
    // Both 2 and -1 fall outside the two valid selectors and reach the illegal-encoding assertion.
    EXPECT_DEATH(P_getCrossModuleAnalysisFileName(2),
                 "Assertion at postanalysis:159: Assertion '! \"Illegal encoding specified\"' "
                 "failed.");
    EXPECT_DEATH(P_getCrossModuleAnalysisDirectory(-1),
                 "Assertion at postanalysis:178: Assertion '! \"Illegal encoding specified\"' "
                 "failed.");
}

}  // namespace
