#pragma once

#include "messages/FM_LexToken.h"

// Compiles the output format [begin, end) and appends its tokens to tokens.
//
// Literal text becomes literal tokens; "%" and a letter a value or a setting
// ("%t", "%w40", "%i(  )", "%R(3,ab)" ...); "%?" a condition (an operand,
// optionally a comparison and a second operand) that "%(", "%:" and "%)"
// follow; "%%" and a "%" at the end a literal "%". An unknown letter after
// "%" stays literal text with its "%".
//
// Throws FM_ParseException: "Unexpected end" when the format ends inside a
// condition or an argument, else the rest of the format from the fault.
// Tokens appended before the fault stay in the list. Once compiled, the list
// is shown (showCompiledFormat). The compilation needs no stack depth that
// grows with the format.
void compileFormat(const char* begin, const char* end, FM_TokenList& tokens);

// When the debug word "show-format" is given, writes the whole list's
// tokensText and a line end to standard output; else nothing. For a caller
// that uses a list compiled before as if it compiled it again.
void showCompiledFormat(const FM_TokenList& tokens);
