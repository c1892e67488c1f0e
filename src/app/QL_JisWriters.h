#pragma once

#include "app/Destination.h"
#include "app/QL_Encoding.h"
#include "app/Source.h"

// The converters that write JIS (codes 16, 32, 64, 128) from Shift-JIS and
// from EUC-JP. A designation (ESC and the code's text of jisEscapeTable) is
// written only when the mode changes; the writer returns to single-byte mode
// before every CR or LF, before every single byte, and at the end of the
// input. So a line end is never written inside a double-byte designation and
// never swallowed into a character. Half-width katakana are widened to their
// full-width characters (with a following sound mark where it combines).
// Characters of plane 2 become the geta mark under codes that cannot
// designate plane 2 (see JisDesignationWriter).
//
// Malformed input is copied as single bytes in single-byte mode: a lead byte
// whose next byte cannot be its trail byte is copied alone and that byte is
// given back (Unget) and converted on its own; a character cut off by the end
// of the input is copied as it stands.

// The form of the text a half-width katakana is read from.
enum class KatakanaForm {
    ShiftJis,  // one byte 0xA1-0xDF
    Euc,       // SS2 (0x8E) and a byte 0xA1-0xDF
};

// The full-width Shift-JIS character (lead << 8 | trail) of the half-width
// katakana k (0xA1-0xDF) already read from source. The following character
// is looked at: a voiced sound mark 0xDE after カ-ト, ハ-ホ or ウ, or a
// semi-voiced sound mark 0xDF after ハ-ホ, is consumed and combines (ガ, ヴ,
// パ); anything else is given back (Unget; in the Euc form the byte after SS2
// and then SS2). The lone marks become ゛ (0x814A) and ゜ (0x814B).
int widenHalfWidthKatakana(Source& source, int k, KatakanaForm form);

// Shift-JIS to the JIS code target.
void convertSjisToJis(Source& source, Destination& destination, EncodingCode target);

// EUC-JP to the JIS code target. After SS3 a good first byte with a bad second
// one is copied with the SS3 and the second byte is given back.
void convertEucToJis(Source& source, Destination& destination, EncodingCode target);
