/*
 * Tests the recorder that, once enabled, watches define records and keeps, for each new symbol's
 * scope, the symbol that encloses it. Lookups use the interned scope pointer. The table cases
 * build record files from DefineLine values, read them with the recorder on and compare describe()
 * of the recorded symbol with the expected "<name>:<line>". Each case runs in a child process
 * whose exit code carries the mismatch count. FindsInTheGivenTable instead calls
 * findEnclosingSymbol directly against a local table.
 */
#include "anlsrslt/ScopeEnclSymbol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "support/DefineLineBuilder.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// The interned encoded form of a scope written as the analyser writes names:
// the pointer that P_getDefineScope gives for a name in that scope.
const char* scopeText(const char* plain) {
    return internEncodedName(plain);
}

// A symbol as "<name>:<line>" of its representative define; "-" for none.
std::string describe(P_Symbol* symbol) {
    if (symbol == nullptr) {
        return "-";
    }
    // The representative define of the symbol supplies the normalised name and line, so
    // expectations use the names as written, such as "N::Outer:1".
    P_Define* define = P_getSymbolDefine(symbol);
    return std::string(P_getDefineNormalisedName(define)) + ":" +
           std::to_string(P_getDefineLine(define));
}

DefineLine classAt(const char* name, unsigned line) {
    // Designated initialisers leave the other DefineLine fields at their defaults. functionAt's
    // default linkage 'I' differs from the 'X' used where a define joins a symbol of another file.
    return {.name = name, .line = line, .space = "TG", .type = std::string("{c:") + name + "}"};
}

DefineLine functionAt(const char* name, unsigned line, char linkage = 'I') {
    return {.name = name, .line = line, .space = "VF", .linkage = linkage};
}

DefineLine variableAt(const char* name, unsigned line) {
    return {.name = name, .line = line};
}

struct ExpectedScope {
    const char* scope;   // as the analyser writes it
    const char* symbol;  // describe() of the recorded symbol
};

// Enables the recorder, reads files (each one record file) and compares the
// recorded symbols of the scopes; returns the number of mismatches, each
// reported on standard error.
int recordAndCompare(const std::vector<std::vector<DefineLine>>& files,
                     const std::vector<ExpectedScope>& expected) {
    P_enableScopeEnclosingSymbols();
    for (const std::vector<DefineLine>& file : files) {
        readDefineRecordFile(file);
    }
    int mismatches = 0;
    for (const ExpectedScope& scope : expected) {
        const std::string found = describe(P_getScopeEnclosingSymbol(scopeText(scope.scope)));
        if (found != scope.symbol) {
            // The EXPECT_EXIT regex "" accepts any standard error, so only the exit code decides a
            // case, and these lines are there to explain it.
            std::fprintf(stderr, "scope '%s': expected %s, found %s\n", scope.scope, scope.symbol,
                         found.c_str());
            ++mismatches;
        }
    }
    // The count becomes the child's exit status through std::exit, and zero means every scope
    // matched.
    return mismatches;
}

TEST(ScopeEnclSymbolTest, RecordsTheEnclosingSymbolOfEveryNewSymbolsScope) {
    struct Case {
        const char* what;
        std::vector<std::vector<DefineLine>> files;
        std::vector<ExpectedScope> expected;
    };
    // "N" has no symbol of its own and records "-", while N::Outer and N::Outer::Inner record
    // themselves. Across two files the first C:1 stays even though C is defined again at 11. In
    // the 'X'-linkage case C::e joins the symbol from the first file, so the class C of the second
    // file is never recorded for scope C.
    const Case cases[] = {
        {"a definition at file scope records nothing",
         {{functionAt("f()", 1), variableAt("v", 2)}},
         {{"", "-"}}},
        {"members of a class",
         {{classAt("C", 1), functionAt("C::m()", 2), variableAt("C::k", 3)}},
         {{"C", "C:1"}}},
        {"nested classes in a namespace without a symbol",
         {{classAt("N::Outer", 1), classAt("N::Outer::Inner", 2),
           functionAt("N::Outer::Inner::h(int)", 3)}},
         {{"N", "-"}, {"N::Outer", "N::Outer:1"}, {"N::Outer::Inner", "N::Outer::Inner:2"}}},
        {"a namespace that has a symbol",
         {{{.name = "N", .line = 1, .space = "N-"}, functionAt("N::f()", 2)}},
         {{"N", "N:1"}}},
        {"a class template instance and its members",
         {{classAt("T<int>", 1), functionAt("T<int>::get()", 2),
           functionAt("T<int>::put<char>(char)", 3)}},
         {{"T<int>", "T<int>:1"}}},
        {"a class inside a function and inside a member function",
         {{functionAt("f(int)", 1), classAt("f(int)::Local", 2), classAt("C", 3),
           functionAt("C::m(char)", 4), variableAt("C::m(char)::count", 5)}},
         {{"f(int)", "f(int):1"}, {"C", "C:3"}, {"C::m(char)", "C::m(char):4"}}},
        {"an @UN scope records nothing, even inside a named one",
         {{classAt("C", 1), variableAt("@UN1::x", 2), variableAt("C::@UN2::y", 3)}},
         {{"@UN1", "-"}, {"C::@UN2", "-"}}},
        {"other @ scopes are stepped over to the next named one",
         {{classAt("C", 1), variableAt("C::@BL1::z", 2), variableAt("C::@BL1::@BL2::w", 3),
           variableAt("@BL3::u", 4)}},
         {{"C::@BL1", "C:1"}, {"C::@BL1::@BL2", "C:1"}, {"@BL3", "-"}}},
        {"a scope without a symbol records nothing", {{variableAt("X::y", 1)}}, {{"X", "-"}}},
        {"the first enclosing symbol found for a scope stays",
         {{classAt("C", 1), functionAt("C::a()", 2)}, {classAt("C", 11), functionAt("C::b()", 12)}},
         {{"C", "C:1"}}},
        {"only the scope of the record file being read is searched",
         {{{.name = "K", .line = 1, .space = "TG", .linkage = 'X', .type = "{c:K}"}},
          {functionAt("K::f()", 11)}},
         {{"K", "-"}}},
        {"a define that joins an existing symbol records nothing",
         {{functionAt("C::e()", 1, 'X')}, {classAt("C", 11), functionAt("C::e()", 12, 'X')}},
         {{"C", "-"}}},
    };
    // Every case in a child process of its own: the symbol table and the map
    // are process-wide.
    for (const Case& c : cases) {
        EXPECT_EXIT(std::exit(recordAndCompare(c.files, c.expected)), ::testing::ExitedWithCode(0),
                    "")
            << c.what;
    }
}

