#pragma once

#include <string>
#include <string_view>

// The text of the first scope tag of a name or type text, which need not be
// marked. A scope tag is '{', one of the letters c, s, u or e, ':', the scope
// text and '}'; for a well-formed tag the result is the ':' followed by the
// scope text, without the closing brace: 'x::{c:Outer}' gives ':Outer'.
//
// Empty when the text holds no "::", when its first '{' (searched from the
// beginning, wherever the "::" is) is not followed by one of the four letters
// and a ':' ('{q:x}::y' gives ""), or when it has no '{'. Otherwise the walk
// starts at that ':' with depth 1 and runs to the end of the text: a '{' adds
// one, a '}' takes one away, and every byte at which the depth, once updated,
// is not 0 is appended. The walk does not stop at depth 0, so a later brace
// group is appended too ('x::{c:A}y{z}' gives ':A{z'), and so is whatever
// follows a surplus '}' ('x::{c:A}}b' gives ':A}b').
std::string scopeTag(std::string_view text);
