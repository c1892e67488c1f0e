/*
 * Produces UTF-16 code units from Shift-JIS or EUC-JP text, writing each one through PutCode.
 * sjisToUnicode maps pairs with the Shift_JIS-2004 table and single bytes by fixed rules.
 * eucToUnicode first converts the whole input to Shift-JIS in memory, then runs sjisToUnicode over
 * it.
 */
#include "app/QL_UnicodeConverters.h"

#include <string_view>

#include "app/C_ConfigurationException.h"
#include "app/MemoryDestination.h"
#include "app/MemorySource.h"
#include "app/QL_ConverterSupport.h"
#include "app/QL_SjisEucConverters.h"
#include "app/QL_SjisUnicodeTable.h"

using converter_support::isHalfWidthKatakana;
using converter_support::isSjisLead;
using converter_support::isSjisTrail;

void sjisToUnicode(Source& source, Destination& destination) {
    for (;;) {
        int c = source.next();
        if (c < 0) {
            return;
        }
        if (isSjisLead(c)) {
            int t = source.next();
            // A lead byte whose next byte is not a trail byte ends the conversion with a
            // configuration error.
            if (!isSjisTrail(t)) {
                throw C_ConfigurationException("Character out of range.  Missing -en?");
            }
            destination.PutCode(sjisUnicodeValue(c, t));
            if (std::uint16_t mark = sjisUnicodeCombiningMark(c, t); mark != 0) {
                destination.PutCode(mark);
            }
        } else if (isHalfWidthKatakana(c)) {
            // Half-width katakana map by an offset: 0xA1 - 0x40 + 0xFF00 = 0xFF61.
            destination.PutCode(static_cast<std::uint32_t>(c - 0x40 + 0xFF00));
        } else if (c == 0x5C) {
            destination.PutCode(0x00A5);
        } else if (c == 0x7E) {
            destination.PutCode(0x203E);
        } else {
            destination.PutCode(static_cast<std::uint32_t>(c));
        }
    }
}

void eucToUnicode(Source& source, Destination& destination) {
    // The Shift-JIS text is held as bytes, so that a NUL in it does not end it.
    MemoryDestination sjis;
    // The whole input is converted before any code is written, so the memory used grows with the
    // input.
    convertEucToSjis(source, sjis);
    std::string_view bytes = sjis.bytes();
    MemorySource sjisSource(bytes.data(), bytes.size());
    sjisToUnicode(sjisSource, destination);
}
