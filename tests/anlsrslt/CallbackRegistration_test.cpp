// The one rule that every callback set of the library keeps: registering a
// null function registers nothing and changes nothing, so a client that
// passes one neither turns a reader on nor meets a crash later.

#include <gtest/gtest.h>

#include <string>

#include "ReadDriverFixture.h"
#include "anlsrslt/AllocRecord.h"
#include "anlsrslt/ControlGraphRecord.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/ErrorFileReader.h"
#include "anlsrslt/MetricRecord.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationRecord.h"
#include "anlsrslt/SourceFileReader.h"
#include "anlsrslt/SymbolKindCallbacks.h"
#include "anlsrslt/SymbolTable.h"
#include "app/U_FilenameConversions.h"

namespace {

// One counter is shared by every counted instantiation, so observe() only needs to know that some
// callback ran, not which one.
int& calls() {
    static int count = 0;
    return count;
}

// A callback of any signature that counts its calls.
template <class... Args>
void counted(Args...) {
    // The types are always given explicitly at registration, so each instantiation has exactly the
    // signature a set expects, reference parameters included.
    ++calls();
}

// A set is held as two captureless lambdas, so both convert to plain function pointers. One
// registers nullptr and the other a counted function, with the same other arguments.
struct Registration {
    const char* title;
    void (*registerNull)();
    void (*registerFunction)();
};

// gtest calls this to print a parameter, so a failure names the set by its title rather than by
// raw bytes.
void PrintTo(const Registration& registration, std::ostream* out) {
    *out << registration.title;
}

class CallbackRegistration : public ReadDriverFixture,
                             public testing::WithParamInterface<Registration> {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so the base is called explicitly, and before
        // anything else.
        ReadDriverFixture::SetUp();
        installWords({});
    }

    // What the registrations so far have changed, as far as a run can tell:
    // the record tags that have readers, whether defines are kept, whether
    // the source step, the error-file step (whose file is missing here), the
    // metric flush, the argumentless callbacks and the end-of-analysis step
    // reach a callback.
    std::string observe() {
        std::string seen;
        // These are the tags of the record-based sets. "T" is the tag the record-handler set
        // registers.
        for (const char* tag : {"DEFINE", "ALLOC", "CTLG", "CTLGN", "S", "R", "T"}) {
            if (hasRecordHandlers(tag)) {
                seen += std::string(tag) + " ";
            }
        }
        if (hasDefineListeners()) {
            seen += "define-listeners ";
        }
        const U_Filename source = fromInternalPath(root.path() + "/a.c");
        // A return of 0 from readSource is taken as the sign that a source callback is present.
        if (readSource(1, 1, source) == 0) {
            seen += "source-callbacks ";
        }
        // The directory given holds no error file, so a P_FileOpenException means the error-file
        // step tried to open one and is active. A quiet return counts as inactive.
        try {
            readErrorFile(fromInternalPath(root.path()), source);
        } catch (const P_FileOpenException&) {
            seen += "error-files ";
        }
        // These three steps show themselves only by calling a counted function, which the check
        // below reads from the counter.
        flushMetricCallbacks();
        fireArgumentlessCallbacks();
        fireEndCallbacks(&SymbolTable::instance());
        // observe() never resets the counter, so a call seen in one observation also counts in any
        // later observation within the same test.
        if (calls() > 0) {
            seen += "called";
        }
        return seen;
    }
};

TEST_P(CallbackRegistration, NullFunctionChangesNothing) {
    // ASSERT, not EXPECT: if something is already active before the registration, comparing
    // afterwards would prove nothing.
    ASSERT_EQ(observe(), "");
    // This is the same function as in FunctionIsSeen, with nullptr in place of the counted
    // callback.
    GetParam().registerNull();
    EXPECT_EQ(observe(), "");
}

// The counterpart that shows the observation sees each set.
TEST_P(CallbackRegistration, FunctionIsSeen) {
    GetParam().registerFunction();
    // Any difference from the empty text passes; the test does not pin down which part of
    // observe() a set reaches.
    EXPECT_NE(observe(), "");
}

