/*
 * Converts byte streams between Shift-JIS and EUC-JP one character at a time. Each function pulls
 * a byte with next, sorts it by its first byte, reads the further bytes the character needs and
 * writes the result to the destination. The JIS arithmetic helpers do the code mapping. A byte
 * that cannot continue a character is handed back with Unget, so the loop sorts it again as the
 * start of a new one.
 */
#include "app/QL_SjisEucConverters.h"

#include "app/QL_ConverterSupport.h"
#include "app/QL_JisArithmetic.h"

using converter_support::copyAsciiRun;
using converter_support::isEucByte;
using converter_support::isHalfWidthKatakana;
using converter_support::isSjisLead;
using converter_support::isSjisTrail;
using converter_support::kSingleShift2;
using converter_support::kSingleShift3;

void convertSjisToEuc(Source& source, Destination& destination) {
    for (;;) {
        int c = source.next();
        // End of input is negative and so also below 0x80, so one test separates ASCII and end
        // from the multi-byte cases.
        if (c < 0x80) {
            if (c < 0) {
                return;
            }
            destination.put(static_cast<unsigned char>(c));
            copyAsciiRun(source, destination);
            continue;
        }
        if (isSjisLead(c)) {
            int d = source.next();
            if (d < 0) {
                destination.put(static_cast<unsigned char>(c));
                return;
            }
            // The lead is written alone and d goes back to the source, so that, for example, an
            // ASCII byte after a stray lead is still converted as ASCII.
            if (!isSjisTrail(d)) {
                destination.put(static_cast<unsigned char>(c));
                source.Unget(d);
                continue;
            }
            // sjisToJis leaves the JIS row and cell in c and d; a result of 2 marks a plane 2
            // character, which needs the SS3 prefix.
            if (sjisToJis(c, d) == 2) {
                destination.put(kSingleShift3);
            }
            // Setting the high bit turns each JIS byte into its EUC-JP byte, for example 0x30 into
            // 0xB0.
            destination.put(static_cast<unsigned char>(c | 0x80));
            destination.put(static_cast<unsigned char>(d | 0x80));
        } else if (isHalfWidthKatakana(c)) {
            destination.put(kSingleShift2);
            destination.put(static_cast<unsigned char>(c));
        } else {
            destination.put(static_cast<unsigned char>(c));
        }
    }
}

void convertEucToSjis(Source& source, Destination& destination) {
    for (;;) {
        int c = source.next();
        if (c < 0x80) {
            if (c < 0) {
                return;
            }
            destination.put(static_cast<unsigned char>(c));
            copyAsciiRun(source, destination);
            continue;
        }
        if (isEucByte(c)) {
            int d = source.next();
            if (d < 0) {
                destination.put(static_cast<unsigned char>(c));
                return;
            }
            // A bad second byte is returned to the source, just as a bad Shift-JIS trail is.
            if (!isEucByte(d)) {
                destination.put(static_cast<unsigned char>(c));
                source.Unget(d);
                continue;
            }
            // Stripping the high bit gives the JIS row and cell, which jisToSjis rewrites in place
            // into the Shift-JIS pair.
            c &= 0x7F;
            d &= 0x7F;
            jisToSjis(1, c, d);
            destination.put(static_cast<unsigned char>(c));
            destination.put(static_cast<unsigned char>(d));
        } else if (c == kSingleShift2) {
            int d = source.next();
            if (d < 0) {
                destination.put(kSingleShift2);
                return;
            }
            // SS2 before a byte that is not katakana is kept as SS2, and that byte is read again
            // on its own.
            if (isHalfWidthKatakana(d)) {
                destination.put(static_cast<unsigned char>(d));
            } else {
                destination.put(kSingleShift2);
                source.Unget(d);
            }
        } else if (c == kSingleShift3) {
            int a = source.next();
            if (a < 0) {
                destination.put(kSingleShift3);
                return;
            }
            if (!isEucByte(a)) {
                destination.put(kSingleShift3);
                source.Unget(a);
                continue;
            }
            int b = source.next();
            // The good first byte is kept with SS3 and only the bad or missing second byte is
            // dealt with again.
            if (b < 0 || !isEucByte(b)) {
                destination.put(kSingleShift3);
                destination.put(static_cast<unsigned char>(a));
                if (b < 0) {
                    return;
                }
                source.Unget(b);
                continue;
            }
            a &= 0x7F;
            b &= 0x7F;
            jisToSjis(2, a, b);
            destination.put(static_cast<unsigned char>(a));
            destination.put(static_cast<unsigned char>(b));
        } else {
            destination.put(static_cast<unsigned char>(c));
        }
    }
}
