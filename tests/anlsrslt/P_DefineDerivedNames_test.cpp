/*
 * Checks the texts derived from a define's qualified name and name space, and the predicates built
 * on them. Derived texts are pooled strings, memoised per name and type. Two defines with equal
 * name and type therefore get the same pointers, even when the memo was filled by a define of
 * another name space. The table test compares each part in the marker notation, the other tests
 * cover constructor, equals-at and main names, the memo key, plain name-text queries, and the
 * assertion that ends the process on a null define.
 */
#include "anlsrslt/P_DefineDerivedNames.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DefineLineBuilder.h"
#include "util/QualifiedNameTestText.h"
#include "util/U_InternName.h"

namespace {

// Expected texts in the marker notation of QualifiedNameTestText.h.
struct DerivedCase {
    const char* name;   // as written in the record
    const char* space;  // name-space word
    const char* scope;
    const char* parameters;
    const char* shortName;
    const char* lastComponent;
    const char* unqualifiedName;
    const char* templateArgs;
    const char* nameBlanked;
    const char* shortNameBlanked;
    // The name with template arguments removed from both scope and last component, parameters
    // kept.
    const char* withoutTemplateArgs;
    bool isTemplate;
};

// Turns a pooled text back into the marker notation, for readable failure messages.
std::string notation(const char* interned) {
    return notationOf(interned);
}

TEST(P_DefineDerivedNames, DerivesTheNamePartsOfATableOfNames) {
    // Trace of "N::g(a,b)" in 'F': the last "::" outside brackets splits scope N from g(a,b). Last
    // component and unqualified name drop the parameters, leaving g, while the short name keeps
    // them. Blanking turns only a into a blank, giving g( ,b).
    const DerivedCase cases[] = {
        // A name without "::": empty scope; the short name is the whole name,
        // with its parameter list in name space 'F'.
        {"f(int,char)", "VF", "", "int#,char", "f#(int#,char#)", "f#(int#,char#)", "f#(int#,char#)",
         "", "f#( #,char#)", "f#( #,char#)", "f#(int#,char#)", false},
        {"plain", "VV", "", "", "plain", "plain", "plain", "", "plain", "plain", "plain", false},
        // Only the first of two parameters becomes a blank.
        {"N::g(a,b)", "VF", "N", "a#,b", "g#(a#,b#)", "g", "g", "", "N::g#( #,b#)", "g#( #,b#)",
         "N::g#(a#,b#)", false},
        // An empty parameter list: no parameters; blanked, it holds one blank.
        {"A::f()", "VF", "A", "", "f#(#)", "f", "f", "", "A::f#( #)", "f#( #)", "A::f#(#)", false},
        // Outside name space 'F' the short name stops before the parameters
        // and the blanked name is the name itself.
        {"A::f(x)", "VV", "A", "x", "f", "f", "f", "", "A::f#(x#)", "f", "A::f#(x#)", false},
        // Template arguments of the last component, nested lists kept.
        {"N::V<T,W<U>>", "VC", "N", "", "V#<T,W<U>#>", "V#<T,W<U>#>", "V", "#<T,W<U>#>",
         "N::V#<T,W<U>#>", "V#<T,W<U>#>", "N::V", true},
        // A template scope makes a template define without arguments of its
        // own; colons inside the argument list do not count.
        {"C<a::b>::m(int)", "VF", "C#<a::b#>", "int", "m#(int#)", "m", "m", "", "C#<a::b#>::m#( #)",
         "m#( #)", "C::m#(int#)", true},
        {"S<T>::f<U>(U)", "VF", "S#<T#>", "U", "f#<U#>#(U#)", "f#<U#>", "f", "#<U#>",
         "S#<T#>::f#<U#>#( #)", "f#<U#>#( #)", "S::f#(U#)", true},
    };
    // SCOPED_TRACE tags every failure inside the loop body with the name under test.
    for (const DerivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a record line with only the name and name space set; the other fields come from
        // the builder's defaults.
        U_RefPtr<P_Define> def = defineFrom(defineLine({.name = c.name, .space = c.space}));
        P_Define* d = def.pointer();
        EXPECT_EQ(markers(c.scope), P_getDefineScope(d));
        EXPECT_EQ(markers(c.parameters), P_getDefineParameters(d));
        EXPECT_EQ(markers(c.shortName), P_getDefineShortName(d));
        EXPECT_EQ(markers(c.lastComponent), P_getDefineLastComponent(d));
        EXPECT_EQ(markers(c.unqualifiedName), P_getDefineUnqualifiedName(d));
        EXPECT_EQ(markers(c.templateArgs), P_getDefineTemplateArgs(d));
        EXPECT_EQ(markers(c.nameBlanked), P_getDefineNameBlanked(d));
        EXPECT_EQ(markers(c.shortNameBlanked), P_getDefineShortNameBlanked(d));
        EXPECT_EQ(markers(c.withoutTemplateArgs), P_getDefineNameWithoutTemplateArgs(d));
        EXPECT_EQ(c.isTemplate, P_isDefineTemplate(d));
        // Every text comes from the string pool.
        EXPECT_EQ(internName(P_getDefineScope(d)), P_getDefineScope(d));
        EXPECT_EQ(internName(P_getDefineNameBlanked(d)), P_getDefineNameBlanked(d));
    }
}

TEST(P_DefineDerivedNames, NameBlankedOutsideFunctionsIsTheNameHandleItself) {
    U_RefPtr<P_Define> def = defineFrom(defineLine({.name = "A::f(x)", .space = "VV"}));
    // Outside name space 'F' nothing is blanked, so the getter hands back the name's own pooled
    // pointer rather than a new text.
    EXPECT_EQ(def->name(), P_getDefineNameBlanked(def.pointer()));
}

TEST(P_DefineDerivedNames, TellsConstructorAndEqualsAtNames) {
    struct Case {
        const char* name;
        bool constructor;
        bool constructorWithArguments;
        bool equalsAt;
    };
    // As the rows show, a constructor name needs more than the bare prefix after the scope, and
    // "@constructors" still counts. A comma right after the opening parenthesis is what marks
    // arguments, while "(int)" does not. "=@" likewise needs at least one character after it.
    const Case cases[] = {
        {"A::@constructor", false, false, false},  // not longer than the prefix
        {"A::@constructor(int)", true, false, false},
        {"A::@constructor(,int)", true, true, false},
        {"A::@constructors", true, false, false},
        {"A::@destructor()", false, false, false},
        {"A::=@x", false, false, true},
        {"A::=@", false, false, false},
    };
    for (const Case& c : cases) {
        U_RefPtr<P_Define> def = defineFrom(defineLine({.name = c.name, .space = "VF"}));
        EXPECT_EQ(c.constructor, P_isDefineConstructorName(def.pointer()))
            << c.name << " short name " << notation(P_getDefineShortName(def.pointer()));
        EXPECT_EQ(c.constructorWithArguments, P_isDefineConstructorWithArguments(def.pointer()))
            << c.name;
        EXPECT_EQ(c.equalsAt, P_isDefineEqualsAtName(def.pointer())) << c.name;
    }
}

TEST(P_DefineDerivedNames, TellsTheMainFunction) {
    struct Case {
        const char* name;
        char linkage;
        bool isMain;
    };
    // As the rows show, main needs linkage X and a last component that is exactly main without
    // template arguments. A scope, even the global one, and parameters are allowed.
    const Case cases[] = {
        {"main", 'X', true},         {"main", 'I', false},      {"::main(int)", 'X', true},
        {"N::main()", 'X', true},    {"main<int>", 'X', false}, {"N::main<int>()", 'X', false},
        {"N::mainly()", 'X', false}, {"N::main()", 'N', false},
    };
    for (const Case& c : cases) {
        U_RefPtr<P_Define> def =
            defineFrom(defineLine({.name = c.name, .space = "VF", .linkage = c.linkage}));
        EXPECT_EQ(c.isMain, P_isMainFunction(def.pointer())) << c.name << " " << c.linkage;
    }
}

TEST(P_DefineDerivedNames, EqualNameAndTypeShareOneMemoEntry) {
    auto first = defineFrom("<DEFINE> M::k(a) /d/a.c 1 D DC VF C X ty -");
    // The second record differs from the first in file, line, flag, kind, category, linkage and
    // attributes but shares name and type. It must therefore reuse the first one's memo entry.
    auto second = defineFrom("<DEFINE> M::k(a) /d/b.c 9 I DD VF B I ty U");
    EXPECT_EQ(P_getDefineScope(first.pointer()), P_getDefineScope(second.pointer()));
    EXPECT_EQ(P_getDefineShortName(first.pointer()), P_getDefineShortName(second.pointer()));
    EXPECT_EQ(P_getDefineTemplateArgs(first.pointer()), P_getDefineTemplateArgs(second.pointer()));
}

TEST(P_DefineDerivedNames, FirstShortNameOfANameAndTypeIsKept) {
    auto function = defineFrom("<DEFINE> K::s(a) /d/a.c 1 D DC VF C X tk -");
    // Same name and type as function, so the variable gets the memo entry made for name space 'F',
    // parameters included, although the table test gives s for this kind of name outside 'F'.
    auto variable = defineFrom("<DEFINE> K::s(a) /d/a.c 1 D DC VV C X tk -");
    auto otherType = defineFrom("<DEFINE> K::s(a) /d/a.c 1 D DC VV C X tj -");
    EXPECT_EQ(markers("s#(a#)"), P_getDefineShortName(function.pointer()));
    EXPECT_EQ(markers("s#(a#)"), P_getDefineShortName(variable.pointer()));
    // The type is part of the key.
    EXPECT_EQ(markers("s"), P_getDefineShortName(otherType.pointer()));
}

TEST(P_DefineDerivedNames, QueriesOnNameTexts) {
    const std::string encoded = markers("A#<B,C#>::f#(x#,y#)");
    // Normalising drops the markers, and a null text stays null.
    EXPECT_EQ(internName("A<B,C>::f(x,y)"), P_getNormalisedName(internName(encoded)));
    EXPECT_EQ(nullptr, P_getNormalisedName(nullptr));
    EXPECT_EQ(internName(encoded), P_internQualifiedName("A<B,C>::f(x,y)"));
    // A null name interns as the empty text.
    EXPECT_EQ(internName(""), P_internQualifiedName(nullptr));
}

TEST(P_DefineDerivedNamesDeathTest, NullDefineEndsTheProcessThroughTheAssertion) {
    // The pattern holds the assertion's source name, a line number and the asserted expression.
    EXPECT_DEATH(P_getDefineScope(nullptr),
                 "DefineRecord:[0-9]+: Assertion '0 != def && "
                 "\"Dont dereference 0.\"' failed.");
    EXPECT_DEATH(P_isDefineTemplate(nullptr), "Dont dereference 0.");
    EXPECT_DEATH(P_isMainFunction(nullptr), "Dont dereference 0.");
}

}  // namespace
