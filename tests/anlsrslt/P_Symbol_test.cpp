/*
 * Exercises how a P_Symbol gathers the defines of one name. Until a definition arrives,
 * P_getSymbolDefine hands out the last define added. A definition on the same file and line as a
 * stored declaration is merged into that declaration. Redeclarations hang off the define added
 * most recently, and P_Symbol::changeDefineCodes re-sorts every live set that holds the changed
 * define. Defines come from makeDefine, whose defaults each test overrides field by field; because
 * the sets are ordered by define fields, membership is checked both by order and by identity, and
 * the last tests watch reference counts to see which repeated defines the symbol keeps alive.
 */
#include "anlsrslt/P_Symbol.h"

#include <gtest/gtest.h>

#include <vector>

#include "anlsrslt/P_DefineCodeChange.h"
#include "support/DefineLineBuilder.h"
#include "util/U_Exception.h"

namespace {

using namespace P_DefineKind;

// Collects the raw pointers in the set's own iteration order, so a test can check both membership
// and order against a plain vector.
std::vector<P_Define*> membersOf(const P_DefineSet& set) {
    std::vector<P_Define*> members;
    for (const U_RefPtr<P_Define>& def : set) {
        members.push_back(def.pointer());
    }
    return members;
}

// Whether set holds this very object, found through the set's own order (so
// a member whose fields changed behind the set's back is not found).
bool holds(const P_DefineSet& set, const U_RefPtr<P_Define>& def) {
    auto found = set.find(def);
    return found != set.end() && found->pointer() == def.pointer();
}

TEST(P_SymbolTest, RepresentativeIsTheLastDefineUntilADefinitionComes) {
    U_RefPtr<P_Define> first = makeDefine({.line = 1});
    U_RefPtr<P_Define> second = makeDefine({.line = 2});
    // The define a symbol is built from serves as its representative, and because it is no
    // definition, definition() stays unset.
    U_RefPtr<P_Symbol> symbol(new P_Symbol(first));
    EXPECT_EQ(P_getSymbolDefine(symbol.pointer()), first.pointer());
    EXPECT_FALSE(symbol->definition().isSet());

    // A second plain declaration takes over as representative and last define; both stay in the
    // set, ordered by line.
    symbol->addDefine(second);
    EXPECT_EQ(P_getSymbolDefine(symbol.pointer()), second.pointer());
    EXPECT_EQ(symbol->lastDefine(), second);
    EXPECT_EQ(membersOf(*P_getSymbolDefines(symbol.pointer())),
              (std::vector<P_Define*>{first.pointer(), second.pointer()}));
}

TEST(P_SymbolTest, ASymbolBuiltFromADefinitionHasItAsDefinition) {
    U_RefPtr<P_Define> definition = makeDefine({.kind = kDefinition});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(definition));
    EXPECT_EQ(symbol->definition(), definition);
    EXPECT_EQ(P_getSymbolDefine(symbol.pointer()), definition.pointer());
}

TEST(P_SymbolTest, ADeclarationAbsorbsItsDefinitionOnTheSameLine) {
    U_RefPtr<P_Define> declaration = makeDefine({.line = 10, .attributes = 0x1});
    U_RefPtr<P_Define> definition =
        makeDefine({.line = 10, .kind = kDefinition, .attributes = 0x10000 | 0x8});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(declaration));
    // On the same file and line the definition is not stored: the declaration takes kDefinition
    // into its kind and ORs in the definition's attributes (0x1 with 0x10008 gives 0x10009), then
    // serves as definition and last define.
    symbol->addDefine(definition);

    EXPECT_EQ(membersOf(symbol->defines()), std::vector<P_Define*>{declaration.pointer()});
    EXPECT_EQ(declaration->kind(), kC | kDefinition);
    EXPECT_EQ(declaration->attributes(), 0x10000u | 0x8u | 0x1u);
    EXPECT_EQ(symbol->definition(), declaration);
    EXPECT_EQ(symbol->lastDefine(), declaration);
    // find searches by the declaration's new fields, so a hit means the set was re-ordered after
    // the merge.
    EXPECT_TRUE(holds(symbol->defines(), declaration)) << "the set was re-sorted";
    // The absorbed definition itself is untouched.
    EXPECT_EQ(definition->kind(), kDefinition);
}

