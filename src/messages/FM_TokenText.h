#pragma once

#include <string>

#include "messages/FM_LexToken.h"

// The text of a token as the "show-format" listing and the evaluation errors
// give it: its token name ("%t", "F", "<=" ...); the number of a count in
// decimal; the text of a literal, a text that is exactly "%" given as "%%".
std::string tokenText(const FM_LexToken& token);

// tokenText of every token from first up to last (not included), joined by
// one blank.
std::string tokensText(FM_TokenList::const_iterator first, FM_TokenList::const_iterator last);
