/*
 * Checks the two lookups over a symbol's defines. findDefinitionDefine gives the definition define
 * or null. findKindCDefine gives the kind-C define, or failing that an S or P define that comes
 * last. Both are also checked for giving back the iterator ids their walks use.
 */
#include "driver/SymbolDefineChoice.h"

#include <gtest/gtest.h>

#include "anlsrslt/DefineIterators.h"
#include "support/DefineLineBuilder.h"

namespace {

// The defines differ only in kind and line, and the line sets their order within the symbol.
U_RefPtr<P_Define> defineOfKind(std::uint8_t kind, std::uint32_t line) {
    return makeDefine({"f", "/src/a.c", line, kind, P_DefineSpace::kV});
}

TEST(SymbolDefineChoice, NullSymbolHasNeither) {
    EXPECT_EQ(findDefinitionDefine(nullptr), nullptr);
    EXPECT_EQ(findKindCDefine(nullptr), nullptr);
}

TEST(SymbolDefineChoice, DefinitionIsTheRepresentativeWhenThereIsOne) {
    U_RefPtr<P_Define> declaration = defineOfKind(P_DefineKind::kC, 1);
    U_RefPtr<P_Define> definition = defineOfKind(P_DefineKind::kDefinition, 5);
    U_RefPtr<P_Symbol> symbol = makeSymbol({declaration, definition});
    // With a declaration and a definition, each lookup picks its own define, not the other.
    EXPECT_EQ(findDefinitionDefine(symbol.pointer()), definition.pointer());
    EXPECT_EQ(findKindCDefine(symbol.pointer()), declaration.pointer());

    // A symbol with only a kind-C declaration has no definition define.
    U_RefPtr<P_Symbol> declared = makeSymbol({defineOfKind(P_DefineKind::kC, 1)});
    EXPECT_EQ(findDefinitionDefine(declared.pointer()), nullptr);
}

TEST(SymbolDefineChoice, KindCDefineFallsBackToATrailingSOrPDefine) {
    struct Case {
        const char* what;
        std::uint8_t first;
        std::uint8_t second;
        int expected;  // 0 none, 1 the first define, 2 the second
    };
    const Case cases[] = {
        {"S then I", P_DefineKind::kS, P_DefineKind::kI, 0},
        {"I then S", P_DefineKind::kI, P_DefineKind::kS, 2},
        {"I then P", P_DefineKind::kI, P_DefineKind::kP, 2},
        {"C then I", P_DefineKind::kC, P_DefineKind::kI, 1},
        {"S then C", P_DefineKind::kS, P_DefineKind::kC, 2},
        {"S then P", P_DefineKind::kS, P_DefineKind::kP, 2},
        {"X then R", P_DefineKind::kX, P_DefineKind::kR, 0},
    };
    for (const Case& c : cases) {
        // The symbol's define order is by line.
        U_RefPtr<P_Define> first = defineOfKind(c.first, 1);
        U_RefPtr<P_Define> second = defineOfKind(c.second, 2);
        U_RefPtr<P_Symbol> symbol = makeSymbol({first, second});
        P_Define* expected =
            c.expected == 0 ? nullptr : (c.expected == 1 ? first : second).pointer();
        EXPECT_EQ(findKindCDefine(symbol.pointer()), expected) << c.what;
    }
}

TEST(SymbolDefineChoice, WalksGiveTheirIteratorIdsBack) {
    // One walk stops at the kind-C define, one runs to its end, one is empty:
    // none keeps its id.
    U_RefPtr<P_Define> kindC = defineOfKind(P_DefineKind::kC, 2);
    U_RefPtr<P_Symbol> symbol =
        makeSymbol({defineOfKind(P_DefineKind::kS, 1), kindC, defineOfKind(P_DefineKind::kI, 3)});
    EXPECT_EQ(findKindCDefine(symbol.pointer()), kindC.pointer());
    EXPECT_EQ(findDefinitionDefine(symbol.pointer()), nullptr);
    // A fresh walk is given id 0, so neither lookup kept its id. It is released so no id stays
    // held.
    const std::int32_t id = getFirstSymbolDefine(symbol.pointer());
    EXPECT_EQ(id, 0);
    releaseDefineIterator(id);
}

}  // namespace
