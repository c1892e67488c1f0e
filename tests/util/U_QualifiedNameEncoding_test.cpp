/*
 * Tests encodeQualifiedName, which rewrites in place the top-level template and parameter brackets
 * and separators of a qualified name as marker bytes. Also tests decodeQualifiedName, which turns
 * every marker byte back. Expectations use the '#' notation of QualifiedNameTestText.h through
 * notationOf and markers. kCases pairs each name with its encoding and says whether decoding
 * restores it, since quoted '@' components lose their closing '@'. Further tests cover deep
 * nesting, the state stack left by an unfinished name, the bytes decoding changes, and
 * internEncodedName.
 */
#include "util/U_QualifiedNameEncoding.h"

#include <gtest/gtest.h>

#include <string>

#include "QualifiedNameTestText.h"
#include "util/U_InternName.h"

namespace {

struct EncodingCase {
    const char* name;
    const char* encoded;  // in the notation of QualifiedNameTestText.h
    bool roundTrips;      // decoding gives the name back
};

// Only the outermost bracket pair of each list and its top-level commas are marked, and nested
// ones stay plain, as in "A#<B<C>#>".
const EncodingCase kCases[] = {
    {"", "", true},
    {"plain_name", "plain_name", true},
    {"N::f<int>(A,B)", "N::f#<int#>#(A#,B#)", true},
    {"std::map<int, std::vector<int> >::iterator", "std::map#<int, std::vector<int> #>::iterator",
     true},
    {"f(std::pair<int,int>)", "f#(std::pair<int#,int>#)", true},
    {"f(a(b,c),d)", "f#(a(b,c)#,d#)", true},
    {"A<B<C>>", "A#<B<C>#>", true},
    {"A<(x>y)>", "A#<(x>y)#>", true},
    {"A<f(x,y)>::g(p,q)", "A#<f(x,y)#>::g#(p#,q#)", true},
    {"::f(x)", "::f#(x#)", true},
    {"A::", "A::", true},
    {"A:b(c)", "A:b#(c#)", true},
    // Scope tags: nothing inside braces is marked.
    {"{c:A::B}::f(int)", "{c:A::B}::f#(int#)", true},
    {"{s:(anonymous)<T>}::g", "{s:(anonymous)<T>}::g", true},
    {"f({u:x(y)},z)", "f#({u:x(y)}#,z#)", true},
    // Quoted components: the closing '@' goes, the quoted text is not scanned.
    {"N::@operator()@(int)", "N::@operator()#(int#)", false},
    {"N::@operator<@(A,B)", "N::@operator<#(A#,B#)", false},
    {"N::@a<b>@<int>", "N::@a<b>#<int#>", false},
    {"A::@x@::@y@(z)", "A::@x::@y#(z#)", false},
    {"N::@@x(y)", "N::@x#(y#)", false},
    // No closing '@': the bytes after the opening one are scanned as usual.
    {"N::@xy(a)", "N::@xy#(a#)", true},
    {"A::@", "A::@", true},
    {"A::@c", "A::@c", true},
    // Special names keep their '@' and run as identifiers.
    {"N::@ClassTempParam<T>", "N::@ClassTempParam#<T#>", true},
    {"N::@FuncTempParam<T,U>(x)", "N::@FuncTempParam#<T,U#>#(x#)", true},
    // After "::", a component that starts with neither a letter, '_' nor '@'
    // is passed over up to the next '@' or the end.
    {"A::~B(int)", "A::~B(int)", true},
    {"A::~B@(int)", "A::~B@#(int#)", true},
    {"A::_b(c)", "A::_b#(c#)", true},
    {"A::operator<(X)", "A::operator#<(X)", true},
};

TEST(U_QualifiedNameEncoding, EncodesAndDecodesTheTable) {
    for (const EncodingCase& c : kCases) {
        std::string text = c.name;
        encodeQualifiedName(text);
        EXPECT_EQ(notationOf(text), c.encoded) << "name: " << c.name;
        // Names whose encoding drops a closing '@' are not expected to decode back to themselves.
        if (c.roundTrips) {
            EXPECT_EQ(decodeQualifiedName(text), c.name) << "name: " << c.name;
        }
    }
}

TEST(U_QualifiedNameEncoding, TheNineCodesRunAsIdentifiersEveryOtherPairIsQuoted) {
    // After "N::@", these nine two-byte codes let the component be scanned as an identifier, so
    // its list is marked. For any other pair, the text up to the closing '@' is quoted, left
    // unmarked, and that '@' is removed.
    for (const char* code : {"co", "de", "UN", "BL", "pr", "Fu", "Cl", "dp", "un"}) {
        std::string text = std::string("N::@") + code + "1(p)@";
        encodeQualifiedName(text);
        EXPECT_EQ(notationOf(text), std::string("N::@") + code + "1#(p#)@") << code;
    }
    for (const char* other : {"op", "Co", "cO", "xx", "d_"}) {
        std::string text = std::string("N::@") + other + "1(p)@";
        encodeQualifiedName(text);
        EXPECT_EQ(notationOf(text), std::string("N::@") + other + "1(p)") << other;
    }
}

TEST(U_QualifiedNameEncoding, DeepNestingKeepsOnlyTheOutermostMarkers) {
    // Five hundred nested parentheses check that depth does not stop the scan and that only the
    // outermost list gets markers.
    const std::string inner = std::string(500, '(') + "x,y" + std::string(500, ')');
    std::string text = "f(" + inner + ",z)";
    encodeQualifiedName(text);
    EXPECT_EQ(notationOf(text), "f#(" + inner + "#,z#)");

    const std::string templates = std::string(300, '<') + "T" + std::string(300, '>');
    text = "A<" + templates + ">::g";
    encodeQualifiedName(text);
    EXPECT_EQ(notationOf(text), "A#<" + templates + "#>::g");
}

TEST(U_QualifiedNameEncoding, PushesTheTopLevelStateOnTheGivenStack) {
    U_QualifiedNameStateStack states;
    std::string text = "f(a";
    // With ')' missing, the stack ends holding the top-level state under one for the parameter
    // list still open.
    encodeQualifiedName(text, states);
    EXPECT_EQ(notationOf(text), "f#(a");
    ASSERT_EQ(states.size(), 2u);  // top level, and the parameter list left open
    EXPECT_EQ(states.top(), 6u);
    states.pop();
    EXPECT_EQ(states.top(), 0u);
    states.pop();
    states.pop();  // popping an empty stack does nothing
    EXPECT_TRUE(states.empty());
}

TEST(U_QualifiedNameEncoding, DecodingTurnsEveryMarkerBackAndKeepsOtherBytes) {
    std::string bytes;
    // Every byte value except NUL is decoded at once. Only the five values in the switch change,
    // each to its bracket or comma, and the length stays the same.
    for (int value = 1; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    std::string decoded = decodeQualifiedName(bytes);
    ASSERT_EQ(decoded.size(), bytes.size());
    for (int value = 1; value < 256; ++value) {
        char expected = static_cast<char>(value);
        switch (value) {
            case 0x8C:
                expected = '<';
                break;
            case 0x8D:
                expected = '>';
                break;
            case 0x8E:
                expected = '(';
                break;
            case 0x8F:
                expected = ')';
                break;
            case 0x90:
                expected = ',';
                break;
            default:
                break;
        }
        EXPECT_EQ(decoded[value - 1], expected) << "byte " << value;
    }
}

TEST(U_QualifiedNameEncoding, EucJapaneseSingleShiftBytesAreLeftAsTheyAre) {
    // Half-width katakana (0x8E lead) in a name: encoding keeps the bytes,
    // decoding reads them as markers.
    std::string text = "N::k\x8E\xB1(x)";
    // Encoding leaves the single-shift byte alone, but decoding cannot tell it from the '('
    // marker, so it comes back as '('.
    encodeQualifiedName(text);
    EXPECT_EQ(text, "N::k\x8E\xB1" + markers("#(x#)"));
    EXPECT_EQ(decodeQualifiedName(text), "N::k(\xB1(x)");
}

TEST(U_QualifiedNameEncoding, InternEncodedNameInternsTheEncoding) {
    // The result is the same pointer that internName gives for the marked text, and the
    // std::string overload returns it too.
    const char* interned = internEncodedName("N::f<int>(A,B)");
    EXPECT_EQ(interned, internName(markers("N::f#<int#>#(A#,B#)")));
    EXPECT_EQ(internEncodedName(std::string("N::f<int>(A,B)")), interned);
    EXPECT_STREQ(internEncodedName(""), "");
}

}  // namespace
