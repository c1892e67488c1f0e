#pragma once

#include "app/Destination.h"
#include "app/QL_Encoding.h"
#include "app/Source.h"

// Converts the characters of source into destination from the encoding from
// to the encoding to, reading the source to its end, with the converter of
// the pair:
//   to 4 (EUC-JP)     from 8: convertSjisToEuc; from 16, 32, 64, 128: convertJisToEuc
//   to 8 (Shift-JIS)  from 4: convertEucToSjis; from 16, 32, 64, 128: convertJisToSjis
//   to 16, 32, 64, 128 from 4: convertEucToJis; from 8: convertSjisToJis;
//                      from 16, 32, 64, 128: convertJisToJis (to the target's escapes)
//   to 256 (UTF-16)   from 4: eucToUnicode; from 8: sjisToUnicode
//   every other pair (the same code for 2, 4, 8; any pair with 1 or 2; from
//   256; to 256 from a JIS code): copyCharacters.
// Throws only what the converter throws (the UTF-16 conversions).
void translateStream(Source& source, Destination& destination, EncodingCode from, EncodingCode to);

// Writes every byte read, unchanged.
void copyCharacters(Source& source, Destination& destination);
