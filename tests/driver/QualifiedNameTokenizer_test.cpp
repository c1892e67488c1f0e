#include "driver/QualifiedNameTokenizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "util/QualifiedNameTestText.h"

namespace {

using namespace TokenizerState;

// Both texts in the notation of QualifiedNameTestText.h: "#<" stands for the
// byte 0x8C, "#," for 0x90 and so on.
struct TokenizeCase {
    std::string name;
    std::string marked;
    std::vector<std::int32_t> statesLeft;
};

std::vector<std::int32_t> tokenize(std::string& name) {
    TokenizerStateStack states;
    tokenizeQualifiedName(states, name);
    return std::vector<std::int32_t>(states.begin(), states.end());
}

void expectTable(const std::vector<TokenizeCase>& cases) {
    for (const TokenizeCase& c : cases) {
        std::string name = markers(c.name);
        std::vector<std::int32_t> states = tokenize(name);
        EXPECT_EQ(notationOf(name), c.marked) << "name: " << c.name;
        EXPECT_EQ(states, c.statesLeft) << "name: " << c.name;
    }
}

TEST(QualifiedNameTokenizer, MarksTheOutermostBracketsAndCommas) {
    expectTable({
        {"", "", {kTopLevel}},
        {"plain_name", "plain_name", {kTopLevel}},
        // Nested lists keep their characters; the parameter list does not
        // track '<', so the comma inside D<x,y> is marked.
        {"A<B<int>,C>::f(int,D<x,y>)", "A#<B<int>#,C#>::f#(int#,D<x#,y>#)", {kTopLevel}},
        {"map<K,V>", "map#<K#,V#>", {kTopLevel}},
        {"A<f(x,y),B<p,q>>", "A#<f(x,y)#,B<p,q>#>", {kTopLevel}},
        {"f(a(b,c),d)", "f#(a(b,c)#,d#)", {kTopLevel}},
        {"A<B<C>>", "A#<B<C>#>", {kTopLevel}},
        {"f(x)(y)", "f#(x#)#(y#)", {kTopLevel}},
        {"::f(x)", "::f#(x#)", {kTopLevel}},
        // Unbalanced closing brackets at the outermost level stay.
        {"f)>x", "f)>x", {kTopLevel}},
        {"A<x>>", "A#<x#>>", {kTopLevel}},
        {"f(x))", "f#(x#))", {kTopLevel}},
    });
}

TEST(QualifiedNameTokenizer, ASingleColonSwallowsTheByteAfterIt) {
    expectTable({
        {"a:(b)", "a:(b)", {kTopLevel}},
        {"a:<b>(c)", "a:<b>#(c#)", {kTopLevel}},
        {"f(a:,b)", "f#(a:,b#)", {kTopLevel}},
        {"a:", "a:", {kTopLevel, kAfterColon}},
        // The third colon starts a component that is neither a name nor an
        // '@' word: it runs to the end.
        {"A:::f(x)", "A:::f(x)", {kTopLevel}},
    });
}

TEST(QualifiedNameTokenizer, ScansOneComponentAfterTwoColons) {
    expectTable({
        {"N::_a1(b)", "N::_a1#(b#)", {kTopLevel}},
        {"A::operator<(X)", "A::operator#<(X)", {kTopLevel, kTemplateArguments}},
        {"A::operator()(int)", "A::operator#(#)#(int#)", {kTopLevel}},
        // Neither a letter, '_' nor '@': passed over up to the next '@'.
        {"A::~B(int)", "A::~B(int)", {kTopLevel}},
        {"A::~B@(int)", "A::~B@#(int#)", {kTopLevel}},
        {"N::1a(b)", "N::1a(b)", {kTopLevel}},
        {"a::", "a::", {kTopLevel, kComponentStart}},
    });
}

TEST(QualifiedNameTokenizer, AtWordsAreNamesOrUnscannedSpans) {
    expectTable({
        // "xy" is not a name code: the span runs unscanned to the next '@',
        // which is erased.
        {"N::@xy(1,2)@::g", "N::@xy(1,2)::g", {kTopLevel}},
        {"A::@x@::@y@(z)", "A::@x::@y#(z#)", {kTopLevel}},
        {"N::@@x(y)", "N::@x#(y#)", {kTopLevel}},
        // No closing '@': the bytes after the opening one are scanned.
        {"N::@xy(a)", "N::@xy#(a#)", {kTopLevel}},
        {"A::@", "A::@", {kTopLevel}},
        {"A::@c", "A::@c", {kTopLevel}},
        // Name codes run as identifiers and keep their '@'.
        {"N::@constructor(int)", "N::@constructor#(int#)", {kTopLevel}},
        {"N::@ClassTempParam<T,U>(x)", "N::@ClassTempParam#<T#,U#>#(x#)", {kTopLevel}},
        // '@' elsewhere is an ordinary byte.
        {"f@(x,y)@", "f@#(x#,y#)@", {kTopLevel}},
    });
}

TEST(QualifiedNameTokenizer, TheNineNameCodesAndNoOthers) {
    for (const char* code : {"co", "de", "UN", "BL", "pr", "Fu", "Cl", "dp", "un"}) {
        std::string name = std::string("N::@") + code + "1(p,q)@";
        tokenize(name);
        EXPECT_EQ(notationOf(name), std::string("N::@") + code + "1#(p#,q#)@") << code;
    }
    for (const char* other : {"op", "Co", "cO", "xx", "d_", "c1"}) {
        std::string name = std::string("N::@") + other + "1(p,q)@";
        tokenize(name);
        EXPECT_EQ(notationOf(name), std::string("N::@") + other + "1(p,q)") << other;
    }
}

TEST(QualifiedNameTokenizer, LeavesScopeTagsUnmarked) {
    expectTable({
        {"{c:A::B}::f(int)", "{c:A::B}::f#(int#)", {kTopLevel}},
        {"{s:T<a,b>}::g(p)", "{s:T<a,b>}::g#(p#)", {kTopLevel}},
        {"f({u:x(y)},z)", "f#({u:x(y)}#,z#)", {kTopLevel}},
        {"A<{e:x,y},z>", "A#<{e:x,y}#,z#>", {kTopLevel}},
        {"x::{c:Outer}", "x::{c:Outer}", {kTopLevel}},
    });
}

TEST(QualifiedNameTokenizer, LeavesTheStatesOfOpenGroups) {
    expectTable({
        {"f(a", "f#(a", {kTopLevel, kParameterList}},
        {"f(g(", "f#(g(", {kTopLevel, kParameterList, kNestedParentheses}},
        {"A<B<", "A#<B<", {kTopLevel, kTemplateArguments, kNestedTemplate}},
        {"{c:x", "{c:x", {kTopLevel, kScopeTag}},
        {"{c:A<", "{c:A<", {kTopLevel, kScopeTag, kNestedTemplate}},
    });
}

TEST(QualifiedNameTokenizer, TreatsBytesAboveAsciiAsOrdinary) {
    expectTable({
        {"\xE9t\xE9<int>(x)", "\xE9t\xE9#<int#>#(x#)", {kTopLevel}},
        // A component may not start with such a byte: it is passed over.
        {"N::\xE9(x)", "N::\xE9(x)", {kTopLevel}},
        {"N::a\xE9(x)", "N::a\xE9#(x#)", {kTopLevel}},
        // Marker bytes already in the name are neither read nor changed.
        {"a#<b#(c", "a#<b#(c", {kTopLevel}},
        {std::string("f(\0,x)", 6), std::string("f#(\0#,x#)", 9), {kTopLevel}},
    });
}

TEST(QualifiedNameTokenizer, HandlesDeepNesting) {
    std::string name = "f" + std::string(100000, '(') + std::string(100000, ')');
    std::vector<std::int32_t> states = tokenize(name);
    EXPECT_EQ(states, std::vector<std::int32_t>{kTopLevel});
    EXPECT_EQ(static_cast<unsigned char>(name[1]), 0x8Eu);
    EXPECT_EQ(static_cast<unsigned char>(name.back()), 0x8Fu);
    EXPECT_EQ(name.substr(2, 3), "(((");
}

}  // namespace
