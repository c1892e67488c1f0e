/*
 * Writes JIS from Shift-JIS or EUC-JP. Each converter classifies the next byte, reads the rest of
 * the character with lookahead and turns it into a JIS pair. Shift-JIS pairs go through sjisToJis,
 * and EUC-JP pairs have their high bits cleared. The pair goes to a JisDesignationWriter, which
 * adds the escapes. Half-width katakana go through widenHalfWidthKatakana, which may consume a
 * following sound mark, and its full-width Shift-JIS result is converted back to JIS.
 */
#include "app/QL_JisWriters.h"

#include "app/QL_ConverterSupport.h"
#include "app/QL_JisArithmetic.h"
#include "app/QL_JisEscapes.h"
#include "util/U_Assert.h"

using converter_support::isEucByte;
using converter_support::isHalfWidthKatakana;
using converter_support::isSjisLead;
using converter_support::isSjisTrail;
using converter_support::kSingleShift2;
using converter_support::kSingleShift3;

namespace {

// The full-width Shift-JIS character of each half-width katakana 0xA1-0xDF
// (its compatibility form); the lone sound marks are the spacing marks.
constexpr int kFullWidthKatakana[0xDF - 0xA1 + 1] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342,  // 。「」、・ヲァィ
    0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B,  // ゥェォャュョッー
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E,  // アイウエオカキク
    0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E,  // ケコサシスセソタ
    0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C,  // チツテトナニヌネ
    0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E,  // ノハヒフヘホマミ
    0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A,  // ムメモヤユヨラリ
    0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,          // ルレロワン゛゜
};

constexpr int kVoicedMark = 0xDE;
constexpr int kSemiVoicedMark = 0xDF;

// 0xB6-0xC4 are カ through ト, 0xCA-0xCE are ハ through ホ, and 0xB3 is ウ.
bool takesVoicedMark(int k) {
    return (k >= 0xB6 && k <= 0xC4) || (k >= 0xCA && k <= 0xCE) || k == 0xB3;
}
bool takesSemiVoicedMark(int k) {
    return k >= 0xCA && k <= 0xCE;
}

// Writes the Shift-JIS character (lead << 8 | trail) as JIS.
void putSjisCharacter(JisDesignationWriter& writer, int sjis) {
    int c1 = sjis >> 8;
    int c2 = sjis & 0xFF;
    int plane = sjisToJis(c1, c2);
    writer.putDouble(plane, c1, c2);
}

}  // namespace

int widenHalfWidthKatakana(Source& source, int k, KatakanaForm form) {
    U_CHECK("QL_JisWriters.cpp", __LINE__,
            isHalfWidthKatakana(k) && "Only a half-width katakana can be widened.");
    // mark may be negative at the end of the input; it then matches neither sound mark.
    int mark = source.next();
    bool afterSingleShift = false;
    // In the EUC-JP form a sound mark comes as SS2 and the mark byte, so both must be read.
    if (form == KatakanaForm::Euc && mark == kSingleShift2) {
        afterSingleShift = true;
        mark = source.next();
    }
    bool voiced = mark == kVoicedMark && takesVoicedMark(k);
    bool semiVoiced = mark == kSemiVoicedMark && takesSemiVoicedMark(k);
    if (!voiced && !semiVoiced) {
        // Give back what was read. An SS2 followed by the end of the input is
        // given back as well: it is a character cut off, copied as it stands.
        if (mark >= 0) {
            // A negative end marker is not given back; only real bytes are.
            source.Unget(mark);
        }
        if (afterSingleShift) {
            // SS2 is given back after the byte that followed it, reversing the order they were
            // read.
            source.Unget(kSingleShift2);
        }
    }

    // The index runs from 0 for 0xA1 to 62 for 0xDF.
    int sjis = kFullWidthKatakana[k - 0xA1];
    int trail = sjis & 0xFF;
    if (voiced) {
        // ウ is special because its voiced form lies outside the カ-ト block.
        if (sjis == 0x8345) {
            sjis = 0x8394;  // ウ to ヴ
        } else if ((trail >= 0x4A && trail <= 0x67) || (trail >= 0x6E && trail <= 0x7A)) {
            sjis += 1;
        }
    } else if (semiVoiced && trail >= 0x6E && trail <= 0x7A) {
        // For example, ハ 0x836E becomes パ 0x8370.
        sjis += 2;
    }
    return sjis;
}

void convertSjisToJis(Source& source, Destination& destination, EncodingCode target) {
    JisDesignationWriter writer(destination, target);
    for (;;) {
        int c = source.next();
        if (c < 0) {
            break;
        }
        if (isSjisLead(c)) {
            int d = source.next();
            if (d < 0) {
                writer.putSingle(c);
                break;
            }
            if (!isSjisTrail(d)) {
                writer.putSingle(c);
                source.Unget(d);
                continue;
            }
            // c and d are replaced by the JIS bytes. Lead bytes 0xF0-0xFC give plane 2.
            int plane = sjisToJis(c, d);
            writer.putDouble(plane, c, d);
        } else if (isHalfWidthKatakana(c)) {
            // widenHalfWidthKatakana may consume one more byte from source, a combining sound
            // mark.
            putSjisCharacter(writer, widenHalfWidthKatakana(source, c, KatakanaForm::ShiftJis));
        } else {
            // Line ends and every other byte, in single-byte mode.
            writer.putSingle(c);
        }
    }
    writer.finish();
}

void convertEucToJis(Source& source, Destination& destination, EncodingCode target) {
    JisDesignationWriter writer(destination, target);
    for (;;) {
        int c = source.next();
        if (c < 0) {
            break;
        }
        if (isEucByte(c)) {
            int d = source.next();
            if (d < 0) {
                writer.putSingle(c);
                break;
            }
            if (!isEucByte(d)) {
                writer.putSingle(c);
                source.Unget(d);
                continue;
            }
            // Clearing the high bits gives the JIS pair, e.g. 0xB0 0xA1 becomes 0x30 0x21.
            writer.putDouble(1, c & 0x7F, d & 0x7F);
        } else if (c == kSingleShift2) {
            int d = source.next();
            if (d < 0) {
                writer.putSingle(c);
                break;
            }
            // Only a half-width katakana byte may follow SS2. Anything else leaves SS2 copied
            // alone.
            if (!isHalfWidthKatakana(d)) {
                writer.putSingle(c);
                source.Unget(d);
                continue;
            }
            putSjisCharacter(writer, widenHalfWidthKatakana(source, d, KatakanaForm::Euc));
        } else if (c == kSingleShift3) {
            // SS3 begins a three-byte plane-2 character, so two more EUC bytes must follow.
            int a = source.next();
            if (a < 0) {
                writer.putSingle(c);
                break;
            }
            if (!isEucByte(a)) {
                writer.putSingle(c);
                source.Unget(a);
                continue;
            }
            int b = source.next();
            // If the first byte is good and the second is bad, both SS3 and the first byte are
            // copied.
            if (b < 0 || !isEucByte(b)) {
                writer.putSingle(c);
                writer.putSingle(a);
                if (b < 0) {
                    break;
                }
                source.Unget(b);
                continue;
            }
            // The pair is plane 2 with the high bits cleared. It becomes the geta mark under
            // targets without plane 2.
            writer.putDouble(2, a & 0x7F, b & 0x7F);
        } else {
            writer.putSingle(c);
        }
    }
    writer.finish();
}
