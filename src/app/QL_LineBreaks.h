#pragma once

#include <cstddef>
#include <vector>

#include "app/QL_Encoding.h"
#include "app/U_SharedString.h"

// The byte positions of text (in the encoding code: 4 EUC-JP, 8 Shift-JIS,
// 16, 32, 64, 128 JIS; any other code is read as single bytes) before which a
// line may be broken, ascending, followed by the text's length; so the number
// of break positions is the size less one. Position 0 is never one.
//
// A double-byte character may be preceded by a break unless it is one of the
// characters that never begin a line (noBreakBefore: closing punctuation and
// brackets, iteration and prolonged-sound marks, small kana, sound marks,
// degree, minute, second, Celsius and percent signs) or the character before
// it is one that never ends a line (noBreakAfter: opening brackets and quotes;
// yen, dollar, cent, pound, at, section, postal and sharp signs). In JIS a
// break before the first character after an escape falls before the escape.
// A single-byte character may be preceded by a break when the byte before it
// is a blank and it is neither a blank nor a punctuation character followed
// by a blank.
//
// Double-byte characters: EUC-JP 0x8E and 0xA1-0xFE with one more byte, 0x8F
// with two; Shift-JIS lead bytes 0x81-0x9F, 0xE0-0xEF with one more byte; JIS
// pairs between designations (ESC "$" and one byte, or "$(" and one byte;
// for code 64 ESC "K"), ended by ESC "(" and one byte (code 64: ESC "H"). Any
// other escape writes "Invalid esc sequence" and a line end to standard error
// and is skipped as its ESC alone.
std::vector<std::size_t> lineBreakPositions(const U_SharedString& text, EncodingCode code);
