/*
 * Tests SymbolTable::addDefine, which files each define into a symbol and corrects its kind on the
 * way. Its result code says whether the define made a new symbol, joined an existing one, added a
 * definition or was kept as a non-definition. The tests also cover findByName lookups over a file
 * scope that clearFileScope empties per record file, and an external scope whose symbols span
 * files. Further checks cover the process-wide instance, the "Missing 'DC'" report written under
 * the debug word show-symbol-errors, and death on null inputs. Defines are built directly from
 * DefineFields with makeDefine.
 */
#include "anlsrslt/SymbolTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "anlsrslt/P_Symbol.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanHandler.h"
#include "app/CmdArgsTestEnvironment.h"
#include "support/DefineLineBuilder.h"

namespace {

using namespace P_DefineKind;

// Shorthand for the external linkage code used in the DefineFields below.
constexpr std::uint8_t kExternal = P_DefineLinkage::kExternal;

// findByName takes names in their interned encoded form, so lookups pass plain text through the
// same internEncodedName that makeDefine uses.
const char* encoded(const char* name) {
    return internEncodedName(name);
}

TEST(SymbolTableTest, KindCorrectionsAndResultCodes) {
    // Each case adds its optional declaration, then the added define, to a fresh table. It then
    // checks the define's kind afterwards and the result code.
    struct Case {
        const char* what;
        DefineFields declared;  // declared first in the file when name is set
        DefineFields added;
        std::uint8_t kindAfter;
        int code;
    };
    // A null name means the case has no earlier declaration.
    const DefineFields none{.name = nullptr};
    const Case cases[] = {
        {"DI of a name the file declared: a definition",
         {.name = "v"},
         {.name = "v", .line = 2, .kind = kI},
         kI | kDefinition,
         SymbolTable::kDefinitionAdded},
        {"DI of an unknown name: a declaration",
         none,
         {.name = "v", .kind = kI},
         kI | kC,
         SymbolTable::kNewSymbol},
        {"enum define of any kind: kind 3",
         none,
         {.name = "E", .kind = kR, .space = P_DefineSpace::kTag, .type = "{e:E}"},
         kC | kDefinition,
         SymbolTable::kNewSymbol},
        {"struct define keeps its kind",
         none,
         {.name = "S", .kind = kS, .space = P_DefineSpace::kTag, .type = "{s:S}"},
         kS,
         SymbolTable::kNewSymbol},
        {"name space LB: kind 3",
         none,
         {.name = "L", .kind = kX, .space = P_DefineSpace::kLB},
         kC | kDefinition,
         SymbolTable::kNewSymbol},
        {"definition of a declared name",
         {.name = "f"},
         {.name = "f", .line = 9, .kind = kDefinition},
         kDefinition,
         SymbolTable::kDefinitionAdded},
        {"redeclaration of a declared name",
         {.name = "f"},
         {.name = "f", .line = 9, .kind = kR},
         kR,
         SymbolTable::kNotADefinition},
        {"DX of a declared name: not attached",
         {.name = "f"},
         {.name = "f", .line = 9, .kind = kX},
         kX,
         SymbolTable::kNotADefinition},
        {"undeclared definition: declared on the spot",
         none,
         {.name = "g", .kind = kDefinition},
         kC | kDefinition,
         SymbolTable::kNewSymbol},
        {"undeclared redeclaration loses DR",
         none,
         {.name = "g", .kind = kR},
         kC,
         SymbolTable::kNewSymbol},
        {"external declaration joins the external symbol",
         {.name = "h", .linkage = kExternal},
         {.name = "h", .line = 4, .kind = kP, .linkage = kExternal},
         kP,
         SymbolTable::kJoinedSymbol},
        {"internal declaration twice: a second symbol",
         {.name = "h"},
         {.name = "h", .line = 4},
         kC,
         SymbolTable::kNewSymbol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table per case, so no case sees another case's symbols.
        SymbolTable table;
        U_RefPtr<P_Symbol> declaredSymbol;
        if (c.declared.name != nullptr) {
            declaredSymbol = table.addDefine(makeDefine(c.declared)).symbol;
        }
        U_RefPtr<P_Define> def = makeDefine(c.added);
        SymbolTable::AddResult result = table.addDefine(def);
        EXPECT_EQ(def->kind(), c.kindAfter);
        EXPECT_EQ(result.code, c.code);
        ASSERT_TRUE(result.symbol.isSet());
        // These three codes put the define into the existing symbol; kNewSymbol makes another one.
        // For "internal declaration twice" the code is kNewSymbol, so the symbol differs and the
        // table holds 2 symbols. For "definition of a declared name" the symbol is the same and
        // the table holds 1.
        const bool joined = c.code == SymbolTable::kDefinitionAdded ||
                            c.code == SymbolTable::kJoinedSymbol ||
                            c.code == SymbolTable::kNotADefinition;
        EXPECT_EQ(result.symbol == declaredSymbol, joined);
        const std::size_t declaredCount = declaredSymbol.isSet() ? 1 : 0;
        EXPECT_EQ(table.symbols().size(), declaredCount + (joined ? 0 : 1));
    }
}

TEST(SymbolTableTest, DefinitionsAndRedeclarationsLandInTheSymbol) {
    SymbolTable table;
    U_RefPtr<P_Define> declaration =
        makeDefine({.name = "f(int)", .line = 3, .space = P_DefineSpace::kFunction});
    U_RefPtr<P_Define> redeclaration =
        makeDefine({.name = "f(int)", .line = 5, .kind = kR, .space = P_DefineSpace::kFunction});
    U_RefPtr<P_Define> definition = makeDefine(
        {.name = "f(long)", .line = 8, .kind = kDefinition, .space = P_DefineSpace::kFunction});
    U_RefPtr<P_Symbol> symbol = table.addDefine(declaration).symbol;
    // The redeclaration joins the declaration's symbol instead of making a second one.
    EXPECT_EQ(table.addDefine(redeclaration).symbol, symbol);
    // Names that differ only in the first parameter share a key.
    EXPECT_EQ(table.addDefine(definition).symbol, symbol);

    // The definition is kept as the symbol's definition. The redeclaration is kept under the
    // declaration it redeclares, so there is one.
    EXPECT_EQ(symbol->definition(), definition);
    ASSERT_TRUE(symbol->hasRedeclarations(declaration));
    EXPECT_EQ(symbol->redeclarations(declaration).size(), 1u);
    // f(char) differs from f(int) only in the first parameter and finds the symbol, while
    // f(int,int) finds nothing.
    EXPECT_EQ(SymbolTable::findByName(encoded("f(char)"), table), symbol.pointer());
    EXPECT_EQ(SymbolTable::findByName(encoded("f(int,int)"), table), nullptr);
}

TEST(SymbolTableTest, WithinAFileTheFirstOfTwoInternalDeclarationsIsFound) {
    SymbolTable table;
    // Both defines are internal and in the same file. The second makes its own symbol, yet lookup
    // keeps returning the first.
    U_RefPtr<P_Symbol> first = table.addDefine(makeDefine({.name = "s"})).symbol;
    U_RefPtr<P_Symbol> second = table.addDefine(makeDefine({.name = "s", .line = 2})).symbol;
    EXPECT_NE(first, second);
    EXPECT_EQ(SymbolTable::findByName(encoded("s"), table), first.pointer());
    ASSERT_EQ(table.symbols().size(), 2u);
    EXPECT_EQ(table.symbols()[0], first) << "creation order";
    EXPECT_EQ(table.symbols()[1], second);
}

// C's "struct point {...} point;": the record lines give the tag and the
// variable one name, and the table keeps one name scope, so the variable's
// definition and every lookup of the name land in the tag's symbol. Kept so:
// telling them apart would need lookups that know the name space.
TEST(SymbolTableTest, CStructTagAndVariableOfOneNameShareTheTagSymbol) {
    SymbolTable table;
    const DefineFields tag{.name = "point",
                           .line = 4,
                           .space = P_DefineSpace::kTag,
                           .type = "{s:point}",
                           .linkage = P_DefineLinkage::kN};
    DefineFields tagDefinition = tag;
    tagDefinition.kind = kDefinition;
    const DefineFields variable{
        .name = "point", .line = 8, .type = "{s:point}", .linkage = kExternal};
    DefineFields variableDefinition = variable;
    variableDefinition.kind = kDefinition;

    // Order matters: the tag is declared and defined first, so the name already resolves to the
    // tag's symbol when the variable's definition arrives.
    SymbolTable::AddResult tagDeclared = table.addDefine(makeDefine(tag));
    SymbolTable::AddResult tagDefined = table.addDefine(makeDefine(tagDefinition));
    SymbolTable::AddResult variableDeclared = table.addDefine(makeDefine(variable));
    U_RefPtr<P_Define> variableDefine = makeDefine(variableDefinition);
    SymbolTable::AddResult variableDefined = table.addDefine(variableDefine);

    EXPECT_EQ(tagDeclared.code, SymbolTable::kNewSymbol);
    EXPECT_EQ(tagDefined.symbol, tagDeclared.symbol);
    // The variable's declaration has external linkage and no external symbol
    // of its name yet: a symbol of its own, which the file scope does not take.
    EXPECT_EQ(variableDeclared.code, SymbolTable::kNewSymbol);
    EXPECT_NE(variableDeclared.symbol, tagDeclared.symbol);
    // Its definition and the lookups find the tag's symbol.
    EXPECT_EQ(variableDefined.code, SymbolTable::kDefinitionAdded);
    EXPECT_EQ(variableDefined.symbol, tagDeclared.symbol);
    // definition() now returns the variable's define, not the tag definition added earlier.
    EXPECT_EQ(tagDeclared.symbol->definition(), variableDefine);
    EXPECT_EQ(SymbolTable::findByName(encoded("point"), table), tagDeclared.symbol.pointer());
}

// Each define in name space M gets its own symbol, with code kDefinitionAdded and one define. Two
// equal defines give two symbols, and the name is never entered for lookup.
TEST(SymbolTableTest, NameSpaceMDefinesGetSymbolsNoLookupFinds) {
    SymbolTable table;
    const DefineFields macro{.name = "M", .kind = kDefinition, .space = P_DefineSpace::kM};
    SymbolTable::AddResult one = table.addDefine(makeDefine(macro));
    SymbolTable::AddResult two = table.addDefine(makeDefine(macro));
    EXPECT_EQ(one.code, SymbolTable::kDefinitionAdded);
    EXPECT_EQ(two.code, SymbolTable::kDefinitionAdded);
    EXPECT_NE(one.symbol, two.symbol);
    EXPECT_EQ(one.symbol->defines().size(), 1u);
    EXPECT_EQ(table.symbols().size(), 2u);
    EXPECT_EQ(SymbolTable::findByName(encoded("M"), table), nullptr);
}

// This test uses the process-wide table, which the one-argument findByName searches. It expects
// the table to start empty: helper is symbols()[1] and the end count is 3.
TEST(SymbolTableTest, ExternalNamesSpanFilesAndFileScopeNamesDoNot) {
    // The process-wide table, as the record readers see it.
    SymbolTable& table = SymbolTable::instance();
    const DefineFields external{
        .name = "api(int)", .space = P_DefineSpace::kFunction, .linkage = kExternal};
    const DefineFields local{.name = "helper"};

    SymbolTable::AddResult first = table.addDefine(makeDefine(external));
    table.addDefine(makeDefine(local));
    EXPECT_EQ(first.code, SymbolTable::kNewSymbol);
    EXPECT_EQ(SymbolTable::findByName(encoded("helper")), table.symbols()[1].pointer());

    // clearFileScope hides every name, external ones included. An external name is found again
    // only once the new file adds a define of it, and that define then joins with kJoinedSymbol.
    table.clearFileScope();  // the second record file
    EXPECT_EQ(SymbolTable::findByName(encoded("api(int)")), nullptr);
    EXPECT_EQ(SymbolTable::findByName(encoded("helper")), nullptr);
    DefineFields again = external;
    again.file = "/src/b.c";
    SymbolTable::AddResult second = table.addDefine(makeDefine(again));
    EXPECT_EQ(second.code, SymbolTable::kJoinedSymbol);
    EXPECT_EQ(second.symbol, first.symbol);
    EXPECT_EQ(SymbolTable::findByName(encoded("api(int)")), first.symbol.pointer());
    // A file-scope name of the second file makes a new symbol, giving three in all: api, and
    // helper once per file.
    SymbolTable::AddResult otherLocal = table.addDefine(makeDefine(local));
    EXPECT_EQ(otherLocal.code, SymbolTable::kNewSymbol) << "file-scope names start anew";

    table.clearFileScope();  // a third record file: found once declared there
    EXPECT_EQ(SymbolTable::findByName(encoded("api(int)")), nullptr);
    DefineFields definition = external;
    definition.kind = kDefinition;
    definition.file = "/src/c.c";
    // The definition is declared on the spot (kind kC added) and then joins the external symbol,
    // so the symbol gains its third define, one from each file.
    SymbolTable::AddResult third = table.addDefine(makeDefine(definition));
    EXPECT_EQ(third.code, SymbolTable::kJoinedSymbol) << "declared on the spot, then joined";
    EXPECT_EQ(SymbolTable::findByName(encoded("api(int)")), first.symbol.pointer());
    EXPECT_EQ(first.symbol->defines().size(), 3u);
    EXPECT_EQ(table.symbols().size(), 3u);
}

// Discards non-option words; isEmpty always answers true.
class IgnoringHandler : public C_OrphanHandler {
public:
    void handle(C_CmdArgs&, const std::string&) override {}
    bool isEmpty() const override { return true; }
};

class SymbolErrorReportTest : public CmdArgsTestEnvironment {
protected:
    // Parses the given text, one word per line, as arguments of a "ZEC" command line. It then
    // installs them as the current arguments, which the table's error report reads.
    void installArgs(const std::string& lines) {
        U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
        IgnoringHandler handler;
        std::istringstream stream(lines);
        args->parse(stream, &handler);
        setCurrentArgs(*args);
    }

    // Adds an undeclared definition and a declared one; returns what
    // standard output received.
    std::string addDefines() {
        SymbolTable table;
        testing::internal::CaptureStdout();
        table.addDefine(makeDefine({.name = "A<int>::f(int)",
                                    .kind = kDefinition,
                                    .space = P_DefineSpace::kFunction,
                                    .linkage = kExternal}));
        table.addDefine(makeDefine({.name = "g"}));
        table.addDefine(makeDefine({.name = "g", .line = 7, .kind = kDefinition}));
        table.addDefine(makeDefine({.name = "h", .kind = kR}));
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(SymbolErrorReportTest, UndeclaredDefinesAreReportedOnStandardOutput) {
    installArgs("-debug\nshow-symbol-errors\n");
    // The report prints the name as stored, so the expected text for the template name is built
    // with encoded().
    std::string expected = "Missing 'DC' for ";
    expected += encoded("A<int>::f(int)");
    expected += "\nMissing 'DC' for h\n";
    EXPECT_EQ(addDefines(), expected);
}

TEST_F(SymbolErrorReportTest, WithoutTheDebugWordNothingIsReported) {
    // Another debug word is given, but only show-symbol-errors turns the report on.
    installArgs("-debug\nlog\n");
    EXPECT_EQ(addDefines(), "");
}

TEST(SymbolTableDeathTest, NullNamesAndDefinesAreBrokenContracts) {
    // A null name to findByName or to symbolNameKey fails an assertion. A null define makes
    // addDefine die with a message naming SymbolTable.
    EXPECT_DEATH(SymbolTable::findByName(nullptr), "id != 0 && \"Dont dereference 0.\"");
    EXPECT_DEATH(symbolNameKey(nullptr), "func != 0 && \"Dont dereference 0.\"");
    SymbolTable table;
    EXPECT_DEATH(table.addDefine(U_RefPtr<P_Define>()), "SymbolTable");
}

}  // namespace
