/*
 * Keeps the listeners for DEFINE records: three callback sets chosen by the symbol-table outcome
 * code, a set of completion hooks run as an end callback, and an ordered list of skipped-define
 * hooks. Each registration function ignores null, stores the function and registers
 * readDefineRecord for DEFINE. The completion-hook registration also registers
 * runDefineCompleteHooks with its priority. fireDefineCallbacks, runSkippedDefineHooks and
 * runDefineCompleteHooks dispatch to the stored functions. hasDefineListeners counts the three
 * callback sets and the completion hooks, not the skipped-define hooks.
 */
#include "anlsrslt/DefineCallbacks.h"

#include <vector>

#include "anlsrslt/DefineReader.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "util/U_Assert.h"

namespace {

// Unit name for the abort report in fireDefineCallbacks.
constexpr const char* kUnit = "DefineRecord";

// The define callback sets and the define-complete hooks: every function
// once, all of one priority, so they run in the order of first registration
// (standing in for the code-address order of the original sets).
using DefineCallbackSet = P_FunctionSet<P_DefineCallback>;

DefineCallbackSet& newSymbolCallbacks() {
    static DefineCallbackSet set;
    return set;
}

DefineCallbackSet& declarationCallbacks() {
    static DefineCallbackSet set;
    return set;
}

DefineCallbackSet& definitionCallbacks() {
    static DefineCallbackSet set;
    return set;
}

P_FunctionSet<P_DefineCompleteHook>& defineCompleteHooks() {
    static P_FunctionSet<P_DefineCompleteHook> hooks;
    return hooks;
}

// Every registration, in registration order, duplicates included.
std::vector<P_SkippedDefineHook>& skippedDefineHooks() {
    // A vector, not a set, so a hook registered twice runs twice for each skipped define.
    static std::vector<P_SkippedDefineHook> hooks;
    return hooks;
}

// Shared by every registration path, so any kind of listener enables DEFINE reading.
void enableDefineRecords() {
    registerRecordHandler("DEFINE", readDefineRecord);
}

// Null is dropped first, so it neither joins the set nor installs the handler.
void addDefineCallback(DefineCallbackSet& set, P_DefineCallback callback) {
    if (callback == nullptr) {
        return;
    }
    set.add(callback);
    enableDefineRecords();
}

}  // namespace

void registerNewSymbolCallback(P_DefineCallback callback) {
    addDefineCallback(newSymbolCallbacks(), callback);
}

void registerDeclarationCallback(P_DefineCallback callback) {
    addDefineCallback(declarationCallbacks(), callback);
}

void registerDefinitionCallback(P_DefineCallback callback) {
    addDefineCallback(definitionCallbacks(), callback);
}

void registerDefineCompleteHook(P_DefineCompleteHook hook) {
    if (hook == nullptr) {
        return;
    }
    defineCompleteHooks().add(hook);
    enableDefineRecords();
    // Runs on each completion-hook registration, not only the first one.
    registerEndCallback(runDefineCompleteHooks, kDefineCompleteHooksPriority);
}

void registerSkippedDefineHook(P_SkippedDefineHook hook) {
    if (hook == nullptr) {
        return;
    }
    skippedDefineHooks().push_back(hook);
    enableDefineRecords();
}

void P_registerNewSymbolCallback(P_DefineCallback callback) {
    registerNewSymbolCallback(callback);
}

void P_registerDeclarationCallback(P_DefineCallback callback) {
    registerDeclarationCallback(callback);
}

void P_registerDefinitionCallback(P_DefineCallback callback) {
    registerDefinitionCallback(callback);
}

void P_registerDefineCompleteHook(P_DefineCompleteHook hook) {
    registerDefineCompleteHook(hook);
}

void P_registerSkippedDefineHook(P_SkippedDefineHook hook) {
    registerSkippedDefineHook(hook);
}

bool hasDefineListeners() {
    // Skipped-define hooks are not counted, so a run with only those hooks gets false.
    return !defineCompleteHooks().empty() || !newSymbolCallbacks().empty() ||
           !declarationCallbacks().empty() || !definitionCallbacks().empty();
}

void fireDefineCallbacks(const U_RefPtr<P_Symbol>& sym, const U_RefPtr<P_Define>& define,
                         int code) {
    const DefineCallbackSet* set = nullptr;
    switch (code) {
        case SymbolTable::kNewSymbol:
            set = &newSymbolCallbacks();
            break;
        case SymbolTable::kJoinedSymbol:
            set = &declarationCallbacks();
            break;
        case SymbolTable::kDefinitionAdded:
            set = &definitionCallbacks();
            break;
        // Any other outcome code fires nothing and skips the symbol check.
        default:
            return;
    }
    // A null symbol handle ends the process through the unit's assertion report.
    if (!(sym.isSet() && (0 != sym.pointer()))) {
        U_assertAbort(kUnit, __LINE__,
                      "(sym.isSet () && (0 != sym.pointer ())) && \"New symbol could not be "
                      "added.\"");
    }
    // The define is marked only when at least one callback will receive it.
    if (!set->empty()) {
        // The callbacks may keep the handle: it must outlive the symbol's
        // hold on the define.
        define->markHandedOut();
    }
    set->forEach(sym.pointer(), define.pointer());
}

void runSkippedDefineHooks(const U_RefPtr<P_Define>& define) {
    // Walked by index up to the count at the start: a hook registered by a
    // hook waits for the next define.
    const std::vector<P_SkippedDefineHook>& hooks = skippedDefineHooks();
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Each hook gets the raw define pointer; the caller's U_RefPtr holds the define for the
        // whole loop.
        hooks[i](define.pointer());
    }
}

void runDefineCompleteHooks() {
    defineCompleteHooks().forEach();
}
