#pragma once

#include "app/Destination.h"
#include "app/QL_Encoding.h"
#include "app/U_SharedString.h"

// The texts written after ESC (0x1B) to designate the character sets of a JIS
// code: index 0 the single-byte set, 1 the double-byte set (JIS X 0208 or
// plane 1 of JIS X 0213), 2 the supplementary plane, empty where the code
// has none.
//   16: "(J" "$@" ""    32: "(J" "$B" ""    64: "H" "K" ""
//   128: "(J" "$B" "$(P"
// Null for a code that is no JIS code.
const char* const* jisEscapeTable(EncodingCode code);

// The designation state of one JIS text being written: the mode (0
// single-byte, 1 double-byte, 2 supplementary plane), 0 at start. A
// designation (ESC and the code's text, as a string) is written only when the
// mode changes. Used by the converters that write JIS, for one call each.
class JisDesignationWriter {
public:
    // Writes to destination in the JIS code target (16, 32, 64 or 128).
    JisDesignationWriter(Destination& destination, EncodingCode target);
    JisDesignationWriter(const JisDesignationWriter&) = delete;
    JisDesignationWriter& operator=(const JisDesignationWriter&) = delete;

    int mode() const { return m_mode; }
    // Whether the target designates plane 2 (code 128 only).
    bool hasPlane2() const { return m_hasPlane2; }

    // Writes the designation of mode when it differs from the current one.
    void designate(int mode);
    // Returns to single-byte mode (ESC and text 0) when needed.
    void toSingleByte() { designate(0); }
    // Writes a byte in single-byte mode, returning to it first when needed.
    void putSingle(int c);
    // Writes the JIS pair (j1, j2) of the plane (1 or 2), designating it when
    // needed. A plane the target has no designation for (plane 2 under 16, 32
    // and 64) gets the geta mark (0x22 0x2E) in plane 1 instead, one per
    // character.
    void putDouble(int plane, int j1, int j2);
    // Ends the text: back to single-byte mode when needed.
    void finish() { toSingleByte(); }

private:
    Destination& m_destination;
    U_SharedString m_texts[3];
    bool m_hasPlane2;
    int m_mode = 0;
};
