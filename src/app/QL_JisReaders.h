#pragma once

#include "app/Destination.h"
#include "app/QL_Encoding.h"
#include "app/Source.h"

// The converters that read JIS. One reader serves all four JIS codes (16, 32,
// 64, 128): the variant of the input is not examined. Each keeps a
// designation mode (0 single-byte, 1 double-byte: JIS X 0208 or plane 1 of
// JIS X 0213, 2 the supplementary plane), 0 at start, changed by escapes
// (readJisEscape) and reset by every CR and LF, which are written: a
// designation does not survive a line end. Escapes are consumed, not written.
//
// The shift state: SO (0x0E) shifts, SI (0x0F) ends it; while shifted the
// bytes 0x21-0x5F are half-width katakana (JIS X 0201).
//
// In a double-byte mode a pair is made only of two bytes 0x21-0x7E (not
// shifted katakana). A lead byte with any other next byte is copied alone and
// that byte is given back (Unget) and read on its own; a lead byte cut off by
// the end of the input is copied as it stands; any other byte is copied.

// Reads the rest of an escape whose ESC was just read and returns the mode it
// selects: "$" then an optional "(" then "B", "O" or "@" gives 1, "P" 2, any
// other byte 0; "(" and one more byte gives 0; "K" gives 1; any other byte 0
// (so ESC "H" returns to single-byte mode). A CR or LF where an escape byte
// is expected is given back, not consumed: the line end stays in the text.
int readJisEscape(Source& source);

// The part of readJisEscape that follows "$": an optional "(", then "B", "O"
// or "@" gives 1, "P" 2, anything else 0 (a CR or LF is given back).
int readJisEscapeAfterDollar(Source& source);

// JIS to EUC-JP: pairs get their high bits set (behind SS3 in mode 2);
// katakana (shifted, or 8-bit 0xA1-0xDF in a double-byte mode) become SS2 and
// the byte with its high bit set. SO and SI are not written.
void convertJisToEuc(Source& source, Destination& destination);

// JIS to Shift-JIS: pairs are mapped for the plane of the mode; shifted
// katakana get their high bit set. SO and SI are written.
void convertJisToSjis(Source& source, Destination& destination);

// JIS to the JIS code target: escapes are rewritten with target's texts (one
// that does not change the mode is dropped), pairs copied; before a line end,
// a single byte and the end of the input the writer returns to single-byte
// mode. Pairs of plane 2 become the geta mark where target has no plane 2.
void convertJisToJis(Source& source, Destination& destination, EncodingCode target);
