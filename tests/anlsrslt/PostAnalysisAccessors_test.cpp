// The post-analysis interface as the Trellan writer meets it, over the small
// model of PostAnalysisModel.h: handles found by walking answer their
// accessors, equal names come back as one pointer, and a null handle ends
// the run through the assertion of the accessor's unit with exit code 19.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PostAnalysisModel.h"
#include "app/QL_FatalSignals.h"

namespace {

// readModel loads the model; walking the symbol iterator two steps takes the first symbol as
// counter and the second as helper, and each iterator is an int32 id released once done.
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

    // The first C relation has counter as object and helper as subject.
    std::int32_t relations = getFirstRelationC();
    P_Relation* relation = getCurrentRelationC(relations);
    releaseRelationIterator(relations);
    EXPECT_EQ(P_getRelationObjectSymbol(relation), counter);
    EXPECT_EQ(P_getRelationSubjectSymbol(relation), helper);
    // Equal names are one interned pointer, whichever query gives them.
    EXPECT_EQ(P_getRelationObject(relation), P_getDefineName(definition));

    // The including file of the first include is the very pointer the define's file gives.
    std::int32_t includes = getFirstInclude();
    EXPECT_EQ(P_getIncludingFile(getCurrentInclude(includes)), P_getDefineFile(definition));
    releaseIncludeIterator(includes);

    // The extern var record pairs helper first and counter second; counting by the definition's
    // name finds one.
    std::int32_t externVars = getFirstExternVar();
    P_ExternVar* record = getCurrentExternVar(externVars);
    releaseExternVarIterator(externVars);
    EXPECT_EQ(P_getExternVarFirstSymbol(record), helper);
    EXPECT_EQ(P_getExternVarSecondSymbol(record), counter);
    EXPECT_EQ(P_getExternVarCount(P_getDefineName(definition)), 1u);

    // P_passThrough gives back its argument unchanged, null included.
    EXPECT_EQ(P_passThrough(counter), counter);
    EXPECT_EQ(P_passThrough(nullptr), nullptr);
}

// One entry point, a call that hands it a bad argument, and the report that must follow "Assertion
// at " in the child's stderr.
struct NullHandleCase {
    const char* entry;
    std::function<void()> call;
    const char* report;  // unit, ":", line pattern, ": Assertion '", text
};

// Lets gtest name a failing case by its entry instead of dumping the struct's bytes.
void PrintTo(const NullHandleCase& nullCase, std::ostream* out) {
    *out << nullCase.entry;
}

class NullHandleTest : public ::testing::TestWithParam<NullHandleCase> {};

// In the child the fatal-signal handlers go in first, so the abort from the failed assertion is
// caught, a Caught signal line follows the report, and the run exits with 19; the pattern is
// anchored at the start of stderr.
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

// Most patterns take any number after the unit; the last two pin theirs. getFirstOption gets a
// null option, and P_getCrossModuleAnalysisFileName gets the encoding 2, which it rejects.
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

// The name generator labels each instance by its entry, so gtest output shows which accessor
// failed.
INSTANTIATE_TEST_SUITE_P(PostAnalysis, NullHandleTest, ::testing::ValuesIn(kNullHandleCases),
                         [](const ::testing::TestParamInfo<NullHandleCase>& info) {
                             return std::string(info.param.entry);
                         });

// Every handle accessor of the interface, unit by unit: each one checks its
// handle before it reads it, with its unit's text.
struct AccessorEntry {
    const char* entry;
    // A plain function pointer; the lambdas made by NULL_ACCESSOR capture nothing, so they convert
    // to it.
    void (*call)();
};

// A group of accessors of one unit that share one assertion text; a unit appears in more than one
// case when its accessors name their handle differently, as P_Symbol and ControlGraphRecord do.
struct UnitCase {
    const char* unit;
    const char* report;  // the assertion text, as a pattern
    std::vector<AccessorEntry> entries;
};

void PrintTo(const UnitCase& unitCase, std::ostream* out) {
    *out << unitCase.unit;
}