TEST(ScopeEnclSymbolTest, EnablingRegistersTheRecorderOnceWithTheDefineReader) {
    EXPECT_FALSE(hasRecordHandlers("DEFINE"));
    P_enableScopeEnclosingSymbols();
    // Enabling a second time is expected to leave one working recorder: reading C and C::m still
    // records C:1.
    P_enableScopeEnclosingSymbols();
    EXPECT_TRUE(hasRecordHandlers("DEFINE"));
    EXPECT_TRUE(hasDefineListeners());
    readDefineRecordFile({classAt("C", 1), functionAt("C::m()", 2)});
    EXPECT_EQ(describe(P_getScopeEnclosingSymbol(scopeText("C"))), "C:1");
}

TEST(ScopeEnclSymbolTest, QueriesCompareScopesByAddress) {
    P_enableScopeEnclosingSymbols();
    readDefineRecordFile({classAt("C", 1), functionAt("C::m()", 2)});
    P_Symbol* member = SymbolTable::findByName(internEncodedName("C::m()"));
    ASSERT_NE(member, nullptr);
    // This is the interned pointer the map is keyed on. A copy with equal text has another address
    // and finds nothing, and so do "" and an interned empty string.
    const char* scope = P_getDefineScope(P_getSymbolDefine(member));
    EXPECT_EQ(describe(P_getScopeEnclosingSymbol(scope)), "C:1");
    const std::string copy(scope);
    EXPECT_EQ(P_getScopeEnclosingSymbol(copy.c_str()), nullptr);
    EXPECT_EQ(P_getScopeEnclosingSymbol(""), nullptr);
    EXPECT_EQ(P_getScopeEnclosingSymbol(internName("")), nullptr);
}

TEST(ScopeEnclSymbolTest, FindsInTheGivenTable) {
    SymbolTable table;
    DefineLine outer = classAt("A::B", 1);
    EXPECT_EQ(findEnclosingSymbol(internEncodedName("A::B::@x"), table), nullptr);
    // With this table as context, the dispatched DEFINE for A::B goes into it, so the lookups
    // below find A::B here but not in SymbolTable::instance().
    setSymbolTableContext(&table);
    P_enableScopeEnclosingSymbols();
    dispatchRecord("DEFINE", defineLine(outer));
    // "A::B::@x" steps over the @ component to A::B. "A::B::C" is a named scope with no symbol and
    // gives none, and null, empty and a trailing "::" give none too.
    EXPECT_EQ(describe(findEnclosingSymbol(internEncodedName("A::B::@x"), table)), "A::B:1");
    EXPECT_EQ(describe(findEnclosingSymbol(internEncodedName("A::B::C"), table)), "-");
    EXPECT_EQ(findEnclosingSymbol(internEncodedName("A::B::@x"), SymbolTable::instance()), nullptr);
    EXPECT_EQ(findEnclosingSymbol(nullptr, table), nullptr);
    EXPECT_EQ(findEnclosingSymbol("", table), nullptr);
    EXPECT_EQ(findEnclosingSymbol("A::", table), nullptr) << "an empty last component";
}

TEST(ScopeEnclSymbolDeathTest, NullScopeIsABrokenContract) {
    // A null scope fails the assertion rather than returning null as the empty string does.
    EXPECT_DEATH(P_getScopeEnclosingSymbol(nullptr), "0 != scope && \"Scope is unset\"");
}

}  // namespace
