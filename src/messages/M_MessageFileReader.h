#pragma once

#include <string>

class M_MessageTable;

// Reads one message file into table and into the process-wide level tables
// (M_LevelTable.h).
//
// path is in the internal encoding; the file is opened through
// itranstreambuf in the current encoding, so a file in Shift-JIS arrives in
// EUC-JP. A file that cannot be opened defines nothing and nothing is
// written; the exceptions of the translated open (an invalid encoding, a
// temporary translation that cannot be made) pass to the caller.
//
// Lines: a line ending in a backslash continues on the next line (two
// backslashes there stand for "@@"), carriage returns at the end of a line
// are dropped first; a continuation at the end of the file is dropped. An
// empty line or one beginning with '*' is a comment. "#define <level>
// <number> <description>" gives a level its number and description,
// "#levelname <number> <name>" gives a level number its display name; any
// other directive word writes "Warning - Unknown directive '<word>'" to
// standard error. Any other line is "<number> <level> <text>[@@<text2>]".
// A message or directive line whose number field is not a decimal integer
// within 32 bits is skipped silently.
//
// The first definition of a number in this file replaces the table's
// definition; a later one in the same file replaces it only when its level
// number (as known at that line) is lower, or with standard set, higher.
void readMessageFile(const std::string& path, M_MessageTable& table, bool standard);
