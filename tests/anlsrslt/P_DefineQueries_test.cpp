/*
 * Checks the one-field predicates on defines. Each record line must light a known set of
 * predicates out of a table of all of them, so a predicate that reads the wrong field or letter
 * shows up as an extra or a missing name. Further tests cover the tag predicates on malformed type
 * texts, the plain accessors, same-location matching and the assertion on a null define.
 */
#include "anlsrslt/P_DefineQueries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/DefineLineBuilder.h"
#include "util/U_InternName.h"

namespace {

// Pairs a predicate with its own name, so results can be compared as sets of names.
struct Predicate {
    const char* name;
    bool (*test)(P_Define*);
};

// Stringizes the function's name and places it beside the function pointer.
#define PREDICATE(f) \
    Predicate {      \
#f, f        \
    }

// Every predicate under test; one left out of this table is never checked by the cases below.
const Predicate kPredicates[] = {
    PREDICATE(P_isDefineKindC),
    PREDICATE(P_isDefinition),
    PREDICATE(P_isDefineKindR),
    PREDICATE(P_isDefineKindS),
    PREDICATE(P_isDefineKindI),
    PREDICATE(P_isDefineKindX),
    PREDICATE(P_isDefineKindP),
    PREDICATE(P_isDefineKindSOrP),
    PREDICATE(P_isDefineFlagI),
    PREDICATE(P_isDefineSpaceLB),
    PREDICATE(P_isTag),
    PREDICATE(P_isDefineSpaceT),
    PREDICATE(P_isFunction),
    PREDICATE(P_isDefineSpaceE),
    PREDICATE(P_isDefineSpaceM),
    PREDICATE(P_isDefineSpaceVOrB),
    PREDICATE(P_isDefineSpaceBOrCategoryC),
    PREDICATE(P_isClassOrStruct),
    PREDICATE(P_isStruct),
    PREDICATE(P_isUnion),
    PREDICATE(P_isEnum),
    PREDICATE(P_isDefineCategoryOther),
    PREDICATE(P_isDefineCategoryB),
    PREDICATE(P_isDefineCategoryP),
    PREDICATE(P_isDefineCategoryC),
    PREDICATE(P_isDefineCategoryT),
    PREDICATE(P_isDefineCategoryS),
    PREDICATE(P_hasExternalLinkage),
    PREDICATE(P_hasInternalLinkage),
    PREDICATE(P_hasDefineAttributeF),
    PREDICATE(P_hasDefineAttributeO),
    PREDICATE(P_hasDefineAttributeI),
    PREDICATE(P_hasDefineAttributeV),
    PREDICATE(P_hasDefineAttributeP),
    PREDICATE(P_hasDefineAttributeS),
    PREDICATE(P_hasDefineAttributeD),
    PREDICATE(P_hasDefineAttributeA),
    PREDICATE(P_hasDefineAttribute1),
    PREDICATE(P_hasDefineAttribute2),
    PREDICATE(P_hasDefineAttribute3),
    PREDICATE(P_hasDefineAttribute5),
    PREDICATE(P_hasDefineAttribute7),
    PREDICATE(P_hasDefineAttributeG),
    PREDICATE(P_hasDefineAttributeT),
    PREDICATE(P_hasDefineAttributeU),
    PREDICATE(P_hasDefineAttributeROrCategoryP),
    PREDICATE(P_isDefineTypeNbOrUb),
};

// The names of the predicates that hold for the define of line.
std::set<std::string> truePredicates(const std::string& line) {
    // Runs every predicate on one freshly parsed define and collects the names that hold. The
    // expected sets must therefore list each predicate that is true, not only the interesting
    // ones.
    U_RefPtr<P_Define> def = defineFrom(line);
    std::set<std::string> names;
    for (const Predicate& p : kPredicates) {
        if (p.test(def.pointer())) {
            names.insert(p.name);
        }
    }
    return names;
}

TEST(P_DefineQueries, EachPredicateReadsItsOwnCode) {
    // Each line sets its fields so that few predicates hold. For example, the second line's flag
    // D, kind DD, space VB, category B, linkage N and attributes FOI light exactly seven, with VB
    // counting for both the V-or-B and the B-or-category-C predicate.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"<DEFINE> a /q/a.c 1 I DC LB N I t -",
         {"P_isDefineKindC", "P_isDefineFlagI", "P_isDefineSpaceLB", "P_hasInternalLinkage"}},
        {"<DEFINE> a /q/a.c 1 D DD VB B N t FOI",
         {"P_isDefinition", "P_isDefineSpaceVOrB", "P_isDefineSpaceBOrCategoryC",
          "P_isDefineCategoryB", "P_hasDefineAttributeF", "P_hasDefineAttributeO",
          "P_hasDefineAttributeI"}},
        {"<DEFINE> a /q/a.c 1 D DR VT P - t VPS",
         {"P_isDefineKindR", "P_isDefineSpaceT", "P_isDefineCategoryP",
          "P_hasDefineAttributeROrCategoryP", "P_hasDefineAttributeV", "P_hasDefineAttributeP",
          "P_hasDefineAttributeS"}},
        {"<DEFINE> a /q/a.c 1 D DS VF C X nb DA",
         {"P_isDefineKindS", "P_isDefineKindSOrP", "P_isFunction", "P_isDefineSpaceBOrCategoryC",
          "P_isDefineCategoryC", "P_hasExternalLinkage", "P_hasDefineAttributeD",
          "P_hasDefineAttributeA", "P_isDefineTypeNbOrUb"}},
        {"<DEFINE> a /q/a.c 1 D DI VE T Z ub 123",
         {"P_isDefineKindI", "P_isDefineSpaceE", "P_isDefineCategoryT", "P_hasInternalLinkage",
          "P_hasDefineAttribute1", "P_hasDefineAttribute2", "P_hasDefineAttribute3",
          "P_isDefineTypeNbOrUb"}},
        {"<DEFINE> a /q/a.c 1 D DX VM S X nbb 57G",
         {"P_isDefineKindX", "P_isDefineSpaceM", "P_isDefineCategoryS", "P_hasExternalLinkage",
          "P_hasDefineAttribute5", "P_hasDefineAttribute7", "P_hasDefineAttributeG"}},
        {"<DEFINE> a /q/a.c 1 D DP VV X X b TU",
         {"P_isDefineKindP", "P_isDefineKindSOrP", "P_isDefineSpaceVOrB", "P_isDefineCategoryOther",
          "P_hasExternalLinkage", "P_hasDefineAttributeT", "P_hasDefineAttributeU"}},
        // Attribute 'R' alone counts for the R-or-category-P predicate.
        {"<DEFINE> a /q/a.c 1 D DC V- N N xb R",
         {"P_isDefineKindC", "P_hasDefineAttributeROrCategoryP"}},
        // Tags: the class tag at the start of the type text decides.
        {"<DEFINE> a /q/a.c 1 D DC VC C X {c:A} -",
         {"P_isDefineKindC", "P_isTag", "P_isClassOrStruct", "P_isDefineSpaceBOrCategoryC",
          "P_isDefineCategoryC", "P_hasExternalLinkage"}},
        {"<DEFINE> a /q/a.c 1 D DC Vs N I {s:A} -",
         {"P_isDefineKindC", "P_isTag", "P_isClassOrStruct", "P_isStruct", "P_hasInternalLinkage"}},
        {"<DEFINE> a /q/a.c 1 D DC Vs N I {u:A} -",
         {"P_isDefineKindC", "P_isTag", "P_isUnion", "P_hasInternalLinkage"}},
        {"<DEFINE> a /q/a.c 1 D DC Vs N I {e:A} -",
         {"P_isDefineKindC", "P_isTag", "P_isEnum", "P_hasInternalLinkage"}},
        {"<DEFINE> a /q/a.c 1 D DC Vs N I {x:A} -",
         {"P_isDefineKindC", "P_isTag", "P_isClassOrStruct", "P_hasInternalLinkage"}},
        // A class tag outside the tag name space is not read.
        {"<DEFINE> a /q/a.c 1 D DC VV N I {s:A} -",
         {"P_isDefineKindC", "P_isDefineSpaceVOrB", "P_hasInternalLinkage"}},
    };
    for (const auto& [line, expected] : cases) {
        // On a mismatch the record line is printed, so the failing case can be found.
        EXPECT_EQ(expected, truePredicates(line)) << line;
    }
}