TEST(P_SymbolTest, ADefinitionOnAnotherLineOrFileIsADefineOfItsOwn) {
    struct Case {
        const char* file;
        std::uint32_t line;
    };
    // A different line in the same file, or the same line in another file, keeps the two apart,
    // and the declaration keeps its default kind kC.
    for (const Case& c : {Case{"/src/a.c", 11}, Case{"/src/b.c", 10}}) {
        U_RefPtr<P_Define> declaration = makeDefine({.line = 10});
        U_RefPtr<P_Define> definition =
            makeDefine({.file = c.file, .line = c.line, .kind = kDefinition});
        U_RefPtr<P_Symbol> symbol(new P_Symbol(declaration));
        symbol->addDefine(definition);
        EXPECT_EQ(symbol->defines().size(), 2u) << c.file << ":" << c.line;
        EXPECT_EQ(symbol->definition(), definition);
        EXPECT_EQ(declaration->kind(), kC);
    }
}

TEST(P_SymbolTest, ALaterDeclarationDoesNotReplaceTheDefinition) {
    U_RefPtr<P_Define> definition = makeDefine({.line = 5, .kind = kDefinition});
    U_RefPtr<P_Define> later = makeDefine({.line = 20});
    U_RefPtr<P_Define> secondDefinition = makeDefine({.line = 30, .kind = kDefinition});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(definition));
    // A later plain declaration becomes last define, yet the representative stays the definition.
    symbol->addDefine(later);
    EXPECT_EQ(symbol->lastDefine(), later);
    EXPECT_EQ(P_getSymbolDefine(symbol.pointer()), definition.pointer());

    // A second definition replaces the first as representative, but the first stays in the set,
    // giving three defines.
    symbol->addDefine(secondDefinition);
    EXPECT_EQ(P_getSymbolDefine(symbol.pointer()), secondDefinition.pointer());
    EXPECT_EQ(symbol->defines().size(), 3u) << "the earlier definition stays";
}

TEST(P_SymbolTest, RedeclarationsAttachToTheDefineAddedLastAndDropEquivalents) {
    U_RefPtr<P_Define> first = makeDefine({.line = 1});
    // kR marks these as redeclarations rather than defines.
    U_RefPtr<P_Define> redeclaration = makeDefine({.name = "a", .line = 3, .kind = kR});
    // Equivalent under P_DefineCompare: only the name differs.
    U_RefPtr<P_Define> equivalent = makeDefine({.name = "b", .line = 3, .kind = kR});
    U_RefPtr<P_Define> second = makeDefine({.line = 7});
    U_RefPtr<P_Define> late = makeDefine({.line = 9, .kind = kR});

    U_RefPtr<P_Symbol> symbol(new P_Symbol(first));
    // Redeclarations go under the define added last: redeclaration and the dropped equivalent
    // under first, late under second.
    symbol->addRedeclaration(redeclaration);
    symbol->addRedeclaration(equivalent);
    symbol->addDefine(second);
    symbol->addRedeclaration(late);

    P_Symbol* han = symbol.pointer();
    ASSERT_TRUE(P_hasRedeclarations(han, first));
    EXPECT_EQ(membersOf(P_getRedeclarations(han, first)),
              std::vector<P_Define*>{redeclaration.pointer()});
    ASSERT_TRUE(P_hasRedeclarations(han, second));
    EXPECT_EQ(membersOf(P_getRedeclarations(han, second)), std::vector<P_Define*>{late.pointer()});
    // late is itself only a redeclaration, so nothing hangs off it.
    EXPECT_FALSE(P_hasRedeclarations(han, late));
    EXPECT_EQ(symbol->defines().size(), 2u) << "redeclarations are no defines of the symbol";
}

