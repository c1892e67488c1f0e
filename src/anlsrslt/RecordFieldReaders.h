#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "anlsrslt/FilenameProxy.h"
#include "util/U_Ref.h"

class RecordLineCursor;

// Field readers shared by the readers of the record lines: the file-name
// field, which becomes the shared FilenameProxy of its file, and the category
// letter of DEFINE and LIT records.
//
// The file field goes through a one-entry cache (process-wide, created on
// first use, kept until exit, spanning record files): the last file text
// looked up and its proxy. Consecutive records of one file, the common case,
// cost one comparison with A-Z folded. Behind it, every file text met before
// (byte for byte) keeps its proxy, so that a text is made canonical once;
// only a new text computes a canonical path and asks the proxy store. Both
// live until exit. Not locked: one thread only.
// Nothing here reports anything.

// Reads one literal token from in (U_LiteralToken: blanks skipped, a quoted
// token may hold blanks; a tab is no separator) and sets out to the proxy of
// the file it names (fileProxyForText). An empty token, at the end of the
// input, is looked up like any other text. Returns in.
std::istream& readFileField(std::istream& in, U_RefPtr<FilenameProxy>& out);

// The same reading from a record line cursor (RecordLineCursor::
// readLiteralToken); the fast road of the record readers. Sets out even when
// the cursor fails. Returns cursor. Allocates nothing on a cache hit once its
// token buffer has grown.
RecordLineCursor& readFileField(RecordLineCursor& cursor, U_RefPtr<FilenameProxy>& out);

// Sets out to the proxy of the file named by text, never leaving it unset:
// a text longer than one byte that begins and ends with '"' loses those two
// quotes; a text equal to the cached one with A-Z folded gives the cached
// proxy; otherwise every '\' becomes '/', the path is made canonical
// (fromInternalPath, once per distinct text) and
// FilenameProxy::get gives the proxy, which is cached with the text (quotes
// removed, separators as given).
// Throws std::bad_alloc.
void fileProxyForText(std::string_view text, U_RefPtr<FilenameProxy>& out);

// Category code of a category letter: 'N' 0, 'B' 2, 'P' 3, 'C' 4, 'T' 5,
// 'R' 6, 'S' 7, '-' 8, any other byte 1.
std::uint8_t decodeCategoryLetter(char letter);

// Category codes as decodeCategoryLetter gives them.
namespace P_Category {
inline constexpr std::uint8_t kN = 0;
inline constexpr std::uint8_t kOther = 1;
inline constexpr std::uint8_t kB = 2;
inline constexpr std::uint8_t kP = 3;
inline constexpr std::uint8_t kC = 4;
inline constexpr std::uint8_t kT = 5;
inline constexpr std::uint8_t kR = 6;
inline constexpr std::uint8_t kS = 7;
inline constexpr std::uint8_t kNone = 8;  // '-'
}  // namespace P_Category
