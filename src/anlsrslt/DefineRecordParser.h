#pragma once

#include <string_view>

#include "anlsrslt/P_Define.h"
#include "util/U_Ref.h"

// The parser of a "<DEFINE>" record line. The line, tag included, holds
// eleven fields read as the standard stream extraction reads them (words and
// characters separated by white space; the file field by blanks alone):
//   tag word, qualified name (encoded with the marker bytes), file (a token;
//   a double-quoted one may hold blanks and loses its quotes), line (an
//   unsigned decimal number), flag letter, kind word ("D?"), name-space word
//   (two bytes), category letter, linkage letter, type word, attribute word.
// Anything after the eleventh field is ignored.
//
// Returns a new define holding the interned name and type, the file's shared
// proxy (readFileField) and the decoded codes (DefineCodes.h). Two equal lines
// give two distinct defines.
//
// A line that breaks the format gives an unset pointer and has no other
// effect on the model: too few fields, a line number that is not an unsigned
// number or does not fit 32 bits, a kind word that is not two bytes
// beginning with 'D', a name-space word that is not two bytes. Nothing is
// reported, and nothing is interned or looked up for such a line: the whole
// line is checked before any of its texts reaches a store.
//
// The road of every DEFINE line: no stream, no copy of the line; interning a
// name or type already interned and a file equal to the previous record's
// allocate nothing, so a line costs one allocation, the define itself.
// Throws std::bad_alloc. Not locked: one thread only.
U_RefPtr<P_Define> parseDefineRecord(std::string_view line);