TEST(P_DefineQueries, TagPredicatesAreFalseForTypesThatAreNoClassTag) {
    // Each type lacks part of the "{letter:...}" shape: no opening brace, no letter, no colon, no
    // closing brace, or two letters before the colon.
    const char* const types[] = {"-", "{", "{s", "{s:", "s:A}", "ss:A}"};
    for (const char* type : types) {
        U_RefPtr<P_Define> def =
            defineFrom(std::string("<DEFINE> a /q/a.c 1 D DC VC C X ") + type + " -");
        // VC counts as a tag name space, so only the malformed type can make the class predicates
        // false.
        ASSERT_TRUE(P_isTag(def.pointer())) << type;
        EXPECT_FALSE(P_isClassOrStruct(def.pointer())) << type;
        EXPECT_FALSE(P_isStruct(def.pointer())) << type;
        EXPECT_FALSE(P_isUnion(def.pointer())) << type;
        EXPECT_FALSE(P_isEnum(def.pointer())) << type;
    }
}

TEST(P_DefineQueries, AccessorsGiveTheFieldsAsInterned) {
    U_RefPtr<P_Define> def = defineFrom("<DEFINE> N::f(a,b) /q/acc.c 42 D DC VF C X int -");
    // The name accessor returns the very pooled pointer the define holds.
    EXPECT_EQ(def->name(), P_getDefineName(def.pointer()));
    EXPECT_EQ(internName("int"), P_getDefineType(def.pointer()));
    // The line is the number from the record, and file and type come back as pooled texts that
    // compare by pointer.
    EXPECT_EQ(42u, P_getDefineLine(def.pointer()));
    EXPECT_EQ(internName("/q/acc.c"), P_getDefineFile(def.pointer()));
    EXPECT_EQ(internName("N::f(a,b)"), P_getDefineNormalisedName(def.pointer()));
}

