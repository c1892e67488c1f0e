/*
 * Reads JIS text and writes it as EUC-JP, as Shift-JIS, or as another JIS code. Each converter
 * pulls bytes from Source and turns ESC sequences into a mode through readJisEscape. The EUC-JP
 * and Shift-JIS converters also track the SO/SI shift. A byte read ahead that cannot complete a
 * pair is handed back with Unget, so the next loop turn reads it on its own.
 */
#include "app/QL_JisReaders.h"

#include "app/QL_ConverterSupport.h"
#include "app/QL_JisArithmetic.h"
#include "app/QL_JisEscapes.h"

using converter_support::isHalfWidthKatakana;
using converter_support::isJisByte;
using converter_support::isLineEnd;
using converter_support::kEscape;
using converter_support::kShiftIn;
using converter_support::kShiftOut;
using converter_support::kSingleShift2;
using converter_support::kSingleShift3;

namespace {

// A byte that stands for a half-width katakana while shifted.
bool isShiftedKatakana(bool shifted, int c) {
    // While not shifted, no byte counts as shifted katakana.
    return shifted && c >= 0x21 && c <= 0x5F;
}

// A byte that can begin or end a JIS pair in the shift state.
bool isPairByte(bool shifted, int c) {
    // While shifted, 0x21-0x5F never begin or end a pair, but 0x60-0x7E still can.
    return isJisByte(c) && !isShiftedKatakana(shifted, c);
}

// A final escape byte that is a line end goes back to the text.
int finalByte(Source& source) {
    // The line end is still returned. The caller's comparisons fail on it, so the escape yields
    // mode 0 and the line end is read again as text.
    int c = source.next();
    if (isLineEnd(c)) {
        source.Unget(c);
    }
    return c;
}

}  // namespace

int readJisEscapeAfterDollar(Source& source) {
    int c = finalByte(source);
    // Covers both ESC "$B" and ESC "$(B". For example, ESC "$(P" gives 2 and ESC "$A" gives 0.
    if (c == '(') {
        c = finalByte(source);
    }
    if (c == 'B' || c == 'O' || c == '@') {
        return 1;
    }
    return c == 'P' ? 2 : 0;
}

int readJisEscape(Source& source) {
    int c = finalByte(source);
    if (c == '$') {
        return readJisEscapeAfterDollar(source);
    }
    if (c == '(') {
        // The byte after "(" (for example "J" or "B") is consumed and ignored. Every "(" escape
        // returns to mode 0.
        finalByte(source);
        return 0;
    }
    // This is the NEC JIS form: "K" selects double-byte, and "H" and any other byte give 0.
    return c == 'K' ? 1 : 0;
}

void convertJisToEuc(Source& source, Destination& destination) {
    int mode = 0;
    bool shifted = false;
    for (;;) {
        int c = source.next();
        if (c < 0) {
            return;
        }
        if (c == kEscape) {
            // An unknown escape gives mode 0; its bytes are consumed.
            mode = readJisEscape(source);
        } else if (isLineEnd(c)) {
            mode = 0;
            destination.put(static_cast<unsigned char>(c));
        } else if (c == kShiftOut) {
            shifted = true;
        } else if (c == kShiftIn && shifted) {
            shifted = false;
        } else if (isShiftedKatakana(shifted, c) || (mode != 0 && isHalfWidthKatakana(c))) {
            destination.put(kSingleShift2);
            destination.put(static_cast<unsigned char>(c | 0x80));
        } else if (mode != 0 && isPairByte(shifted, c)) {
            // Looks ahead one byte for the second byte of the pair.
            int d = source.next();
            if (d < 0) {
                destination.put(static_cast<unsigned char>(c));
                return;
            }
            if (!isPairByte(shifted, d)) {
                destination.put(static_cast<unsigned char>(c));
                source.Unget(d);
                continue;
            }
            // In mode 2 the SS3 prefix marks the pair as plane 2, making three bytes.
            if (mode == 2) {
                destination.put(kSingleShift3);
            }
            // For example, 0x24 0x22 becomes 0xA4 0xA2.
            destination.put(static_cast<unsigned char>(c | 0x80));
            destination.put(static_cast<unsigned char>(d | 0x80));
        } else {
            destination.put(static_cast<unsigned char>(c));
        }
    }
}

void convertJisToSjis(Source& source, Destination& destination) {
    int mode = 0;
    bool shifted = false;
    for (;;) {
        int c = source.next();
        if (c < 0) {
            return;
        }
        if (c == kEscape) {
            mode = readJisEscape(source);
            continue;
        }
        if (isLineEnd(c)) {
            mode = 0;
            destination.put(static_cast<unsigned char>(c));
            continue;
        }
        // Unlike the EUC-JP reader, SO and SI are not consumed here. They fall through to the
        // final copy and are written.
        if (!shifted && c == kShiftOut) {
            shifted = true;
        } else if (shifted && c == kShiftIn) {
            shifted = false;
        } else if (isShiftedKatakana(shifted, c)) {
            // Once the high bit is set the byte is no longer a JIS byte, so the final branch
            // copies it, e.g. 0x31 becomes 0xB1.
            c |= 0x80;
        }
        if (mode != 0 && isPairByte(shifted, c)) {
            int d = source.next();
            if (d < 0) {
                destination.put(static_cast<unsigned char>(c));
                return;
            }
            if (!isPairByte(shifted, d)) {
                destination.put(static_cast<unsigned char>(c));
                source.Unget(d);
                continue;
            }
            // The mode is passed as the plane. For example, the mode-1 pair 0x30 0x21 (row 16,
            // cell 1) becomes 0x88 0x9F.
            jisToSjis(mode, c, d);
            destination.put(static_cast<unsigned char>(c));
            destination.put(static_cast<unsigned char>(d));
        } else {
            destination.put(static_cast<unsigned char>(c));
        }
    }
}

// This converter keeps no shift state. SO, SI and shifted bytes are passed through putSingle, and
// any 0x21-0x7E bytes in a double-byte mode are paired.
void convertJisToJis(Source& source, Destination& destination, EncodingCode target) {
    JisDesignationWriter writer(destination, target);
    int mode = 0;
    for (;;) {
        int c = source.next();
        if (c < 0) {
            break;
        }
        if (c == kEscape) {
            mode = readJisEscape(source);
            // Plane 2 under a target without it: its characters are written
            // one by one as the geta mark in plane 1, designated then.
            if (mode != 2 || writer.hasPlane2()) {
                writer.designate(mode);
            }
        } else if (isLineEnd(c)) {
            mode = 0;
            // putSingle returns to single-byte mode before the line end is written, which matches
            // the reset of mode.
            writer.putSingle(c);
        } else if (mode != 0 && isJisByte(c)) {
            int d = source.next();
            if (d < 0) {
                writer.putSingle(c);
                break;
            }
            if (!isJisByte(d)) {
                writer.putSingle(c);
                source.Unget(d);
                continue;
            }
            // A mode-2 pair under a target without plane 2 is turned into the geta mark here.
            writer.putDouble(mode, c, d);
        } else {
            writer.putSingle(c);
        }
    }
    // Closes a text that ends in a double-byte mode with the single-byte designation.
    writer.finish();
}
