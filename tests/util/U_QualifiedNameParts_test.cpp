/*
 * Tests the functions that cut an encoded qualified name at its top-level "::" and its marked
 * lists. They return the scope, the last component with and without its template arguments and
 * parameter list, and the parameter text, and answer predicates about them. Each cutter has
 * string, view and callback forms that must return the same text in every case. Tables use the '#'
 * notation. Later tests encode analyser-shaped names with encodeQualifiedName to check conversion
 * operators, blankFirstParameter and internWithoutTemplateArgs.
 */
#include "util/U_QualifiedNameParts.h"

#include <gtest/gtest.h>

#include <string>

#include "QualifiedNameTestText.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// All texts in the notation of QualifiedNameTestText.h.
struct PartsCase {
    const char* name;
    const char* scope;
    const char* last;
    // The last component up to and including its template argument list, without the parameter
    // list.
    const char* lastWithTemplateArgs;
    // The last component's name alone, before any template arguments.
    const char* lastName;
    const char* lastTemplateArgs;
    // The text between the marked parentheses of the final parameter list, without the
    // parentheses.
    const char* parameters;
};

// A single colon is cut as though it were "::", so "ab:c" gives scope "a". When no top-level colon
// exists, the with-arguments and name cutters return the whole text, though template arguments and
// parameters are still found. A list left unclosed, as in "N::f#<x", hides the colons before it.
const PartsCase kCases[] = {
    {"", "", "", "", "", "", ""},
    {"N::f#<int#>#(int#)", "N", "f#<int#>#(int#)", "f#<int#>", "f", "#<int#>", "int"},
    {"A#<B::C#>::f#(x::y#)", "A#<B::C#>", "f#(x::y#)", "f", "f", "", "x::y"},
    {"A::B::c", "A::B", "c", "c", "c", "", ""},
    {"std::map#<int, std::vector<int> #>::iterator", "std::map#<int, std::vector<int> #>",
     "iterator", "iterator", "iterator", "", ""},
    // Without a top-level colon the whole name is the last component.
    {"f#(int#)", "", "f#(int#)", "f#(int#)", "f#(int#)", "", "int"},
    {"f#<int#>#(x#)", "", "f#<int#>#(x#)", "f#<int#>#(x#)", "f#<int#>#(x#)", "#<int#>", "x"},
    {"::f", "", "f", "f", "f", "", ""},
    {":f", "", "f", "f", "f", "", ""},
    {"ab:c", "a", "c", "c", "c", "", ""},
    {"{c:A::B}::f#(#)", "{c:A::B}", "f#(#)", "f", "f", "", ""},
    {"{c:A::B}", "", "{c:A::B}", "{c:A::B}", "{c:A::B}", "", ""},
    // Braces are counted: a colon inside nested braces is not top level; an
    // opening brace that nothing closes hides the colons before it.
    {"A::f{x{y::z}}", "A", "f{x{y::z}}", "f{x{y::z}}", "f{x{y::z}}", "", ""},
    {"A::f{x{y::z}", "", "A::f{x{y::z}", "A::f{x{y::z}", "A::f{x{y::z}", "", ""},
    {"A::f{x", "", "A::f{x", "A::f{x", "A::f{x", "", ""},
    // A colon after a component beginning "@operator", with no marker byte
    // between them, lies in the operator's quoted type.
    {"::Q#<T#>::@operator.::Q<T>::Int#(#)", "::Q#<T#>", "@operator.::Q<T>::Int#(#)",
     "@operator.::Q<T>::Int", "@operator.::Q<T>::Int", "", ""},
    {"@operator.::A::B", "", "@operator.::A::B", "@operator.::A::B", "@operator.::A::B", "", ""},
    {"::Q#<T#>::@operator.::Q<T>::Int#(#)::v", "::Q#<T#>::@operator.::Q<T>::Int#(#)", "v", "v", "v",
     "", ""},
    {"N::a@operator::c", "N::a@operator", "c", "c", "c", "", ""},
    {"::X::{c::@operator.Y}::Z", "::X::{c::@operator.Y}", "Z", "Z", "Z", "", ""},
    {"N::@operator()#(int#)", "N", "@operator()#(int#)", "@operator()", "@operator()", "", "int"},
    {"N::@ClassTempParam#<T#>", "N", "@ClassTempParam#<T#>", "@ClassTempParam#<T#>",
     "@ClassTempParam", "#<T#>", ""},
    // A '@' after the component's first byte ends the name; a template
    // argument list right after it is taken in by the walk with arguments.
    {"N::a@#<x#>b#(c#)", "N", "a@#<x#>b#(c#)", "a@#<x#>b", "a@", "#<x#>", "c"},
    {"N::a@b", "N", "a@b", "a@", "a@", "", ""},
    {"N::a@#<x#<", "N", "a@#<x#<", "a@", "a@", "", ""},
    {"N::f#<x", "", "N::f#<x", "N::f#<x", "N::f#<x", "", ""},
    {"N::f#>g#>", "N", "f#>g#>", "f#>", "f#>g#>", "", ""},
    {"N::g#>x#<y", "N", "g#>x#<y", "g#>", "g#>x", "", ""},
    {"g#>x#<y", "", "g#>x#<y", "g#>x#<y", "g#>x#<y", "", ""},
    {"N::f#(#)", "N", "f#(#)", "f", "f", "", ""},
    {"N::f#(a#,b#)", "N", "f#(a#,b#)", "f", "f", "", "a#,b"},
    {"N::f#(a#)const", "N", "f#(a#)const", "f", "f", "", ""},
};