TEST(P_DefineQueries, SameLocationMeansSameFileAndLine) {
    auto a = defineFrom("<DEFINE> a /q/loc.c 3 D DC VF C X i -");
    // b differs from a in name, codes, type and the letter case of its path, yet the test expects
    // the same location. Only a different line or file breaks it.
    auto b = defineFrom("<DEFINE> b /Q/LOC.C 3 D DD VB C X j U");
    auto c = defineFrom("<DEFINE> a /q/loc.c 4 D DC VF C X i -");
    auto d = defineFrom("<DEFINE> a /q/other.c 3 D DC VF C X i -");
    EXPECT_TRUE(P_isSameDefineLocation(a.pointer(), b.pointer()));
    EXPECT_FALSE(P_isSameDefineLocation(a.pointer(), c.pointer()));
    EXPECT_FALSE(P_isSameDefineLocation(a.pointer(), d.pointer()));
}

TEST(P_DefineQueriesDeathTest, NullDefineEndsTheProcessThroughTheAssertion) {
    // The message names the assertion's source, a line number and the asserted expression.
    EXPECT_DEATH(P_isDefinition(nullptr),
                 "Assertion at DefineRecord:[0-9]+: Assertion '0 != def && \"Dont dereference "
                 "0.\"' failed.");
    EXPECT_DEATH(P_getDefineFile(nullptr), "Dont dereference 0.");
    EXPECT_DEATH(P_isEnum(nullptr), "Dont dereference 0.");
}

}  // namespace