// Turns the function name into the entry string and wraps a one-argument call with nullptr in a
// captureless lambda.
#define NULL_ACCESSOR(function)              \
    {                                        \
#function, [] { function(nullptr); } \
    }

// Accessors taking more than one argument, such as P_isSameDefineLocation and the redeclaration
// accessors, are written out by hand, since the macro passes only one nullptr.
const UnitCase kUnitCases[] = {
    {"DefineRecord",
     "0 != def && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getDefineFile),
         NULL_ACCESSOR(P_getDefineLine),
         NULL_ACCESSOR(P_getDefineNameWithoutTemplateArgs),
         NULL_ACCESSOR(P_getDefineName),
         NULL_ACCESSOR(P_getDefineScope),
         NULL_ACCESSOR(P_getDefineTemplateArgs),
         NULL_ACCESSOR(P_getDefineParameters),
         NULL_ACCESSOR(P_getDefineType),
         NULL_ACCESSOR(P_getDefineShortName),
         NULL_ACCESSOR(P_getDefineNameBlanked),
         NULL_ACCESSOR(P_getDefineShortNameBlanked),
         NULL_ACCESSOR(P_getDefineLastComponent),
         NULL_ACCESSOR(P_getDefineUnqualifiedName),
         NULL_ACCESSOR(P_isDefineTemplate),
         NULL_ACCESSOR(P_isDefineFlagI),
         NULL_ACCESSOR(P_isDefineKindC),
         NULL_ACCESSOR(P_isDefinition),
         NULL_ACCESSOR(P_isDefineKindI),
         NULL_ACCESSOR(P_isDefineKindSOrP),
         NULL_ACCESSOR(P_hasDefineAttributeU),
         NULL_ACCESSOR(P_isDefineKindP),
         NULL_ACCESSOR(P_isDefineKindX),
         NULL_ACCESSOR(P_isDefineConstructorName),
         NULL_ACCESSOR(P_isDefineConstructorWithArguments),
         NULL_ACCESSOR(P_isDefineEqualsAtName),
         NULL_ACCESSOR(P_hasExternalLinkage),
         NULL_ACCESSOR(P_hasInternalLinkage),
         NULL_ACCESSOR(P_isClassOrStruct),
         NULL_ACCESSOR(P_isStruct),
         NULL_ACCESSOR(P_isUnion),
         NULL_ACCESSOR(P_isDefineSpaceE),
         NULL_ACCESSOR(P_isFunction),
         NULL_ACCESSOR(P_isDefineSpaceM),
         NULL_ACCESSOR(P_isDefineSpaceLB),
         NULL_ACCESSOR(P_isDefineSpaceBOrCategoryC),
         NULL_ACCESSOR(P_isTag),
         NULL_ACCESSOR(P_isDefineSpaceT),
         NULL_ACCESSOR(P_isDefineSpaceVOrB),
         NULL_ACCESSOR(P_isDefineCategoryB),
         NULL_ACCESSOR(P_isDefineCategoryC),
         NULL_ACCESSOR(P_isDefineCategoryOther),
         NULL_ACCESSOR(P_isDefineCategoryS),
         NULL_ACCESSOR(P_isDefineCategoryP),
         NULL_ACCESSOR(P_isDefineCategoryT),
         NULL_ACCESSOR(P_hasDefineAttributeS),
         NULL_ACCESSOR(P_hasDefineAttributeA),
         NULL_ACCESSOR(P_hasDefineAttributeF),
         NULL_ACCESSOR(P_hasDefineAttributeI),
         NULL_ACCESSOR(P_hasDefineAttributeO),
         NULL_ACCESSOR(P_hasDefineAttributeD),
         NULL_ACCESSOR(P_hasDefineAttributeP),
         NULL_ACCESSOR(P_hasDefineAttributeROrCategoryP),
         NULL_ACCESSOR(P_hasDefineAttributeV),
         NULL_ACCESSOR(P_hasDefineAttribute1),
         NULL_ACCESSOR(P_hasDefineAttribute2),
         NULL_ACCESSOR(P_hasDefineAttribute3),
         NULL_ACCESSOR(P_hasDefineAttribute5),
         NULL_ACCESSOR(P_hasDefineAttribute7),
         NULL_ACCESSOR(P_hasDefineAttributeG),
         NULL_ACCESSOR(P_hasDefineAttributeT),
         NULL_ACCESSOR(P_isDefineTypeNbOrUb),
         {"P_isSameDefineLocation", [] { P_isSameDefineLocation(nullptr, nullptr); }},
         NULL_ACCESSOR(P_isMainFunction),
     }},
    {"P_Symbol",
     "0 != han && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getSymbolDefine),
         NULL_ACCESSOR(P_getSymbolDefines),
         NULL_ACCESSOR(getFirstSymbolDefine),
     }},
    {"P_Symbol",
     "0 != han && def.isSet \\(\\) && \"Dont dereference 0.\"",
     {
         {"P_hasRedeclarations", [] { P_hasRedeclarations(nullptr, U_RefPtr<P_Define>()); }},
         {"P_getRedeclarations", [] { P_getRedeclarations(nullptr, U_RefPtr<P_Define>()); }},
         {"getFirstRedeclaration", [] { getFirstRedeclaration(nullptr, nullptr); }},
     }},
    {"RelationInclude",
     "0 != rel && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getIncludeLine),
         NULL_ACCESSOR(P_getIncludingFile),
         NULL_ACCESSOR(P_getIncludedFile),
     }},
    {"RelationRecord",
     "0 != rel && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_isRelationFlagV),
         NULL_ACCESSOR(P_isRelationFlagR),
         NULL_ACCESSOR(P_isRelationFlagW),
         NULL_ACCESSOR(P_getRelationLine),
         NULL_ACCESSOR(P_getRelationObject),
         NULL_ACCESSOR(P_getRelationObjectSymbol),
         NULL_ACCESSOR(P_getRelationSubject),
         NULL_ACCESSOR(P_getRelationSubjectSymbol),
     }},
    {"ExternVarRecord",
     "0 != han && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getExternVarNumber),
         NULL_ACCESSOR(P_getExternVarFirstName),
         NULL_ACCESSOR(P_getExternVarFirstSymbol),
         NULL_ACCESSOR(P_getExternVarSecondName),
         NULL_ACCESSOR(P_getExternVarSecondSymbol),
     }},
    {"AllocRecord",
     "0 != han && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getAllocSecondNumber),
         NULL_ACCESSOR(P_getAllocFile),
         NULL_ACCESSOR(P_getAllocFirstNumber),
         NULL_ACCESSOR(P_getAllocSymbol),
         NULL_ACCESSOR(P_getAllocName),
         NULL_ACCESSOR(P_isAllocArray),
         NULL_ACCESSOR(P_isAllocOld),
         NULL_ACCESSOR(P_isAllocPlain),
         NULL_ACCESSOR(P_isAllocOther),
     }},
    {"ControlGraphRecord",
     "0 != grph && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getControlGraphNumber),
         NULL_ACCESSOR(P_getControlGraphSymbol),
         NULL_ACCESSOR(P_getControlGraphName),
         NULL_ACCESSOR(getControlGraphNodes),
         NULL_ACCESSOR(getControlGraphEdges),
         NULL_ACCESSOR(getFirstControlGraphNode),
         NULL_ACCESSOR(getFirstControlGraphEdge),
     }},
    {"ControlGraphRecord",
     "0 != edge && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getControlGraphEdgeFrom),
         NULL_ACCESSOR(P_getControlGraphEdgeTo),
     }},
    {"LiteralRecord",
     "0 != han && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(PI_hasLiteralSuffix),    NULL_ACCESSOR(P_hasLiteralSuffixL),
         NULL_ACCESSOR(P_hasLiteralSuffixLL),   NULL_ACCESSOR(P_hasLiteralSuffixU),
         NULL_ACCESSOR(P_hasLiteralSuffixF),    NULL_ACCESSOR(P_isLiteralCodeBit0Clear),
         NULL_ACCESSOR(P_isLiteralCodeBit1Set), NULL_ACCESSOR(P_isLiteralCodeBit2Set),
         NULL_ACCESSOR(P_isLiteralTypeD),       NULL_ACCESSOR(P_isLiteralTypeL),
         NULL_ACCESSOR(P_isLiteralTypeH),       NULL_ACCESSOR(P_isLiteralTypeO),
         NULL_ACCESSOR(P_isLiteralTypeC),       NULL_ACCESSOR(P_isLiteralTypeS),
         NULL_ACCESSOR(P_isLiteralTypeF),       NULL_ACCESSOR(P_isLiteralTypeB),
         NULL_ACCESSOR(P_isLiteralTypeE),       NULL_ACCESSOR(P_isLiteralTypeW),
         NULL_ACCESSOR(P_isLiteralKind0),       NULL_ACCESSOR(P_isLiteralKind1),
         NULL_ACCESSOR(P_isLiteralKind2),       NULL_ACCESSOR(P_isLiteralKind3),
         NULL_ACCESSOR(P_isLiteralKind4),       NULL_ACCESSOR(P_isLiteralKind5),
         NULL_ACCESSOR(P_isLiteralKind6),       NULL_ACCESSOR(P_isLiteralKind7),
         NULL_ACCESSOR(P_isLiteralKind8),       NULL_ACCESSOR(P_isLiteralKind9),
         NULL_ACCESSOR(P_isLiteralKind10),      NULL_ACCESSOR(P_isLiteralKind11),
         NULL_ACCESSOR(P_isLiteralKind12),      NULL_ACCESSOR(P_isLiteralCategoryB),
         NULL_ACCESSOR(P_isLiteralCategoryC),   NULL_ACCESSOR(P_isLiteralCategoryOther),
         NULL_ACCESSOR(P_isLiteralCategoryS),   NULL_ACCESSOR(P_isLiteralCategoryP),
         NULL_ACCESSOR(P_isLiteralCategoryT),   NULL_ACCESSOR(P_isLiteralCategoryR),
         NULL_ACCESSOR(P_getLiteralSuffix),
     }},
    {"SourceFileReader",
     "0 != src && \"Dont dereference 0.\"",
     {
         NULL_ACCESSOR(P_getSourceName),
         NULL_ACCESSOR(P_isCrossModuleAnalysisSource),
     }},
    {"ScopeEnclSymbol",
     "0 != scope && \"Scope is unset\"",
     {
         NULL_ACCESSOR(P_getScopeEnclosingSymbol),
     }},
};

