/*
 * Tests the callback registries for define records. New-symbol, declaration and definition
 * callbacks are chosen by a result code, define-complete hooks run at the end, and skipped-define
 * hooks run for a given define. Each test callback appends an Event with its own name and the
 * symbol and define it received to one shared log. The tests check which callbacks ran, in what
 * order and with which arguments. Registering through either the P_ entry points or the internal
 * ones enables DEFINE record handling. Callbacks and complete hooks run once however often they
 * are registered, while skipped hooks run once per registration.
 */
#include "anlsrslt/DefineCallbacks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "support/DefineLineBuilder.h"

namespace {

// who names the callback that ran. symbol and define are the arguments it got, or null for hooks
// that take none.
struct Event {
    std::string who;
    P_Symbol* symbol;
    P_Define* define;
};

std::vector<Event>& events() {
    static std::vector<Event> seen;
    return seen;
}

std::vector<std::string> whoRan() {
    std::vector<std::string> names;
    for (const Event& event : events()) {
        names.push_back(event.who);
    }
    return names;
}

// Templating on a letter makes each instance a distinct function, so duplicate detection and run
// order can be seen by name.
template <char Name>
void callback(P_Symbol* symbol, P_Define* define) {
    events().push_back({std::string("callback ") + Name, symbol, define});
}

template <char Name>
void hook() {
    events().push_back({std::string("hook ") + Name, nullptr, nullptr});
}

template <char Name>
void skippedHook(P_Define* define) {
    events().push_back({std::string("skipped ") + Name, nullptr, define});
}

void writer() {
    events().push_back({"writer", nullptr, nullptr});
}

// Registers callback 'L' when it runs.
void registeringCallback(P_Symbol* symbol, P_Define* define) {
    events().push_back({"registering", symbol, define});
    // This registers into the same new-symbol set that is currently being fired.
    P_registerNewSymbolCallback(callback<'L'>);
}

// A symbol and a define to hand to the callbacks.
struct Placed {
    // A define parsed from a line with name x and kind DC, plus a symbol built from it, held by
    // reference-counted pointers.
    U_RefPtr<P_Define> define = parseDefineRecord(defineLine({.name = "x", .kind = "DC"}));
    U_RefPtr<P_Symbol> symbol{new P_Symbol(define)};
};

// registerIt makes one registration. listens says whether that registration should make
// hasDefineListeners() true.
struct Registration {
    const char* title;
    void (*registerIt)();
    bool listens;
};

// Names each parameter in gtest output by its title.
void PrintTo(const Registration& registration, std::ostream* out) {
    *out << registration.title;
}

class DefineRegistration : public testing::TestWithParam<Registration> {};

TEST_P(DefineRegistration, EnablesDefineRecordsAndCountsAsListenerUnlessSkippedHook) {
    // One registration of any kind turns on the DEFINE handler, but skipped-define hooks do not
    // count as listeners.
    EXPECT_FALSE(hasRecordHandlers("DEFINE"));
    EXPECT_FALSE(hasDefineListeners());
    GetParam().registerIt();
    EXPECT_TRUE(hasRecordHandlers("DEFINE"));
    EXPECT_EQ(hasDefineListeners(), GetParam().listens);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DefineRegistration,
    testing::Values(
        Registration{"new symbol", [] { P_registerNewSymbolCallback(callback<'a'>); }, true},
        Registration{"declaration", [] { P_registerDeclarationCallback(callback<'a'>); }, true},
        Registration{"definition", [] { P_registerDefinitionCallback(callback<'a'>); }, true},
        Registration{"define complete", [] { P_registerDefineCompleteHook(hook<'a'>); }, true},
        Registration{"skipped define", [] { P_registerSkippedDefineHook(skippedHook<'a'>); },
                     false},
        Registration{"internal new symbol", [] { registerNewSymbolCallback(callback<'a'>); }, true},
        Registration{"internal declaration", [] { registerDeclarationCallback(callback<'a'>); },
                     true},
        Registration{"internal definition", [] { registerDefinitionCallback(callback<'a'>); },
                     true},
        Registration{"internal define complete", [] { registerDefineCompleteHook(hook<'a'>); },
                     true},
        Registration{"internal skipped define", [] { registerSkippedDefineHook(skippedHook<'a'>); },
                     false}));

struct CodeCase {
    int code;
    std::vector<std::string> told;
};

void PrintTo(const CodeCase& codeCase, std::ostream* out) {
    *out << "code " << codeCase.code;
}

class DefineCallbackSelection : public testing::TestWithParam<CodeCase> {};

TEST_P(DefineCallbackSelection, ResultCodeSelectsTheSet) {
    P_registerNewSymbolCallback(callback<'n'>);
    P_registerDeclarationCallback(callback<'d'>);
    P_registerDefinitionCallback(callback<'D'>);
    Placed placed;
    // Codes 0, 2 and 4 select the new-symbol, declaration and definition sets. Codes 1, 3, 5 and
    // -1 select none, so nothing runs.
    fireDefineCallbacks(placed.symbol, placed.define, GetParam().code);
    EXPECT_EQ(whoRan(), GetParam().told);
    for (const Event& event : events()) {
        EXPECT_EQ(event.symbol, placed.symbol.pointer());
        EXPECT_EQ(event.define, placed.define.pointer());
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, DefineCallbackSelection,
                         testing::Values(CodeCase{0, {"callback n"}}, CodeCase{2, {"callback d"}},
                                         CodeCase{4, {"callback D"}}, CodeCase{1, {}},
                                         CodeCase{3, {}}, CodeCase{5, {}}, CodeCase{-1, {}}));

TEST(DefineCallbacks, CallbackRegisteredTwiceRunsOnceAndInTwoSetsForEach) {
    P_registerNewSymbolCallback(callback<'a'>);
    // The internal and P_ entry points share the new-symbol set, so callback a is held there once.
    // The definition set keeps its own entry.
    registerNewSymbolCallback(callback<'a'>);
    P_registerDefinitionCallback(callback<'a'>);
    Placed placed;
    fireDefineCallbacks(placed.symbol, placed.define, SymbolTable::kNewSymbol);
    EXPECT_EQ(whoRan(), std::vector<std::string>{"callback a"});
    // The second event selects the definition set, where a also appears, so a runs once per event.
    fireDefineCallbacks(placed.symbol, placed.define, SymbolTable::kDefinitionAdded);
    EXPECT_EQ(whoRan(), (std::vector<std::string>{"callback a", "callback a"}));
}

// The order of first registration, whichever function lies lower in memory.
TEST(DefineCallbacks, CallbacksRunInOrderOfFirstRegistration) {
    P_registerNewSymbolCallback(callback<'z'>);
    P_registerNewSymbolCallback(callback<'a'>);
    P_registerNewSymbolCallback(callback<'m'>);
    P_registerNewSymbolCallback(callback<'z'>);
    Placed placed;
    fireDefineCallbacks(placed.symbol, placed.define, SymbolTable::kNewSymbol);
    // Registering z again does not move it; it keeps the first position it got.
    EXPECT_EQ(whoRan(), (std::vector<std::string>{"callback z", "callback a", "callback m"}));
}

TEST(DefineCallbacks, CallbackRegisteredDuringEventRunsFromTheNextEvent) {
    P_registerNewSymbolCallback(registeringCallback);
    Placed placed;
    fireDefineCallbacks(placed.symbol, placed.define, SymbolTable::kNewSymbol);
    // callback L was added while the first event ran but did not run in that event. On the second
    // event it runs after the registering callback.
    EXPECT_EQ(whoRan(), std::vector<std::string>{"registering"});
    fireDefineCallbacks(placed.symbol, placed.define, SymbolTable::kNewSymbol);
    EXPECT_EQ(whoRan(), (std::vector<std::string>{"registering", "registering", "callback L"}));
}

TEST(DefineCallbacks, UnsetSymbolForSelectedSetIsAnInternalFault) {
    Placed placed;
    // When a set is selected, an unset symbol fails the assertion before any callback runs.
    EXPECT_DEATH(fireDefineCallbacks(U_RefPtr<P_Symbol>(), placed.define, SymbolTable::kNewSymbol),
                 "Assertion at DefineRecord:[0-9]+: Assertion '\\(sym.isSet \\(\\) && \\(0 != "
                 "sym.pointer \\(\\)\\)\\) && \"New symbol could not be added.\"' failed.");
}

TEST(DefineCallbacks, UnsetSymbolIsAcceptedWhenNoSetIsSelected) {
    P_registerNewSymbolCallback(callback<'n'>);
    Placed placed;
    // kNotADefinition selects no set, so the unset symbol is never checked and callback n does not
    // run.
    fireDefineCallbacks(U_RefPtr<P_Symbol>(), placed.define, SymbolTable::kNotADefinition);
    EXPECT_TRUE(events().empty());
}

TEST(DefineCompleteHooks, RunOnceEachInRegistrationOrderAfterTheClientFunctions) {
    P_registerDefineCompleteHook(hook<'b'>);
    registerDefineCompleteHook(hook<'a'>);
    P_registerDefineCompleteHook(hook<'b'>);
    // Registered last, runs first: the writer sees nothing the hooks compute.
    P_registerPostAnalysisFunction(writer);
    fireEndCallbacks(&SymbolTable::instance());
    // Hook b runs once despite its two registrations, and the internal and P_ registrations share
    // one ordered list.
    EXPECT_EQ(whoRan(), (std::vector<std::string>{"writer", "hook b", "hook a"}));
    // The hooks can be run again on their own, without the post-analysis functions.
    runDefineCompleteHooks();
    EXPECT_EQ(whoRan(),
              (std::vector<std::string>{"writer", "hook b", "hook a", "hook b", "hook a"}));
}

TEST(SkippedDefineHooks, RunInRegistrationOrderOncePerRegistration) {
    P_registerSkippedDefineHook(skippedHook<'b'>);
    registerSkippedDefineHook(skippedHook<'a'>);
    P_registerSkippedDefineHook(skippedHook<'b'>);
    Placed placed;
    runSkippedDefineHooks(placed.define);
    // Unlike the other sets, skipped hooks keep duplicate registrations, so b runs twice.
    EXPECT_EQ(whoRan(), (std::vector<std::string>{"skipped b", "skipped a", "skipped b"}));
    for (const Event& event : events()) {
        EXPECT_EQ(event.define, placed.define.pointer());
    }
}

}  // namespace
