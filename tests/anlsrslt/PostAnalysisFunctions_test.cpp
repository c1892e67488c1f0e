/*
 * Checks the order in which fireEndCallbacks runs what was registered for the end of analysis:
 * client functions first, then the define-complete hooks, then the metric end functions. Every
 * helper appends its own name to one shared list, which the tests compare with the expected order
 * and then clear.
 */
#include "anlsrslt/PostAnalysisFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"

namespace {

// A function-local static, so the list is built on first use and keeps the calls in the order they
// were made.
std::vector<std::string>& calls() {
    static std::vector<std::string> made;
    return made;
}

void writer() {
    // Logs "writer" only when the context is the table that was passed to fireEndCallbacks, which
    // shows the context is set before client functions run.
    calls().push_back(symbolTableContext() == &SymbolTable::instance() ? "writer" : "no context");
}
void defineCompleteHooks() {
    calls().push_back("hooks");
}
void metricEnd() {
    calls().push_back("metrics");
}
void otherClient() {
    calls().push_back("other");
}
void registeringClient() {
    calls().push_back("registering");
    // Registers a further function while the callbacks are already running.
    P_registerPostAnalysisFunction(otherClient);
}

TEST(PostAnalysisFunctionsTest, ClientFunctionsRunFirstThenTheDefineHooksThenTheMetrics) {
    registerEndCallback(metricEnd, kMetricEndFunctionPriority);
    registerEndCallback(defineCompleteHooks, kDefineCompleteHooksPriority);
    P_registerPostAnalysisFunction(writer);
    // Registered twice, but the expected list holds "writer" once, so a repeated registration runs
    // only once.
    P_registerPostAnalysisFunction(writer);
    registerEndCallback(defineCompleteHooks, kDefineCompleteHooksPriority);
    // Has no priority argument, yet the expected order puts it after the client function and
    // before the hooks.
    registerEndCallback(otherClient);

    fireEndCallbacks(&SymbolTable::instance());
    EXPECT_EQ(calls(), (std::vector<std::string>{"writer", "other", "hooks", "metrics"}));

    calls().clear();
    fireEndCallbacks(&SymbolTable::instance());
    // A second firing runs all four again, so firing does not remove what was registered.
    EXPECT_EQ(calls().size(), 4u) << "every step runs the whole set";
}

TEST(PostAnalysisFunctionsTest, NothingRegisteredStillSetsTheContext) {
    SymbolTable table;
    fireEndCallbacks(&table);
    EXPECT_EQ(symbolTableContext(), &table);
    P_registerPostAnalysisFunction(nullptr);
    // A null table is accepted, and the context becomes null.
    fireEndCallbacks(nullptr);
    EXPECT_EQ(symbolTableContext(), nullptr);
}

TEST(PostAnalysisFunctionsTest, AFunctionAddedWhileTheyRunRunsFromTheNextStepOn) {
    P_registerPostAnalysisFunction(registeringClient);
    fireEndCallbacks(&SymbolTable::instance());
    // otherClient was added during this firing and does not run until the next one.
    EXPECT_EQ(calls(), std::vector<std::string>{"registering"});
    calls().clear();
    fireEndCallbacks(&SymbolTable::instance());
    EXPECT_EQ(calls(), (std::vector<std::string>{"registering", "other"}));
}

}  // namespace
