/*
 * Tests the define iterators, which walk by integer id over a symbol's defines, the redeclarations
 * of one of its defines, and the family opened by getFirstDefine(). The fixture reads a model
 * first. All three first functions draw ids from one shared space, and the walks they open are
 * stepped with the same at-end, current and next functions. An id becomes available again once its
 * walk has finished.
 */
#include "anlsrslt/DefineIterators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PostAnalysisModel.h"
#include "anlsrslt/SymbolTable.h"

namespace {

class DefineIteratorsTest : public PostAnalysisModelTest {
protected:
    DefineIteratorsTest() { readModel(); }

    std::vector<std::string> walk(std::int32_t id) const {
        std::vector<std::string> seen;
        // Walks until the end, recording each define with describe() as name@number.
        for (; !isDefineAtEnd(id); getNextDefine(id)) {
            seen.push_back(describe(getCurrentDefine(id)));
        }
        return seen;
    }

    // A linear search by normalised name; returns nullptr when no symbol matches.
    static P_Symbol* symbolNamed(const char* name) {
        for (const U_RefPtr<P_Symbol>& symbol : SymbolTable::instance().symbols()) {
            if (std::string(P_getNormalisedName(P_getSymbolDefine(symbol.pointer())->name())) ==
                name) {
                return symbol.pointer();
            }
        }
        return nullptr;
    }
};

TEST_F(DefineIteratorsTest, RedeclarationsAreWalkedWithTheDefineFamily) {
    P_Symbol* helper = symbolNamed("helper");
    ASSERT_NE(helper, nullptr);
    std::int32_t defines = getFirstSymbolDefine(helper);
    // The symbol's first define is its declaration, which has a redeclaration of its own.
    P_Define* declaration = getCurrentDefine(defines);
    ASSERT_TRUE(P_hasRedeclarations(helper, declaration));
    EXPECT_EQ(walk(defines), std::vector<std::string>{"helper@2"});
    // The three "first" functions share one id space: the finished walk's id
    // comes back for the redeclarations.
    std::int32_t redeclarations = getFirstRedeclaration(helper, declaration);
    EXPECT_EQ(redeclarations, defines);
    EXPECT_EQ(walk(redeclarations), std::vector<std::string>{"helper@9"});
    // Finishing the redeclaration walk freed the same id again, so getFirstDefine() receives it.
    EXPECT_EQ(getFirstDefine(), redeclarations);
}

TEST_F(DefineIteratorsTest, WalksMadeByAnyFirstMoveWithTheSameFunctions) {
    std::int32_t templates = getFirstDefine();
    std::int32_t counter = getFirstSymbolDefine(symbolNamed("counter"));
    // Both walks are still open, so they hold the distinct ids 0 and 1, and walking one does not
    // disturb the other.
    EXPECT_EQ(templates, 0);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(walk(counter), (std::vector<std::string>{"counter@1", "counter@5"}));
    EXPECT_EQ(walk(templates), (std::vector<std::string>{"A<T>@3", "A<char>@4"}));
}

TEST_F(DefineIteratorsTest, TheAccessorsOfTheFirstFunctionsCheckTheirHandles) {
    EXPECT_DEATH(getFirstSymbolDefine(nullptr),
                 "Assertion at P_Symbol:[0-9]+: Assertion '0 != han && \"Dont dereference 0.\"' "
                 "failed.");
    EXPECT_DEATH(getFirstRedeclaration(nullptr, nullptr),
                 "Assertion at P_Symbol:[0-9]+: Assertion '0 != han && def.isSet \\(\\) && "
                 "\"Dont dereference 0.\"' failed.");
    P_Symbol* counter = symbolNamed("counter");
    // counter has no redeclarations, so asking for them fails its own assertion rather than
    // returning an empty walk.
    EXPECT_DEATH(getFirstRedeclaration(counter, P_getSymbolDefine(counter)),
                 "We have no redeclarations for this symbol/define");
}

}  // namespace