TEST(U_QualifiedNameParts, CutsTheTableOfNames) {
    for (const PartsCase& c : kCases) {
        // markers turns the '#' notation into real marker bytes, and notationOf shows results in
        // the same notation.
        std::string name = markers(c.name);
        SCOPED_TRACE(std::string("name: ") + c.name);
        EXPECT_EQ(notationOf(scopeName(name)), c.scope);
        EXPECT_EQ(notationOf(lastComponent(name)), c.last);
        EXPECT_EQ(notationOf(lastComponentWithTemplateArgs(name)), c.lastWithTemplateArgs);
        EXPECT_EQ(notationOf(lastComponentName(name)), c.lastName);
        EXPECT_EQ(notationOf(lastComponentTemplateArgs(name)), c.lastTemplateArgs);
        EXPECT_EQ(notationOf(parameterListText(name)), c.parameters);
        // parameterText and templateArgsOfLastComponent must match the main forms they mirror.
        EXPECT_EQ(parameterText(name), parameterListText(name));
        EXPECT_EQ(templateArgsOfLastComponent(name), lastComponentTemplateArgs(name));

        // Each view form must equal its string form on every case.
        EXPECT_EQ(scopeNameView(name), scopeName(name));
        EXPECT_EQ(lastComponentView(name), lastComponent(name));
        EXPECT_EQ(lastComponentWithTemplateArgsView(name), lastComponentWithTemplateArgs(name));
        EXPECT_EQ(lastComponentNameView(name), lastComponentName(name));
        EXPECT_EQ(lastComponentTemplateArgsView(name), lastComponentTemplateArgs(name));
        EXPECT_EQ(parameterListTextView(name), parameterListText(name));

        // The callback forms take a second text, here "int", which must not change the answer.
        const std::string type = "int";
        EXPECT_EQ(scopeNameCallback(name, type), scopeName(name));
        EXPECT_EQ(lastComponentCallback(name, type), lastComponent(name));
        EXPECT_EQ(lastComponentWithTemplateArgsCallback(name, type),
                  lastComponentWithTemplateArgs(name));
        EXPECT_EQ(lastComponentNameCallback(name, type), lastComponentName(name));
        EXPECT_EQ(lastComponentTemplateArgsCallback(name, type), lastComponentTemplateArgs(name));
        EXPECT_EQ(parameterListTextCallback(name, type), parameterListText(name));
        EXPECT_EQ(blankFirstParameterCallback(name, type), blankFirstParameter(name));
        EXPECT_EQ(hasTemplateScopeCallback(name, type), hasTemplateScope(name));
    }
}

