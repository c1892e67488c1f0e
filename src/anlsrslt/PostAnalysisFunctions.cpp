/*
 * Holds the post-analysis functions in one process-wide set and runs all of them when the end step
 * fires.
 */
#include "anlsrslt/PostAnalysisFunctions.h"

#include "anlsrslt/SymbolTableContext.h"

namespace {

P_FunctionSet<PostAnalysisFunction>& postAnalysisFunctions() {
    static P_FunctionSet<PostAnalysisFunction> functions;
    return functions;
}

}  // namespace

void P_registerPostAnalysisFunction(PostAnalysisFunction function, int priority) {
    if (function != nullptr) {
        postAnalysisFunctions().add(function, priority);
    }
}

void registerEndCallback(PostAnalysisFunction function, int priority) {
    P_registerPostAnalysisFunction(function, priority);
}

void fireEndCallbacks(SymbolTable* symbols) {
    // The functions take no arguments, so the context set here is how they reach this table.
    setSymbolTableContext(symbols);
    postAnalysisFunctions().forEach();
}
