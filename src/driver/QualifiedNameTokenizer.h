#pragma once

#include <cstdint>
#include <deque>
#include <string>

// The Trellan writer's own marking of qualified names.
//
// Before the writer splits a name or a type text, or prints it, it marks the
// punctuation of the outermost level with the bytes of the qualified-name
// encoding (util/U_QualifiedNameEncoding.h): 0x8C for '<', 0x8D for '>',
// 0x8E for '(', 0x8F for ')' and 0x90 for ','. A split on those bytes then
// never cuts inside a nested argument list.
//
// This marking differs from encodeQualifiedName on purpose, and the two must
// not be mixed up: the commas of the outermost template argument list are
// marked too; inside the outermost parameter list '<' is not tracked, so the
// commas of template arguments written there are marked as well; and every
// single ':' swallows the byte after it (in "a:(b)" the '(' is never seen).

// The tokenizer's pushdown stack: the state on top (the last element) decides
// how the current byte is treated. Owned by the caller, who hands in a new,
// empty stack for every name.
using TokenizerStateStack = std::deque<std::int32_t>;

// The states that the stack holds.
namespace TokenizerState {
inline constexpr std::int32_t kTopLevel = 0;           // outermost level of the name
inline constexpr std::int32_t kAfterColon = 1;         // after a ':', a second may follow
inline constexpr std::int32_t kComponentStart = 2;     // after "::", a component begins
inline constexpr std::int32_t kNestedTemplate = 3;     // inside a nested '<' ... '>'
inline constexpr std::int32_t kScopeTag = 4;           // inside '{' ... '}'
inline constexpr std::int32_t kNestedParentheses = 5;  // inside a nested '(' ... ')'
inline constexpr std::int32_t kParameterList = 6;      // inside the outermost '(' ... ')'
inline constexpr std::int32_t kTemplateArguments = 7;  // inside the outermost '<' ... '>'
}  // namespace TokenizerState

// Marks the outermost punctuation of name in place, scanning it once:
//   - the outermost '<' and '>' become 0x8C and 0x8D, the outermost '(' and
//     ')' become 0x8E and 0x8F;
//   - a ',' directly inside the outermost parameter list or the outermost
//     template argument list becomes 0x90;
//   - brackets nested inside the outermost ones keep their characters, as does
//     everything inside a '{' ... '}' scope tag; an unbalanced ')' or '>' at
//     the outermost level is left as it is;
//   - after "::" one name component is scanned: an identifier (ASCII letter
//     or '_', then letters, digits and '_'), or '@' followed by one of the
//     codes co, de, UN, BL, pr, Fu, Cl, dp, un and an identifier, or any other
//     '@' word, which runs unscanned up to the next '@'; that closing '@' is
//     erased from the name (the only change of length). A component that
//     starts with any other byte is passed over up to the next '@' or the end.
// Every other byte, those above 0x7F and the five marker bytes included, is an
// ordinary character. Pushes kTopLevel onto states first and never pops it;
// afterwards states holds kTopLevel at the bottom and above it the states of
// the groups left open (for "f(a" that is kParameterList). Linear in the
// length of the name. Throws std::bad_alloc only when the stack cannot grow.
void tokenizeQualifiedName(TokenizerStateStack& states, std::string& name);
