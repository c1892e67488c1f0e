#pragma once

#include "messages/R_BinaryFile.h"
#include "util/U_Filename.h"
#include "util/U_Identifier.h"
#include "util/U_Location.h"
#include "util/U_MacroHistory.h"

// The readers of the compound values of a layout-3 error file. Each reads an
// id first: an id known to its table (R_ReaderData) gives the stored entry
// and nothing more is read; otherwise the value's full form follows, is
// read, stored and returned. A new identifier or file name goes at the end
// of its table whatever id the file gave it; a new location goes at its id,
// after the locations nested in it.
//
// Each throws what R_BinaryFile throws when the file ends or fails inside
// the value, and R_ReadingException for input outside the format: a negative
// id or length, nesting of locations and macro steps beyond
// kMaxErrorFileNesting (counted together with what the caller has open, see
// R_NestingLevel; a back-referenced location counts with its own depth), and
// an unset location where a set one is required (an instantiated-from
// location).

// An identifier: id, then for a new one an int32 length and that many bytes,
// interned up to the first NUL byte.
U_Identifier readIdentifier(R_BinaryFile& file);

// A file name: id, then for a new one the full path and the given name,
// both strings taken as they are (no conversion, no canonical form).
U_Filename readFilename(R_BinaryFile& file);

// A location: id, then for a new one its file, line, column, parts byte and
// the optional parts in the order include location, macro history, HL file
// and line, instantiated-from location and entity text. Unset only when a
// back-reference names a slot that holds none; callers that need a set
// location test it.
U_Location readLocation(R_BinaryFile& file);

// A macro history: the steps' location, macro identifier and has-next byte,
// as long as has-next is not 0; never unset. Read in a loop, not by
// recursion.
U_RefPtr<U_MacroHistory> readMacroHistory(R_BinaryFile& file);