// Sets with both a P_ entry and a library-side entry are listed twice, so each entry point is
// checked on its own. The class and function symbol sets pass nullptr as the first argument in
// both lambdas, so only the callback argument differs. Keyed sets use one fixed key in both
// lambdas: 7 for messages, 'C' for relations, "g" for allocation by name and "T" for record
// handlers. The by-name set must show through the ALLOC tag alone, since a name callback enables
// that reader.
INSTANTIATE_TEST_SUITE_P(
    Sets, CallbackRegistration,
    testing::Values(
        Registration{"unsuppressed diagnostic", [] { P_registerDiagnosticCallback1(nullptr); },
                     [] { P_registerDiagnosticCallback1(counted<P_Diagnostic*, bool>); }},
        Registration{"diagnostic", [] { P_registerDiagnosticCallback2(nullptr); },
                     [] { P_registerDiagnosticCallback2(counted<P_Diagnostic*, bool, bool>); }},
        Registration{
            "suppression hit", [] { P_registerDiagnosticCallback3(nullptr); },
            [] { P_registerDiagnosticCallback3(counted<P_SuppressionRecord*, P_Diagnostic*>); }},
        Registration{"suppression record", [] { P_registerSuppressionRecordCallback(nullptr); },
                     [] { P_registerSuppressionRecordCallback(counted<P_SuppressionRecord*>); }},
        Registration{"message", [] { P_registerMessageCallback(7, nullptr); },
                     [] { P_registerMessageCallback(7, counted<P_Diagnostic*, bool, bool>); }},
        Registration{"unsuppressed diagnostic, library side",
                     [] { registerDiagnosticCallback1(nullptr); },
                     [] { registerDiagnosticCallback1(counted<P_Diagnostic*, bool>); }},
        Registration{"diagnostic, library side", [] { registerDiagnosticCallback2(nullptr); },
                     [] { registerDiagnosticCallback2(counted<P_Diagnostic*, bool, bool>); }},
        Registration{
            "suppression hit, library side", [] { registerDiagnosticCallback3(nullptr); },
            [] { registerDiagnosticCallback3(counted<P_SuppressionRecord*, P_Diagnostic*>); }},
        Registration{"suppression record, library side",
                     [] { registerSuppressionRecordCallback(nullptr); },
                     [] { registerSuppressionRecordCallback(counted<P_SuppressionRecord*>); }},
        Registration{"message, library side", [] { registerMessageCallback(7, nullptr); },
                     [] { registerMessageCallback(7, counted<P_Diagnostic*, bool, bool>); }},
        Registration{"argumentless", [] { registerArgumentlessCallback(nullptr); },
                     [] { registerArgumentlessCallback(counted<>); }},
        Registration{"allocation", [] { P_registerAllocCallback(nullptr); },
                     [] { P_registerAllocCallback(counted<P_Alloc*>); }},
        Registration{"allocation by name", [] { registerAllocCallbackForName("g", nullptr); },
                     [] { registerAllocCallbackForName("g", counted<P_Alloc*>); }},
        Registration{"control graph", [] { P_registerControlGraphCallback(nullptr); },
                     [] { P_registerControlGraphCallback(counted<P_ControlGraph*>); }},
        Registration{"metric", [] { P_registerMetricCallback(nullptr); },
                     [] { P_registerMetricCallback(counted<const char*>); }},
        Registration{"metric, library side", [] { addMetricCallback(nullptr); },
                     [] { addMetricCallback(counted<const char*>); }},
        Registration{
            "include", [] { registerIncludeCallback(nullptr); },
            [] { registerIncludeCallback(counted<const U_CountedPtr<P_IncludeRelation>&>); }},
        Registration{"relation", [] { registerRelationHandler('C', nullptr); },
                     [] { registerRelationHandler('C', counted<char, U_CountedPtr<P_Relation>>); }},
        Registration{"source", [] { registerSourceCallback(nullptr); },
                     [] { registerSourceCallback(counted<P_Source*>); }},
        Registration{"class symbol", [] { P_registerClassSymbolCallback(nullptr, nullptr); },
                     [] { P_registerClassSymbolCallback(nullptr, counted<P_Define*, void*>); }},
        Registration{"function symbol", [] { P_registerFunctionSymbolCallback(nullptr, nullptr); },
                     [] { P_registerFunctionSymbolCallback(nullptr, counted<P_Define*, void*>); }},
        Registration{"new symbol", [] { P_registerNewSymbolCallback(nullptr); },
                     [] { P_registerNewSymbolCallback(counted<P_Symbol*, P_Define*>); }},
        Registration{"declaration", [] { P_registerDeclarationCallback(nullptr); },
                     [] { P_registerDeclarationCallback(counted<P_Symbol*, P_Define*>); }},
        Registration{"definition", [] { P_registerDefinitionCallback(nullptr); },
                     [] { P_registerDefinitionCallback(counted<P_Symbol*, P_Define*>); }},
        Registration{"define complete", [] { P_registerDefineCompleteHook(nullptr); },
                     [] { P_registerDefineCompleteHook(counted<>); }},
        Registration{"skipped define", [] { P_registerSkippedDefineHook(nullptr); },
                     [] { P_registerSkippedDefineHook(counted<P_Define*>); }},
        Registration{"post-analysis function", [] { P_registerPostAnalysisFunction(nullptr); },
                     [] { P_registerPostAnalysisFunction(counted<>); }},
        Registration{"end callback", [] { registerEndCallback(nullptr); },
                     [] { registerEndCallback(counted<>); }},
        Registration{"record handler", [] { registerRecordHandler("T", nullptr); },
                     [] { registerRecordHandler("T", counted<const std::string&>); }}));

}  // namespace