TEST(P_SymbolTest, AnAbsorbingDefineThatMeetsAnEquivalentLeavesTheSet) {
    // After absorbing, the declaration at line 10 equals the definition
    // already stored for line 10 (kind 3, no attributes): the set keeps the
    // define it held.
    U_RefPtr<P_Define> stored = makeDefine({.line = 10, .kind = kC | kDefinition});
    U_RefPtr<P_Define> declaration = makeDefine({.line = 10});
    U_RefPtr<P_Define> definition = makeDefine({.line = 10, .kind = kDefinition});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(stored));
    symbol->addDefine(declaration);
    ASSERT_EQ(symbol->defines().size(), 2u);

    // Merging this definition makes the declaration equal to stored, so the set keeps stored and
    // lets the declaration go, while definition() still names the declaration that did the merge.
    symbol->addDefine(definition);
    EXPECT_EQ(membersOf(symbol->defines()), std::vector<P_Define*>{stored.pointer()});
    EXPECT_EQ(symbol->definition(), declaration);
    EXPECT_EQ(declaration->kind(), kC | kDefinition);
}

TEST(P_SymbolTest, ChangingCodesReSortsEverySetThatHoldsTheDefine) {
    // Registering this set with P_trackDefineSet makes changeDefineCodes re-sort it too; it is
    // static and is emptied at the end rather than unregistered.
    static P_DefineSet tracked;
    P_trackDefineSet(tracked);
    U_RefPtr<P_Define> shared = makeDefine({.line = 4, .kind = kC});
    U_RefPtr<P_Define> other = makeDefine({.line = 4, .kind = kS});
    tracked.insert(shared);
    tracked.insert(other);
    // shared now sits in one's defines, two's defines, three's redeclarations under other, and
    // tracked.
    U_RefPtr<P_Symbol> one(new P_Symbol(shared));
    U_RefPtr<P_Symbol> two(new P_Symbol(other));
    two->addDefine(shared);
    U_RefPtr<P_Symbol> three(new P_Symbol(other));
    three->addRedeclaration(shared);

    // Kind 0x10 orders shared after other (kind 8) now.
    P_Symbol::changeDefineCodes(*shared, kI, 0x20);
    EXPECT_EQ(shared->kind(), kI);
    EXPECT_EQ(shared->attributes(), 0x20u);
    EXPECT_TRUE(holds(one->defines(), shared));
    EXPECT_TRUE(holds(two->defines(), shared));
    EXPECT_EQ(membersOf(two->defines()),
              (std::vector<P_Define*>{other.pointer(), shared.pointer()}));
    EXPECT_TRUE(holds(three->redeclarations(other), shared));
    EXPECT_TRUE(holds(tracked, shared));

    // A symbol that is gone no longer takes part.
    one = U_RefPtr<P_Symbol>();
    // Back to kC, shared sorts ahead of other again in two's set.
    P_Symbol::changeDefineCodes(*shared, kC, 0);
    EXPECT_TRUE(holds(two->defines(), shared));
    EXPECT_EQ(membersOf(two->defines()),
              (std::vector<P_Define*>{shared.pointer(), other.pointer()}));
    tracked.clear();
}

TEST(P_SymbolTest, ACopyOfAHeldDefineBelongsToNoSymbol) {
    U_RefPtr<P_Define> held = makeDefine({.line = 4, .kind = kC});
    U_RefPtr<P_Define> neighbour = makeDefine({.line = 4, .kind = kS});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(held));
    symbol->addDefine(neighbour);
    // The copy has the same fields as held but is another object, which no set holds.
    U_RefPtr<P_Define> copy(new P_Define(*held));

    // Changing the copy leaves the symbol's set alone; changing the define it
    // holds re-sorts it.
    P_Symbol::changeDefineCodes(*copy, kP, 0);
    EXPECT_EQ(membersOf(symbol->defines()),
              (std::vector<P_Define*>{held.pointer(), neighbour.pointer()}));
    // kI orders held after neighbour, so only this change moves it within the symbol's set.
    P_Symbol::changeDefineCodes(*held, kI, 0);
    EXPECT_EQ(membersOf(symbol->defines()),
              (std::vector<P_Define*>{neighbour.pointer(), held.pointer()}));
    EXPECT_TRUE(holds(symbol->defines(), held));
}

TEST(P_SymbolTest, ConstructingFromAnUnsetDefineThrowsAfterTheReport) {
    // The report goes to stderr before U_AssertException is thrown, so stderr is captured around
    // the constructor and searched for the unit and the assertion text.
    testing::internal::CaptureStderr();
    EXPECT_THROW(P_Symbol(U_RefPtr<P_Define>()), U_AssertException);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("P_Symbol:"), std::string::npos) << report;
    EXPECT_NE(report.find("Assertion 'def.isSet () && \"Trying to create symbol from unset "
                          "pointer.\"' failed."),
              std::string::npos)
        << report;
}

