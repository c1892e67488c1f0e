#pragma once

#include <string>
#include <string_view>

#include "messages/M_Diagnostic.h"
#include "util/U_Ref.h"

// A message text with its parameter places filled from the diagnostic:
// "%<n>s" gives the text (toString) of parameter n, counted from 1 ("%s"
// and "%0s" the first), or "{parameter <n> not available}" when the
// diagnostic has fewer; "%<n>" before another character c gives "%", n when
// it is above 0, and c. A backslash before "n" gives a line feed, before "t"
// a tab, before any other character that character alone. A "%" with its
// digits or a backslash that the end of the text cuts short is dropped, and
// the text ends there. Places of any number of digits are read without
// overflow.
std::string substituteParameters(const std::string& text, const U_RefPtr<M_Diagnostic>& diagnostic);

// The same, appended to out.
void appendSubstitutedParameters(std::string& out, std::string_view text,
                                 const M_Diagnostic& diagnostic);
