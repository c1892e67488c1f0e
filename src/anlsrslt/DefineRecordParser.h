#pragma once

#include <cstdint>
#include <string_view>

#include "anlsrslt/EncodedNameCache.h"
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
// The road of every DEFINE line: no stream, no copy of the line; a line of
// the usual shape (splitDefineRecord) is scanned once; interning a name or
// type already interned and a file equal to the previous record's allocate
// nothing, so the one allocation of a line is the define itself, which its
// FixedSizePool serves.
// Throws std::bad_alloc. Not locked: one thread only.
U_RefPtr<P_Define> parseDefineRecord(std::string_view line);

// The same; when the line gives a define, name receives what the parser
// found for its name word (EncodedNameCache.h): whether the name holds a
// template argument list's opening marker, and the way to its symbol key
// (EncodedNameCache::keyOf), which the DEFINE reader would otherwise look up
// again. Otherwise name is left as it was.
U_RefPtr<P_Define> parseDefineRecord(std::string_view line, EncodedNameCache::Names& name);

// The eleven fields of a DEFINE line, the tag word left out. The views point
// into the line, except file, which may point into a buffer of the parser
// that the next split reuses.
struct DefineRecordFields {
    std::string_view name;  // as written, not encoded
    std::string_view file;  // the raw token: quotes kept, separators as written
    std::uint32_t line = 0;
    char flag = 0;
    std::string_view kind;
    std::string_view space;
    char category = 0;
    char linkage = 0;
    std::string_view type;
    std::string_view attributes;
    // Whether name holds ':', '(' or '<', without which encoding leaves a
    // name as it is.
    bool nameMayChangeInEncoding = false;
};

// Splits line into its fields as stream extraction reads them (above) and
// checks the kind and name-space words; false for a line that breaks the
// format. A line of the usual shape (one blank between fields, an unquoted
// file field, one byte for each letter field) is scanned once; any other
// line is read field by field with a RecordLineCursor, with the same result.
bool splitDefineRecord(std::string_view line, DefineRecordFields& fields);

// The same, always field by field with a RecordLineCursor: the reference for
// the one-scan road (tests compare the two).
bool splitDefineRecordGenerally(std::string_view line, DefineRecordFields& fields);
