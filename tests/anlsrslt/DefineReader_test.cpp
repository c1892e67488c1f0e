/*
 * Tests readDefineRecord, which parses a DEFINE line, links template defines, places results in
 * the symbol table and reports to the registered callbacks and hooks. The callbacks append to the
 * shared list returned by seen(), naming each define in the format of describe(). The expectations
 * are therefore ordered event lists that also record each define's kind at the moment of the call.
 * A symbol table context must be set before reading; without one the reader asserts, as the death
 * test shows. The cases cover DX copies, parked definitions released by a later DX, malformed
 * lines, handle lifetime, missing listeners, reading from inside a callback and kind corrections
 * in the template-define order.
 */
#include "anlsrslt/DefineReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DefineMaps.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"
#include "support/DefineLineBuilder.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// A define as the tests name it: printable name, '@', line, " k", kind bits
// in hex at the time it was seen.
std::string describe(const P_Define* def) {
    // The stored name is encoded, so it is decoded back to source text for readable expectations.
    const std::string text = decodeQualifiedName(def->name());
    char kind[8];
    // The kind is written as two hex digits, so kind 0x21 prints as " k21". Because the kind is
    // read when the event happens, a later kind change does not alter what was recorded.
    std::snprintf(kind, sizeof kind, " k%02x", def->kind());
    return text + "@" + std::to_string(def->line()) + kind;
}

// A function-local static: one list shared by every callback and hook, appended in call order.
std::vector<std::string>& seen() {
    static std::vector<std::string> events;
    return events;
}

// A define callback: the symbol must already hold the define it is told of.
template <const char* Who>
void tell(P_Symbol* symbol, P_Define* define) {
    // Checks that the symbol already has this define as its lastDefine when the callback runs. The
    // symbol must therefore be updated before callbacks are told.
    EXPECT_EQ(symbol->lastDefine().pointer(), define) << Who << " " << describe(define);
    seen().push_back(std::string(Who) + " " + describe(define));
}

void skipped(P_Define* define) {
    seen().push_back("skipped " + describe(define));
}

// A const char* template argument must point to an object with static storage, so the labels are
// named arrays rather than string literals.
constexpr char kNew[] = "new";
constexpr char kDeclaration[] = "decl";
constexpr char kDefinition[] = "def";

// Registers the three symbol callbacks and the skipped-define hook, so every path a define can
// take leaves an event.
void registerEverything() {
    P_registerNewSymbolCallback(tell<kNew>);
    P_registerDeclarationCallback(tell<kDeclaration>);
    P_registerDefinitionCallback(tell<kDefinition>);
    P_registerSkippedDefineHook(skipped);
}

// Raw line texts, and the exact event list they must produce together.
struct ReaderCase {
    const char* title;
    std::vector<std::string> lines;
    std::vector<std::string> told;
};

void PrintTo(const ReaderCase& readerCase, std::ostream* out) {
    *out << readerCase.title;
}

class DefineReader : public testing::TestWithParam<ReaderCase> {
protected:
    // Every reader case sets the context first. Reading without it aborts.
    void SetUp() override { setSymbolTableContext(&SymbolTable::instance()); }
};