// Unlike the constructor, these contract checks end the process, so each runs in its own
// EXPECT_DEATH child.
TEST(P_SymbolDeathTest, BrokenContractsEndTheProcessWithTheirReports) {
    U_RefPtr<P_Define> def = makeDefine({});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(def));
    EXPECT_DEATH(P_getSymbolDefine(nullptr), "0 != han && \"Dont dereference 0.\"");
    EXPECT_DEATH(P_getSymbolDefines(nullptr), "0 != han && \"Dont dereference 0.\"");
    EXPECT_DEATH(P_hasRedeclarations(symbol.pointer(), U_RefPtr<P_Define>()),
                 "0 != han && def.isSet \\(\\) && \"Dont dereference 0.\"");
    EXPECT_DEATH(symbol->addDefine(U_RefPtr<P_Define>()), "Trying to add unset pointer to symbol.");
    EXPECT_DEATH(symbol->addRedeclaration(U_RefPtr<P_Define>()),
                 "Trying to add unset pointer to symbol.");
    // def has no redeclarations, so P_getRedeclarations dies; callers check P_hasRedeclarations
    // first.
    EXPECT_DEATH(P_getRedeclarations(symbol.pointer(), def),
                 "We have no redeclarations for this symbol/define");
}

// A repeated declaration (the same header line read again) is equivalent to
// the one the set holds, so the set never stores it; once a newer define
// takes its place as last define, the symbol lets go of it. A define whose
// handle the symbol gave out must survive that; one never shown to anybody
// is released, so that repeated declarations do not pile up.
TEST(P_SymbolTest, ARepeatedDeclarationWhoseHandleWasGivenOutOutlivesItsReplacement) {
    U_RefPtr<P_Define> first = makeDefine({.line = 3});
    U_RefPtr<P_Define> shown = makeDefine({.line = 3});
    U_RefPtr<P_Define> unseen = makeDefine({.line = 3});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(first));

    // shown is equivalent to first, so the set does not store it, yet it becomes last define, and
    // its handle is given out here.
    symbol->addDefine(shown);
    ASSERT_EQ(P_getSymbolDefine(symbol.pointer()), shown.pointer());
    // unseen, equivalent too, replaces shown as last define without its handle ever being given
    // out.
    symbol->addDefine(unseen);
    // The test's own reference plus the one the symbol keeps for the handle.
    EXPECT_EQ(shown->referenceCount(), 2u);

    // The line-4 define replaces unseen, which the symbol drops, leaving only the test's
    // reference; the set holds first and the line-4 define.
    symbol->addDefine(makeDefine({.line = 4}));
    EXPECT_EQ(unseen->referenceCount(), 1u);
    EXPECT_EQ(membersOf(symbol->defines()).size(), 2u);
}

TEST(P_SymbolTest, ADefinitionWhoseHandleWasGivenOutOutlivesTheNextDefinition) {
    // earlier is the stored definition; the line-5 declaration then comes in between.
    U_RefPtr<P_Define> earlier = makeDefine({.line = 10, .kind = kDefinition});
    U_RefPtr<P_Define> repeated = makeDefine({.line = 10, .kind = kDefinition});
    U_RefPtr<P_Symbol> symbol(new P_Symbol(earlier));
    symbol->addDefine(makeDefine({.line = 5}));
    // repeated is equivalent to earlier, but as the newest definition it becomes the
    // representative, and its handle is given out.
    symbol->addDefine(repeated);
    ASSERT_EQ(P_getSymbolDefine(symbol.pointer()), repeated.pointer());

    // The line-20 definition takes over as representative, yet the symbol keeps its reference to
    // repeated.
    symbol->addDefine(makeDefine({.line = 20, .kind = kDefinition}));
    EXPECT_EQ(repeated->referenceCount(), 2u);
    EXPECT_NE(P_getSymbolDefine(symbol.pointer()), repeated.pointer());
}

}  // namespace
