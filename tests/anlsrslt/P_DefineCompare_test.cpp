/*
 * Checks the ordering of defines: by file, then line, then type, then kind, flag, name space,
 * category, linkage and attributes, with the name left out. Files and types order by when they
 * were first interned, not by their text. Equivalent defines collapse to one set entry. Erasing by
 * identity removes only the very object given, never an equivalent one.
 */
#include "anlsrslt/P_DefineCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/P_DefineCodeChange.h"
#include "support/DefineLineBuilder.h"

namespace {

// Parses the lines in order and returns their defines.
std::vector<U_RefPtr<P_Define>> definesOf(const std::vector<std::string>& lines) {
    std::vector<U_RefPtr<P_Define>> defines;
    for (const std::string& line : lines) {
        defines.push_back(defineFrom(line));
    }
    return defines;
}

TEST(P_DefineCompare, DefinesOfOneFileAndLineDifferingOnlyInNameAreEquivalent) {
    auto d = definesOf(
        {"<DEFINE> first /f/a.c 10 D DC VF C X i F", "<DEFINE> second /f/a.c 10 D DC VF C X i F"});
    P_DefineCompare less;
    EXPECT_FALSE(less(d[0], d[1]));
    EXPECT_FALSE(less(d[1], d[0]));
    // A set built from two equivalent defines keeps the first one inserted.
    P_DefineSet set{d[0], d[1]};
    ASSERT_EQ(1u, set.size());
    EXPECT_EQ(d[0].pointer(), set.begin()->pointer());
}

TEST(P_DefineCompare, OrdersByFileThenLineThenTypeThenCodes) {
    // The files are first named in the order b.c, a.c and the type "zt"
    // before "yt": the order of first interning decides, not the text.
    auto d = definesOf({
        "<DEFINE> n /cmp/b.c 50 D DC VF C X zt -",  // 0
        "<DEFINE> n /cmp/a.c 50 D DC VF C X zt -",  // 1: kind 0x01
        "<DEFINE> n /cmp/a.c 50 D DC VF C X yt -",  // 2: type yt
        "<DEFINE> n /cmp/a.c 9 D DC VF C X zt -",   // 3: line 9
        "<DEFINE> n /cmp/a.c 50 D DR VF C X zt -",  // 4: kind 0x04
        "<DEFINE> n /cmp/a.c 50 I DR VF C X zt -",  // 5: flag 0
        "<DEFINE> n /cmp/a.c 50 I DR VT C X zt -",  // 6: name space 3
        "<DEFINE> n /cmp/a.c 50 I DR VT B X zt -",  // 7: category 2
        "<DEFINE> n /cmp/a.c 50 I DR VT B I zt -",  // 8: linkage 0
        "<DEFINE> n /cmp/a.c 50 I DR VT B I zt U",  // 9: attributes 0x10000
    });
    const P_DefineSet set(d.begin(), d.end());
    std::vector<const P_Define*> order;
    for (const auto& def : set) {
        order.push_back(def.pointer());
    }
    const std::vector<const P_Define*> expected = {
        d[0].pointer(), d[3].pointer(), d[1].pointer(), d[8].pointer(), d[9].pointer(),
        d[7].pointer(), d[6].pointer(), d[5].pointer(), d[4].pointer(), d[2].pointer()};
    EXPECT_EQ(expected, order);
    P_DefineCompare less;
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        // The static less on references must agree with the set's order in both directions.
        EXPECT_TRUE(P_DefineCompare::less(*expected[i], *expected[i + 1])) << i;
        EXPECT_FALSE(P_DefineCompare::less(*expected[i + 1], *expected[i])) << i;
    }
    // A define is never less than itself, as a strict ordering requires.
    EXPECT_FALSE(less(d[0], d[0]));
}

TEST(P_DefineCompare, ErasesTheVeryObjectOnly) {
    auto d = definesOf({"<DEFINE> one /cmp/e.c 1 D DC VF C X i -",
                        "<DEFINE> two /cmp/e.c 1 D DC VF C X i -",
                        "<DEFINE> three /cmp/e.c 2 D DC VF C X i -"});
    P_DefineSet set{d[0], d[2]};
    // d1 matches d0 in every compared field, yet erasing it removes nothing because it is not an
    // element of the set.
    EXPECT_FALSE(P_eraseDefineByIdentity(set, *d[1]));  // equivalent, not the same
    EXPECT_EQ(2u, set.size());
    EXPECT_TRUE(P_eraseDefineByIdentity(set, *d[0]));
    EXPECT_EQ(1u, set.size());
    EXPECT_EQ(d[2].pointer(), set.begin()->pointer());
    // Erasing an object that is already gone reports false.
    EXPECT_FALSE(P_eraseDefineByIdentity(set, *d[0]));
}

}  // namespace