TEST_P(DefineReader, TellsCallbacksAndHooksInOrder) {
    registerEverything();
    for (const std::string& line : GetParam().lines) {
        readDefineRecord(line);
    }
    EXPECT_EQ(seen(), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DefineReader,
    testing::Values(
        ReaderCase{"declaration makes a new symbol",
                   {defineLine({.name = "x", .kind = "DC"})},
                   {"new x@1 k01"}},
        ReaderCase{"definition joins its declaration",
                   {defineLine({.name = "x", .kind = "DC"}),
                    defineLine({.name = "x", .line = 2, .kind = "DD"})},
                   {"new x@1 k01", "def x@2 k02"}},
        ReaderCase{"redeclaration tells no callback",
                   {defineLine({.name = "x", .kind = "DC"}),
                    defineLine({.name = "x", .line = 2, .kind = "DR"})},
                   {"new x@1 k01"}},
        ReaderCase{"external declaration joins the external symbol",
                   {defineLine({.name = "x", .kind = "DC", .linkage = 'X'}),
                    defineLine({.name = "x", .line = 2, .kind = "DC", .linkage = 'X'})},
                   {"new x@1 k01", "decl x@2 k01"}},
        ReaderCase{"non-template DX is placed and shown to the skipped-define hooks",
                   {defineLine({.name = "n", .kind = "DX"})},
                   {"new n@1 k21", "skipped n@1 k21"}},
        ReaderCase{"non-template DX turned into an enumeration is not shown",
                   {defineLine({.name = "e", .kind = "DX", .space = "-C", .type = "{e:e}"})},
                   {"new e@1 k03"}},
        ReaderCase{"template DX: its copy is placed, the DX define is skipped",
                   {defineLine({.name = "A<int>", .kind = "DX"})},
                   {"new A<int>@1 k21", "skipped A<int>@1 k20"}},
        ReaderCase{"parked definition is placed after the copy that releases it",
                   {defineLine({.name = "A<int>", .kind = "DD", .attributes = "U"}),
                    defineLine({.name = "A<int>", .line = 2, .kind = "DX"})},
                   {"skipped A<int>@1 k02", "new A<int>@2 k21", "def A<int>@1 k02",
                    "skipped A<int>@2 k20"}},
        ReaderCase{"template DP is only skipped",
                   {defineLine({.name = "A<int>", .kind = "DP"})},
                   {"skipped A<int>@1 k40"}},
        ReaderCase{"template declaration passes like any declaration",
                   {defineLine({.name = "A<T>", .kind = "DC"}),
                    defineLine({.name = "A<int>", .line = 2, .kind = "DD"})},
                   {"new A<T>@1 k01", "new A<int>@2 k03"}},
        ReaderCase{
            "malformed lines are skipped",
            {"<DEFINE> x /src/t.h one D DC -V N I int -", "<DEFINE> x /src/t.h 1 D DC",
             "<DEFINE> x /src/t.h 1 D XC -V N I int -", "<DEFINE> x /src/t.h 1 D DC V N I int -"},
            {}}));

// The reader hands the symbol table the name key that the parser found: a
// definition whose first parameter is written differently finds the symbol of
// its declaration, a different parameter count does not.
TEST(DefineReaderListeners, DefinesDifferingOnlyInTheFirstParameterShareTheirSymbol) {
    setSymbolTableContext(&SymbolTable::instance());
    registerEverything();
    // The DC, the DD with a differently written first parameter and the DR all fall on one symbol.
    // The DR tells no callback. N::f(int), which has one parameter fewer, becomes a second symbol.
    readDefineRecord(defineLine({.name = "N::f(int,char)", .kind = "DC", .space = "-F"}));
    readDefineRecord(
        defineLine({.name = "N::f(long,char)", .line = 2, .kind = "DD", .space = "-F"}));
    readDefineRecord(
        defineLine({.name = "N::f(int,char)", .line = 3, .kind = "DR", .space = "-F"}));
    readDefineRecord(defineLine({.name = "N::f(int)", .line = 4, .kind = "DD", .space = "-F"}));
    EXPECT_EQ(seen(),
              (std::vector<std::string>{"new N::f(int,char)@1 k01", "def N::f(long,char)@2 k02",
                                        "new N::f(int)@4 k03"}));
    const auto& symbols = SymbolTable::instance().symbols();
    ASSERT_EQ(symbols.size(), 2u);
    // The two stored defines are the DC and the DD. The DR is not among them but is reported
    // through hasRedeclarations.
    EXPECT_EQ(symbols[0]->defines().size(), 2u);
    EXPECT_TRUE(symbols[0]->hasRedeclarations(symbols[0]->lastDefine()));
}

// A header declaration read again is equivalent to the one its symbol holds
// and is never stored in the symbol's set; the callbacks were told its handle
// all the same, and that handle must stay valid for the whole run, not only
// until the next repetition takes its place as the symbol's last define.
TEST(DefineReaderListeners, HandlesToldOfRepeatedDeclarationsStayValid) {
    setSymbolTableContext(&SymbolTable::instance());
    static std::vector<P_Define*> told;
    // The list is static so that captureless lambdas, which convert to plain function pointers,
    // can append to it.
    P_registerNewSymbolCallback([](P_Symbol*, P_Define* define) { told.push_back(define); });
    P_registerDeclarationCallback([](P_Symbol*, P_Define* define) { told.push_back(define); });
    const DefineLine repeated{.name = "inl()",
                              .file = "/src/a.h",
                              .line = 3,
                              .space = "-F",
                              .category = 'N',
                              .linkage = 'X'};
    for (int read = 0; read < 4; ++read) {
        readDefineRecord(defineLine(repeated));
    }
    // A later define forces new allocations after the repeats. If a told handle had been released,
    // its memory could be reused here and show up as an equal pointer.
    readDefineRecord(defineLine({.name = "other", .line = 9}));

    ASSERT_EQ(SymbolTable::instance().symbols().size(), 2u);
    // Five notifications: a new symbol for the first read, declarations for the three repeats, and
    // a new symbol for "other".
    ASSERT_EQ(told.size(), 5u);
    for (std::size_t first = 0; first < 4; ++first) {
        // A released define's memory would serve a define made later.
        for (std::size_t later = first + 1; later < told.size(); ++later) {
            EXPECT_NE(told[first], told[later]) << first << " and " << later;
        }
        EXPECT_EQ(describe(told[first]), "inl()@3 k01");
    }
}

// With no symbol callbacks and no define-complete hook registered, nothing reaches the symbol
// table or templateDefines, and even the skipped hook is not told.
TEST(DefineReaderListeners, WithoutListenersEveryDefineIsDropped) {
    setSymbolTableContext(&SymbolTable::instance());
    P_registerSkippedDefineHook(skipped);
    readDefineRecord(defineLine({.name = "A<int>", .kind = "DX"}));
    readDefineRecord(defineLine({.name = "A<int>", .line = 2, .kind = "DP"}));
    readDefineRecord(defineLine({.name = "x", .line = 3, .kind = "DC"}));
    EXPECT_TRUE(seen().empty());
    EXPECT_TRUE(SymbolTable::instance().symbols().empty());
    EXPECT_TRUE(templateDefines().empty());
}

// Registering only the define-complete hook is enough to make reads place symbols and template
// defines: the DX is stored with its copy, hence size 2. The hook itself is not called during
// these reads.
TEST(DefineReaderListeners, DefineCompleteHookAloneMakesDefinesReachTheSymbolTable) {
    setSymbolTableContext(&SymbolTable::instance());
    P_registerDefineCompleteHook([] { seen().push_back("complete"); });
    readDefineRecord(defineLine({.name = "x", .kind = "DC"}));
    readDefineRecord(defineLine({.name = "A<int>", .line = 2, .kind = "DX"}));
    ASSERT_EQ(SymbolTable::instance().symbols().size(), 2u);
    EXPECT_EQ(templateDefines().size(), 2u);
    EXPECT_TRUE(seen().empty());
}

// Reads a second DEFINE line from inside the callback of the first.
void readingCallback(P_Symbol*, P_Define* define) {
    seen().push_back("reading " + describe(define));
    if (seen().size() == 1) {
        readDefineRecord(defineLine({.name = "A<int>", .line = 2, .kind = "DX"}));
    }
}

TEST(DefineReaderListeners, CallbackMayReadAnotherLine) {
    setSymbolTableContext(&SymbolTable::instance());
    P_registerNewSymbolCallback(readingCallback);
    P_registerSkippedDefineHook(skipped);
    readDefineRecord(defineLine({.name = "B<int>", .kind = "DX"}));
    readDefineRecord(defineLine({.name = "x", .line = 3, .kind = "DC"}));
    // The nested A<int> line is fully handled, including its skipped DX, before the outer B<int>
    // DX is reported as skipped. The outer read picks up correctly after the inner one.
    EXPECT_EQ(seen(), (std::vector<std::string>{"reading B<int>@1 k21", "reading A<int>@2 k21",
                                                "skipped A<int>@2 k20", "skipped B<int>@1 k20",
                                                "reading x@3 k01"}));
}

TEST(DefineReaderListeners, MissingSymbolTableContextIsAnInternalFault) {
    P_registerNewSymbolCallback(tell<kNew>);
    // The second argument is a regular expression matched against the death message. [0-9]+
    // accepts any line number.
    EXPECT_DEATH(readDefineRecord(defineLine({.name = "x", .kind = "DC"})),
                 "Assertion at DefineRecord:[0-9]+: Assertion 'data != 0 && \"Symbol table "
                 "context not set.\"' failed.");
}

// The symbol table turns the enumeration's kind 0x10 into 3, which moves it
// before the DS define of the same place in the template-define order.
TEST(DefineReaderListeners, KindCorrectionsKeepTemplateDefinesOrdered) {
    setSymbolTableContext(&SymbolTable::instance());
    P_registerNewSymbolCallback(tell<kNew>);
    readDefineRecord(defineLine({.name = "V<int>", .line = 4, .kind = "DS", .type = "{e:E}"}));
    readDefineRecord(
        defineLine({.name = "E<int>", .line = 4, .kind = "DI", .space = "-C", .type = "{e:E}"}));
    // The DS define keeps kind 8. The DI enumeration is reported with kind 3 after the table's
    // correction.
    ASSERT_EQ(seen(), (std::vector<std::string>{"new V<int>@4 k08", "new E<int>@4 k03"}));
    const P_DefineSet& defines = templateDefines();
    ASSERT_EQ(defines.size(), 2u);
    // E<int> comes first even though it was read second, because its corrected kind sorts before
    // the DS define at the same line.
    EXPECT_EQ(describe(defines.begin()->pointer()), "E<int>@4 k03");
    EXPECT_EQ(describe(std::next(defines.begin())->pointer()), "V<int>@4 k08");
    // Every element must still be found by lookup. This shows the set's order stayed consistent
    // with each element's corrected kind.
    for (const U_RefPtr<P_Define>& def : defines) {
        EXPECT_NE(defines.find(def), defines.end()) << describe(def.pointer());
    }
}

}  // namespace