TEST(U_QualifiedNameParts, Predicates) {
    struct Case {
        const char* name;
        bool parameterList, templateParameter, noLeadingScope, templateScope;
    } cases[] = {
        {"", false, false, true, false},
        {"f#(#)", true, false, true, false},
        {"f#(x#)const", false, false, true, false},
        {"f()", false, false, true, false},
        {"::f", false, false, false, false},
        {":f", false, false, true, false},
        {"N::@ClassTempParam#<T#>", false, true, true, false},
        {"N::g#(@FuncTempParam#)", true, true, true, false},
        {"N::ClassTempParam", false, false, true, false},
        {"A#<T#>::f", false, false, true, true},
        {"A#<T#>::B::f#(x#)", true, false, true, true},
        {"A::f#<T#>", false, false, true, false},
        {"A<T>::f", false, false, true, false},
    };
    for (const Case& c : cases) {
        std::string name = markers(c.name);
        SCOPED_TRACE(std::string("name: ") + c.name);
        EXPECT_EQ(hasParameterList(name), c.parameterList);
        EXPECT_EQ(containsTemplateParameter(name), c.templateParameter);
        EXPECT_EQ(hasNoLeadingScope(name), c.noLeadingScope);
        EXPECT_EQ(hasTemplateScope(name), c.templateScope);
    }
}

TEST(U_QualifiedNameParts, BlankFirstParameterBlanksOnlyTheFirstParameterOfTheFinalList) {
    struct Case {
        const char* name;
        const char* blanked;
    } cases[] = {
        {"f#(int#,char#)", "f#( #,char#)"},
        {"f#(int#)", "f#( #)"},
        {"f#(#)", "f#( #)"},
        {"N::g#(a#,b#,c#)", "N::g#( #,b#,c#)"},
        {"f#(a#)#(b#)", "f#(a#)#( #)"},
        {"f#(std::pair<int#,int>#)", "f#( #)"},
        {"f", "f"},
        {"", ""},
        {"f#(int", "f#(int"},
        {"f()", "f()"},
        {"x#)", "x#)"},
        {"f#(a#)const", "f#(a#)const"},
        // The first parameter ends outside the brackets written in the list.
        {"N::f#(A<x#,y>#,int#)", "N::f#( #,int#)"},
        {"N::f#(A<B<x#,y>#,z>#)", "N::f#( #)"},
        {"N::f#(A<(x<y)#,z>#,int#)", "N::f#( #,int#)"},
        {"N::f#(F<auto(int)->A<x#,y>>#,int#)", "N::f#( #,int#)"},
        {"N::f#(E<K<=2#,int>#,char#)", "N::f#( #,char#)"},
        // Brackets that never balance: the first separator, as without them.
        {"N::f#(X<&A::@operator<>#,int#)", "N::f#( #,int#)"},
        {"N::f#(a>b#,c<d#,e#)", "N::f#( #,c<d#,e#)"},
        {"N::f#(A<x#,y#)", "N::f#( #,y#)"},
        {"N::f#(A<x#)", "N::f#( #)"},
    };
    // The buffer starts with other text, so a result read from buffer.data() shows the old text
    // was replaced, not extended.
    std::string buffer = "left over";
    for (const Case& c : cases) {
        const std::string name = markers(c.name);
        EXPECT_EQ(notationOf(blankFirstParameter(name)), c.blanked) << c.name;
        // The view form gives the same text, reading an unchanged name where
        // it stands and a blanked one from the buffer.
        const std::string_view view = blankFirstParameter(name, buffer);
        EXPECT_EQ(notationOf(std::string(view)), c.blanked) << c.name;
        // An unchanged name is returned in place, pointing into name, without a copy into the
        // buffer.
        EXPECT_EQ(view.data(), c.blanked == std::string(c.name) ? name.data() : buffer.data())
            << c.name;
    }
}

