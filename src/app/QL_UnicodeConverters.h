#pragma once

#include "app/Destination.h"
#include "app/Source.h"

// The conversions into UTF-16 code values. Every value goes out through
// PutCode: a StringDestination receives nothing, a FileDestination four bytes
// per value.

// Shift-JIS to UTF-16. A lead byte (0x81-0x9F, 0xE0-0xFC) with a trail byte
// 0x40-0xFC gives the value of the Shift_JIS-2004 table (a letter with a
// combining mark gives two values); 0xA1-0xDF give U+FF61-U+FF9F; 0x5C gives
// U+00A5 (yen sign), 0x7E U+203E (overline), every other byte its own value.
// Throws C_ConfigurationException "Character out of range.  Missing -en?"
// when a lead byte is followed by any other byte or by the end of the input;
// the values before it have been written.
void sjisToUnicode(Source& source, Destination& destination);

// EUC-JP to UTF-16: the text converted to Shift-JIS (convertEucToSjis), then
// sjisToUnicode over it, with its failure.
void eucToUnicode(Source& source, Destination& destination);
