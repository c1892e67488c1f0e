/*
 * Tests the registry that hands class and function symbols to callbacks once analysis ends. A test
 * registers callbacks, reads define records with readDefineRecordFile, and then fires the end
 * callbacks on the process-wide SymbolTable. Each callback appends one line to a shared log, so
 * the test can compare that log with the calls it expects. The log is ordered by symbol creation,
 * and within a symbol by the order of registration. Class callbacks and function callbacks
 * therefore interleave symbol by symbol.
 */
#include "anlsrslt/SymbolKindCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "support/DefineLineBuilder.h"

namespace {

// Every callback call, as "<callback> <user data> <name>:<line>".
std::vector<std::string>& calls() {
    // A function-local static, so the log lasts for the process. Tests clear it themselves when
    // they look at a second visit.
    static std::vector<std::string> log;
    return log;
}

void note(const char* callback, P_Define* define, void* userData) {
    calls().push_back(std::string(callback) + " " + static_cast<const char*>(userData) + " " +
                      P_getDefineNormalisedName(define) + ":" +
                      std::to_string(P_getDefineLine(define)));
}

// The three callbacks differ only in the label they log, so the log shows which registration
// fired.
void classOne(P_Define* define, void* userData) {
    note("class1", define, userData);
}

void classTwo(P_Define* define, void* userData) {
    note("class2", define, userData);
}

void functionOne(P_Define* define, void* userData) {
    note("function", define, userData);
}

// Separate arrays let one callback that is registered with two data pointers be told apart in the
// log.
char dataA[] = "A";
char dataB[] = "B";
char dataF[] = "F";
char dataLate[] = "late";

// Fires the end-of-analysis hooks of the process-wide table, which is where the symbol kind
// callbacks run.
void runEndOfAnalysis() {
    fireEndCallbacks(&SymbolTable::instance());
}

TEST(SymbolKindCallbacksTest, ClassAndFunctionSymbolsReachTheirCallbacksAfterTheReading) {
    // These calls leave four class entries, in this order: (A, classOne), (B, classOne), (A,
    // classTwo), (A, classOne). Each class symbol is therefore called four times, in that order.
    // The nullptr entry adds nothing.
    P_registerClassSymbolCallback(dataA, classOne);
    P_registerClassSymbolCallback(dataB, classOne);
    P_registerClassSymbolCallback(dataA, classTwo);
    P_registerClassSymbolCallback(dataA, classOne);  // the same pair again: called again
    P_registerClassSymbolCallback(dataB, nullptr);   // not added
    P_registerFunctionSymbolCallback(dataF, functionOne);

    readDefineRecordFile({
        {.name = "C", .line = 1, .space = "TG", .type = "{c:C}"},
        {.name = "f(int)", .line = 2, .space = "VF", .linkage = 'X'},
        {.name = "x", .line = 3},
        {.name = "S", .line = 4, .space = "TG", .type = "{s:S}"},
        {.name = "U", .line = 5, .space = "TG", .type = "{u:U}"},
        {.name = "E", .line = 6, .space = "TG", .type = "{e:E}"},
        {.name = "T", .line = 7, .space = "VT"},
        {.name = "Q", .line = 8, .space = "TG", .type = "{x:Q}"},
        {.name = "C", .line = 9, .kind = "DD", .space = "TG", .type = "{c:C}"},
        {.name = "C::m()", .line = 10, .space = "VF"},
    });
    // Reading the records alone fires nothing.
    EXPECT_TRUE(calls().empty()) << "callbacks run only after the last record file";

    const std::vector<std::string> oneVisit = {
        // the class symbol stands for its definition
        "class1 A C:9",
        "class1 B C:9",
        "class2 A C:9",
        "class1 A C:9",
        "function F f(int):2",
        "class1 A S:4",
        "class1 B S:4",
        "class2 A S:4",
        "class1 A S:4",
        // a tag letter other than c, s, u, e counts as a class
        "class1 A Q:8",
        "class1 B Q:8",
        "class2 A Q:8",
        "class1 A Q:8",
        "function F C::m():10",
    };
    runEndOfAnalysis();
    EXPECT_EQ(calls(), oneVisit);

    // Every end of analysis visits again, once: the hook is held once however
    // often it was registered.
    calls().clear();
    runEndOfAnalysis();
    EXPECT_EQ(calls(), oneVisit);
}

TEST(SymbolKindCallbacksTest, RegistrationEnablesTheDefineReaderThroughTheHook) {
    // Before any registration no DEFINE record handler exists. runSymbolKindCallbacks with empty
    // lists returns without calling anything.
    EXPECT_FALSE(hasDefineListeners());
    EXPECT_FALSE(hasRecordHandlers("DEFINE"));
    runSymbolKindCallbacks();  // nothing registered: nothing to do

    // A single function callback is enough to turn on both the define listener and the DEFINE
    // record handler.
    P_registerFunctionSymbolCallback(dataF, functionOne);
    EXPECT_TRUE(hasDefineListeners());
    EXPECT_TRUE(hasRecordHandlers("DEFINE"));

    readDefineRecordFile({
        {.name = "C", .space = "TG", .type = "{c:C}"},
        {.name = "g()", .line = 2, .space = "VF"},
    });
    runEndOfAnalysis();
    EXPECT_EQ(calls(), std::vector<std::string>{"function F g():2"})
        << "no class callback: class symbols are passed over";
}

// A name with external linkage that several record files declare is one
// symbol and so one call; a name with internal linkage is a symbol per file.
TEST(SymbolKindCallbacksTest, EachSymbolIsVisitedOnceWhateverTheNumberOfItsDefines) {
    P_registerClassSymbolCallback(dataA, classOne);
    P_registerFunctionSymbolCallback(dataF, functionOne);
    readDefineRecordFile({
        {.name = "C", .line = 1, .space = "TG", .linkage = 'X', .type = "{c:C}"},
        {.name = "f()", .line = 2, .space = "VF", .linkage = 'X'},
        {.name = "g()", .line = 3, .space = "VF"},
    });
    readDefineRecordFile({
        {.name = "C",
         .file = "/src/b.cpp",
         .line = 11,
         .kind = "DD",
         .space = "TG",
         .linkage = 'X',
         .type = "{c:C}"},
        {.name = "f()",
         .file = "/src/b.cpp",
         .line = 12,
         .kind = "DD",
         .space = "VF",
         .linkage = 'X'},
        {.name = "f()", .file = "/src/b.cpp", .line = 13, .space = "VF", .linkage = 'X'},
        {.name = "g()", .file = "/src/b.cpp", .line = 14, .space = "VF"},
    });
    runEndOfAnalysis();
    EXPECT_EQ(calls(), (std::vector<std::string>{"class1 A C:11", "function F f():12",
                                                 "function F g():3", "function F g():14"}));
}

// Registers further callbacks of both kinds on its first call, enough of them
// that the lists must grow while they are being walked.
void registeringClassCallback(P_Define* define, void* userData) {
    // Logs every call under "grower". The static flag limits the registering to the first call
    // ever, so later visits only log.
    note("grower", define, userData);
    static bool registered = false;
    if (!registered) {
        registered = true;
        for (int i = 0; i < 64; ++i) {
            P_registerClassSymbolCallback(dataLate, classTwo);
            P_registerFunctionSymbolCallback(dataLate, functionOne);
        }
    }
}

TEST(SymbolKindCallbacksTest, CallbacksRegisteredDuringAVisitTakePartFromTheNextVisit) {
    P_registerClassSymbolCallback(dataA, registeringClassCallback);
    P_registerFunctionSymbolCallback(dataF, functionOne);
    readDefineRecordFile({
        {.name = "C1", .line = 1, .space = "TG", .type = "{c:C1}"},
        {.name = "f()", .line = 2, .space = "VF"},
        {.name = "C2", .line = 3, .space = "TG", .type = "{c:C2}"},
    });

    // The 128 registrations made while visiting C1 do not run for f() or C2 in this visit. Only
    // the callbacks present when the visit began are called.
    runEndOfAnalysis();
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"grower A C1:1", "function F f():2", "grower A C2:3"}));

    calls().clear();
    // Each symbol now gets its original callback followed by the 64 late ones of its kind, in
    // registration order. grower does not register again.
    runEndOfAnalysis();
    std::vector<std::string> expected;
    // Appends the first entry and then 64 copies of the late entry: 65 lines per symbol, 195 for
    // the three symbols.
    auto addVisit = [&expected](const std::string& first, const std::string& late) {
        expected.push_back(first);
        expected.insert(expected.end(), 64, late);
    };
    addVisit("grower A C1:1", "class2 late C1:1");
    addVisit("function F f():2", "function late f():2");
    addVisit("grower A C2:3", "class2 late C2:3");
    EXPECT_EQ(calls(), expected);
}

}  // namespace