// Names as the analyser writes them, encoded by encodeQualifiedName and
// shown decoded.
TEST(U_QualifiedNameParts, CutsEncodedNamesOfRealShapes) {
    struct Case {
        const char* name;
        const char* scope;
        const char* last;
        const char* lastWithTemplateArgs;
        const char* lastName;
        const char* blanked;
    };
    // A conversion operator such as @operator.T carries a type that may hold "::", '<' and braces.
    // None of it is taken as a scope cut or a list, so the scope stops before the operator, and
    // its closing '@' is gone after encoding.
    const Case cases[] = {
        {"N::f(A<x,y>,int)", "N", "f(A<x,y>,int)", "f", "f", "N::f( ,int)"},
        {"N::f(A<B<x,y>,z>)", "N", "f(A<B<x,y>,z>)", "f", "f", "N::f( )"},
        {"N::f(int,std::map<K,V>)", "N", "f(int,std::map<K,V>)", "f", "f", "N::f( ,std::map<K,V>)"},
        {"N::f(std::map<K,V>,std::map<K,V>)", "N", "f(std::map<K,V>,std::map<K,V>)", "f", "f",
         "N::f( ,std::map<K,V>)"},
        {"N::@operator<@(A<x,y>,int)", "N", "@operator<(A<x,y>,int)", "@operator<", "@operator<",
         "N::@operator<( ,int)"},
        // A conversion operator inside a parameter list changes nothing.
        {"N::g(A<&X::@operator.B<x,y>@>,int)", "N", "g(A<&X::@operator.B<x,y>>,int)", "g", "g",
         "N::g( ,int)"},
        {"N::A<T>::h(X::@operator.B<x::y>@)", "N::A<T>", "h(X::@operator.B<x::y>)", "h", "h",
         "N::A<T>::h( )"},
        // Conversion operators to types with nested class tags and with scopes.
        {"::A<int>::@operator.{c::O<{c::N::T}>}@()", "::A<int>", "@operator.{c::O<{c::N::T}>}()",
         "@operator.{c::O<{c::N::T}>}", "@operator.{c::O<{c::N::T}>}",
         "::A<int>::@operator.{c::O<{c::N::T}>}( )"},
        {"::QFlags<T>::@operator.::QFlags<T>::Int@()", "::QFlags<T>",
         "@operator.::QFlags<T>::Int()", "@operator.::QFlags<T>::Int", "@operator.::QFlags<T>::Int",
         "::QFlags<T>::@operator.::QFlags<T>::Int( )"},
        {"::QFlags<T>::@operator.::QFlags<T>::Int@()::v",
         "::QFlags<T>::@operator.::QFlags<T>::Int()", "v", "v", "v",
         "::QFlags<T>::@operator.::QFlags<T>::Int()::v"},
        {"::A::@operator.B@()::v", "::A::@operator.B()", "v", "v", "v", "::A::@operator.B()::v"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        // The name is encoded here and results are decoded, so the table reads as the analyser's
        // text.
        encodeQualifiedName(name);
        SCOPED_TRACE(std::string("name: ") + c.name);
        EXPECT_EQ(decodeQualifiedName(scopeName(name)), c.scope);
        EXPECT_EQ(decodeQualifiedName(lastComponent(name)), c.last);
        EXPECT_EQ(decodeQualifiedName(lastComponentWithTemplateArgs(name)), c.lastWithTemplateArgs);
        EXPECT_EQ(decodeQualifiedName(lastComponentName(name)), c.lastName);
        EXPECT_EQ(decodeQualifiedName(blankFirstParameter(name)), c.blanked);
    }
}

// A local variable's scope is its function's name, and both blank the same
// first parameter, so the variable's scope matches the function's key.
TEST(U_QualifiedNameParts, LocalVariableScopeBlanksLikeItsFunction) {
    const char* functions[] = {
        "N::f(A<x,y>,int)",
        "N::f(A<B<x,y>,z>)",
        "::QFlags<T>::@operator.::QFlags<T>::Int@()",
        "::A<int>::@operator.{c::O<{c::N::T}>}@(int,B<c,d>)",
    };
    for (const char* function : functions) {
        std::string name = function;
        encodeQualifiedName(name);
        // Appending "::v" before encoding gives the variable's name. Its scope must come out byte
        // for byte as the encoded function name.
        std::string local = std::string(function) + "::v";
        encodeQualifiedName(local);
        EXPECT_EQ(scopeName(local), name) << function;
        EXPECT_EQ(blankFirstParameter(scopeName(local)), blankFirstParameter(name)) << function;
        EXPECT_EQ(lastComponent(local), "v") << function;
    }
}

TEST(U_QualifiedNameParts, InternWithoutTemplateArgsRemovesEveryClosedList) {
    struct Case {
        const char* name;
        const char* stripped;
    } cases[] = {
        {"A#<int#>::f#<char#>#(x#)", "A::f#(x#)"},
        {"std::map#<int, std::vector<int> #>::iterator", "std::map::iterator"},
        {"A#<x", "A#<x"},
        {"A#<x#>#<y", "A#<y"},
        {"a#>b#<c#>d", "a#>bd"},
        {"a#<b#<c#>d#>e", "ad#>e"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const char* interned = internWithoutTemplateArgs(markers(c.name));
        EXPECT_EQ(notationOf(interned), c.stripped) << c.name;
        // The stripped text is interned, so the pointer must equal internName of the expected
        // text.
        EXPECT_EQ(interned, internName(markers(c.stripped))) << c.name;
    }
}

}  // namespace
