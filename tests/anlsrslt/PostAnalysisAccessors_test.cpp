// The post-analysis interface as the Trellan writer meets it, over the small
// model of PostAnalysisModel.h: handles found by walking answer their
// accessors, equal names come back as one pointer, and a null handle ends
// the run through the assertion of the accessor's unit with exit code 19.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "PostAnalysisModel.h"
#include "app/QL_FatalSignals.h"

namespace {

TEST_F(PostAnalysisModelTest, HandlesFoundByWalkingAnswerTheirAccessors) {
    readModel();
    std::int32_t symbols = getFirstSymbol();
    P_Symbol* counter = getCurrentSymbol(symbols);
    getNextSymbol(symbols);
    P_Symbol* helper = getCurrentSymbol(symbols);
    releaseSymbolIterator(symbols);

    P_Define* definition = P_getSymbolDefine(counter);
    EXPECT_TRUE(P_isDefinition(definition));
    EXPECT_TRUE(P_hasExternalLinkage(definition));
    EXPECT_EQ(P_getDefineLine(definition), 5u);
    EXPECT_EQ(shortFile(P_getDefineFile(definition)), "a.c");

    std::int32_t relations = getFirstRelationC();
    P_Relation* relation = getCurrentRelationC(relations);
    releaseRelationIterator(relations);
    EXPECT_EQ(P_getRelationObjectSymbol(relation), counter);
    EXPECT_EQ(P_getRelationSubjectSymbol(relation), helper);
    // Equal names are one interned pointer, whichever query gives them.
    EXPECT_EQ(P_getRelationObject(relation), P_getDefineName(definition));

    std::int32_t includes = getFirstInclude();
    EXPECT_EQ(P_getIncludingFile(getCurrentInclude(includes)), P_getDefineFile(definition));
    releaseIncludeIterator(includes);

    std::int32_t externVars = getFirstExternVar();
    P_ExternVar* record = getCurrentExternVar(externVars);
    releaseExternVarIterator(externVars);
    EXPECT_EQ(P_getExternVarFirstSymbol(record), helper);
    EXPECT_EQ(P_getExternVarSecondSymbol(record), counter);
    EXPECT_EQ(P_getExternVarCount(P_getDefineName(definition)), 1u);

    EXPECT_EQ(P_passThrough(counter), counter);
    EXPECT_EQ(P_passThrough(nullptr), nullptr);
}

struct NullHandleCase {
    const char* entry;
    std::function<void()> call;
    const char* report;  // unit, ":", line pattern, ": Assertion '", text
};

void PrintTo(const NullHandleCase& nullCase, std::ostream* out) {
    *out << nullCase.entry;
}

class NullHandleTest : public ::testing::TestWithParam<NullHandleCase> {};

TEST_P(NullHandleTest, EndsTheRunThroughTheAssertionWithExitCode19) {
    const NullHandleCase& nullCase = GetParam();
    EXPECT_EXIT(
        {
            installSignalHandlers(onFatalSignal);
            nullCase.call();
        },
        ::testing::ExitedWithCode(19),
        std::string("^Assertion at ") + nullCase.report +
            "' failed.\nCaught signal: \\(SIGABRT\\)");
}

const NullHandleCase kNullHandleCases[] = {
    {"P_getDefineName", [] { P_getDefineName(nullptr); },
     "DefineRecord:[0-9]+: Assertion '0 != def && \"Dont dereference 0.\""},
    {"P_isDefineKindC", [] { P_isDefineKindC(nullptr); },
     "DefineRecord:[0-9]+: Assertion '0 != def && \"Dont dereference 0.\""},
    {"P_getDefineNameBlanked", [] { P_getDefineNameBlanked(nullptr); },
     "DefineRecord:[0-9]+: Assertion '0 != def && \"Dont dereference 0.\""},
    {"P_getSymbolDefine", [] { P_getSymbolDefine(nullptr); },
     "P_Symbol:[0-9]+: Assertion '0 != han && \"Dont dereference 0.\""},
    {"getFirstSymbolDefine", [] { getFirstSymbolDefine(nullptr); },
     "P_Symbol:[0-9]+: Assertion '0 != han && \"Dont dereference 0.\""},
    {"P_getRelationLine", [] { P_getRelationLine(nullptr); },
     "RelationRecord:[0-9]+: Assertion '0 != rel && \"Dont dereference 0.\""},
    {"P_getRelationSubjectSymbol", [] { P_getRelationSubjectSymbol(nullptr); },
     "RelationRecord:[0-9]+: Assertion '0 != rel && \"Dont dereference 0.\""},
    {"P_getIncludedFile", [] { P_getIncludedFile(nullptr); },
     "RelationInclude:[0-9]+: Assertion '0 != rel && \"Dont dereference 0.\""},
    {"P_getExternVarNumber", [] { P_getExternVarNumber(nullptr); },
     "ExternVarRecord:[0-9]+: Assertion '0 != han && \"Dont dereference 0.\""},
    {"P_getSourceName", [] { P_getSourceName(nullptr); },
     "SourceFileReader:[0-9]+: Assertion '0 != src && \"Dont dereference 0.\""},
    {"getFirstOption", [] { getFirstOption(nullptr); },
     "postanalysis:193: Assertion '0 != value && \"Do not call getFirstOption with a null "
     "option\""},
    {"P_getCrossModuleAnalysisFileName", [] { P_getCrossModuleAnalysisFileName(2); },
     "postanalysis:159: Assertion '! \"Illegal encoding specified\""},
};

INSTANTIATE_TEST_SUITE_P(PostAnalysis, NullHandleTest, ::testing::ValuesIn(kNullHandleCases),
                         [](const ::testing::TestParamInfo<NullHandleCase>& info) {
                             return std::string(info.param.entry);
                         });

}  // namespace
