#pragma once

#include <string>

#include "messages/FM_Context.h"
#include "messages/FM_LexToken.h"

// Evaluates a compiled format from it for the context's diagnostic and
// returns its text. Stops at the end of the list, or in front of a "%:" or
// "%)" that closes no conditional (not consumed); it is left there.
// Settings ("%w", "%i", "%q" ...) change the context's layout. Of a
// conditional both parts are evaluated: the one not taken on a copy of the
// layout as it was when the conditional began, whose text and settings are
// then dropped, so its errors are still raised. Conditionals nest to any
// depth without growing the call stack.
//
// Throws FM_ParseException: "Unexpected end" where the list ends inside a
// conditional or where a token is needed for a value; otherwise the token
// texts (tokensText) from the faulty token, or for a conditional without
// "%(" from its first operand, to the end of the list. A location value
// ("%f", "%F", "%B", "%l", "%c", "%C", "%^", the conditions F, L and C) of a
// diagnostic without location is such a fault, and so is a value that would
// add more than 1 MiB to the text (the caret line of a larger column, a
// repetition whose count times its text is larger): the tokens from the
// "%^" or "%R". The context's layout is then unspecified.
std::string evaluateFormat(FM_TokenList::const_iterator& it, FM_TokenList::const_iterator end,
                           FM_Context& context);

// The text value of the token at it (it is advanced past it and past the
// arguments a setting or a repetition takes), appended to out or returned.
// Throws as evaluateFormat.
void appendVariable(std::string& out, FM_TokenList::const_iterator& it,
                    FM_TokenList::const_iterator end, FM_Context& context);
std::string evaluateVariable(FM_TokenList::const_iterator& it, FM_TokenList::const_iterator end,
                             FM_Context& context);