#undef NULL_ACCESSOR

class UnitNullHandleTest : public ::testing::TestWithParam<UnitCase> {};

// Unlike the first suite, the pattern allows any number after the unit, so only the unit and the
// assertion text are checked.
TEST_P(UnitNullHandleTest, EveryAccessorChecksItsHandleWithTheUnitsText) {
    const UnitCase& unitCase = GetParam();
    const std::string report = std::string("^Assertion at ") + unitCase.unit +
                               ":[0-9]+: Assertion '" + unitCase.report + "' failed.";
    for (const AccessorEntry& accessor : unitCase.entries) {
        SCOPED_TRACE(accessor.entry);
        // Each EXPECT_DEATH runs the call in a child process, so one accessor dying does not stop
        // the loop, and SCOPED_TRACE names the accessor whose check fails.
        EXPECT_DEATH(accessor.call(), report);
    }
}

// Instance names join unit and index, because P_Symbol and ControlGraphRecord each appear twice
// and gtest needs every name to be distinct.
INSTANTIATE_TEST_SUITE_P(PostAnalysis, UnitNullHandleTest, ::testing::ValuesIn(kUnitCases),
                         [](const ::testing::TestParamInfo<UnitCase>& info) {
                             return std::string(info.param.unit) + "_" + std::to_string(info.index);
                         });

}  // namespace
