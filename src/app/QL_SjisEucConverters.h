#pragma once

#include "app/Destination.h"
#include "app/Source.h"

// The converters between Shift-JIS and EUC-JP. Each reads the source to its
// end and writes the converted bytes; half-width katakana stay half-width,
// line ends and ASCII are copied. Malformed text is never reported:
//  - a lead byte followed by a byte that cannot be its trail byte is copied
//    on its own, and that byte is given back (Unget) and converted on its
//    own;
//  - a character cut off by the end of the input is copied as it stands.
// Neither throws (beyond what the source and destination throw).

// Shift-JIS to EUC-JP. A lead byte (0x81-0x9F, 0xE0-0xFC) with a trail byte
// 0x40-0xFC becomes its EUC-JP pair, behind SS3 (0x8F) for plane 2 (lead
// bytes 0xF0-0xFC); a half-width katakana 0xA1-0xDF becomes SS2 (0x8E) and
// the byte; every other byte is copied.
void convertSjisToEuc(Source& source, Destination& destination);

// EUC-JP to Shift-JIS. A pair of bytes 0xA1-0xFE becomes its Shift-JIS pair
// (plane 1); SS2 with 0xA1-0xDF becomes the katakana byte alone; SS3 with
// two bytes 0xA1-0xFE becomes the plane 2 Shift-JIS pair. After SS3 a good
// first byte with a bad second one is copied with the SS3 and the second
// byte is given back. Every other byte is copied.
void convertEucToSjis(Source& source, Destination& destination);
