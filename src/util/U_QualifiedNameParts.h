#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Operations that cut an encoded qualified name (see
// U_QualifiedNameEncoding.h) into its parts. Every operation takes an encoded
// name and only reads it.
//
// The parts are found by a backward scan for the last top-level colon: the scan
// walks from the last byte to the first with two flags, toggled (not counted)
// by the template markers 0x8C/0x8D and by the parameter markers 0x8E/0x8F, and
// a brace depth, counted by '}' (up) and '{' (down; below 0 after an opening
// brace that nothing closes). The first ':' met while both flags are clear and
// the depth is 0 is the last top-level colon, unless a component that begins
// with "@operator" (at the name's start or after a ':') stands before it at
// depth 0 with no marker byte in between: such a colon belongs to the quoted
// type of a conversion operator, and the scan goes on. In 'A<B::C>::f(x::y)'
// the answer is the second colon of the "::" before f; in
// '::A::@operator.{c::O<{c::N::T}>}()' and in '::Q<T>::@operator.::Q<T>::Int()'
// (encoded) it is the colon before the '@'.
//
// The operations that return a part of the name come twice: the ...View form
// returns a view into the name (no allocation; valid as long as the name's
// bytes), the plain form a new string.

// The position of the last top-level colon of the name (see above), npos
// when there is none. One backward pass, which stops at the first top-level
// colon unless a '@' stands before it; allocates nothing. The same scan
// finds the last component of a name marked by the Trellan writer's own
// tokenizer, which uses the same marker bytes.
std::size_t lastTopLevelColon(std::string_view name);

// True when the name's last byte is 0x8F (it ends with a parameter list).
bool hasParameterList(std::string_view name);

// True when the name contains "@ClassTempParam" or "@FuncTempParam".
bool containsTemplateParameter(std::string_view name);

// True when the name does not begin with "::".
bool hasNoLeadingScope(std::string_view name);

// The scope: the text before the last top-level colon less one more byte (the
// first ':' of the "::"): 'A::B::c' gives 'A::B'. Empty when there is no
// top-level colon or it is the first byte.
std::string_view scopeNameView(std::string_view name);
std::string scopeName(std::string_view name);

// True when the scope (scopeName) contains 0x8C: the name lies inside a
// template.
bool hasTemplateScope(std::string_view name);

// The text after the last top-level colon, template arguments and parameter
// list included; the whole name when there is no top-level colon.
std::string_view lastComponentView(std::string_view name);
std::string lastComponent(std::string_view name);

// The last component up to and including its template argument list, without
// its parameter list. From the byte after the last top-level colon it walks
// forward and stops before a 0x8E; after a 0x8D; at a 0x8C after the first
// 0x8D that follows (before the 0x8C when none follows); and after a '@' that
// is not the component's first byte, unless a 0x8C follows that '@' directly
// and a 0x8D after it: then the walk takes in that list and goes on. A name
// without a top-level colon is returned whole, parameter list included.
std::string_view lastComponentWithTemplateArgsView(std::string_view name);
std::string lastComponentWithTemplateArgs(std::string_view name);

// The last component without template arguments and parameter list: from the
// byte after the last top-level colon up to the first 0x8C or 0x8E; a '@' that
// is not the component's first byte is kept and ends it. A name without a
// top-level colon is returned whole, parameter list included.
std::string_view lastComponentNameView(std::string_view name);
std::string lastComponentName(std::string_view name);

// In lastComponentWithTemplateArgs of the name: the text from its first 0x8C
// through its last 0x8D, both markers included. Empty when either marker is
// missing or the last 0x8D stands before the first 0x8C.
std::string_view lastComponentTemplateArgsView(std::string_view name);
std::string lastComponentTemplateArgs(std::string_view name);

// The name used for lastComponentTemplateArgs by the analysis-result
// library; the same operation.
inline std::string templateArgsOfLastComponent(std::string_view name) {
    return lastComponentTemplateArgs(name);
}

// The text of the final parameter list: when the name ends with 0x8F and at
// least one byte stands between its last 0x8E and that 0x8F, those bytes;
// otherwise empty ('f()' gives "").
std::string_view parameterListTextView(std::string_view name);
std::string parameterListText(std::string_view name);

// The name used for parameterListText by the analysis-result library; the
// same operation.
inline std::string parameterText(std::string_view name) {
    return parameterListText(name);
}

// A copy of the name in which the first parameter of its final parameter list
// is one blank: when the name ends with 0x8F and contains 0x8E, the bytes
// between its last 0x8E and the end of the first parameter become one blank.
// The first parameter ends at the first 0x90 after that 0x8E which stands
// outside every '<' ... '>' written in the list (brackets inside parentheses,
// and those of "->", ">=" and "<=", are not counted), or at the final 0x8F
// when the brackets balance without one; when they never balance, at the
// first 0x90 after the 0x8E (the final 0x8F when there is none). 'f(int,char)'
// gives 'f( ,char)', 'f(A<x,y>,int)' gives 'f( ,int)', 'f(int)' and 'f()' give
// 'f( )' (all encoded). Any other name comes back unchanged. One forward pass
// over the list; allocates only the result.
std::string blankFirstParameter(std::string_view name);

// blankFirstParameter without a copy for a name it leaves unchanged: a view
// of the name itself, or of buffer (overwritten) holding the blanked copy.
// The view lives as long as the name and the buffer are left alone.
std::string_view blankFirstParameter(std::string_view name, std::string& buffer);

// internName of a copy of the name without its template argument lists: from
// the start, each 0x8C with the first 0x8D after it and everything between
// them is removed; a 0x8C without a 0x8D after it ends the removal and is
// kept with the rest. Linear in the length of the name. Never null.
const char* internWithoutTemplateArgs(std::string_view name);

// The forms that the derived-name cache of the analysis-result library
// stores: each takes the name and the type text of a definition, reads only
// the name and returns the result of the operation of the same name.
using U_DerivedNameFunction = std::string (*)(const std::string& name, const std::string& type);
using U_DerivedNamePredicate = bool (*)(const std::string& name, const std::string& type);

bool hasTemplateScopeCallback(const std::string& name, const std::string& type);
std::string blankFirstParameterCallback(const std::string& name, const std::string& type);
std::string lastComponentCallback(const std::string& name, const std::string& type);
std::string lastComponentWithTemplateArgsCallback(const std::string& name, const std::string& type);
std::string lastComponentNameCallback(const std::string& name, const std::string& type);
std::string lastComponentTemplateArgsCallback(const std::string& name, const std::string& type);
std::string scopeNameCallback(const std::string& name, const std::string& type);
std::string parameterListTextCallback(const std::string& name, const std::string& type);
