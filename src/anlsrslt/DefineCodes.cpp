/*
 * Turns the letter fields of a DEFINE record into the numeric codes of P_Define.h. Each decoder is
 * a switch on one byte, and a letter it does not know falls to a default code instead of failing.
 * Only shape preconditions are tested: length, a leading 'D' or '{', and a non-null text. A failed
 * test goes through check, which aborts with unit "DefineRecord", the caller's line and the
 * spelt-out expression. The decoders share no state and may be called in any order.
 */
#include "anlsrslt/DefineCodes.h"

#include "anlsrslt/P_Define.h"
#include "util/U_Assert.h"

namespace {

// The unit named in every abort report of these decoders.
constexpr const char* kUnit = "DefineRecord";

// The check texts are spelt out (not stringified) so that they read as the
// system has always reported them.
void check(bool condition, int line, const char* expression) {
    // The caller passes __LINE__, so the report names the failing decoder's own line, not this
    // helper's.
    if (!condition) {
        U_assertAbort(kUnit, line, expression);
    }
}

}  // namespace

std::uint8_t decodeDefineKind(std::string_view word) {
    // The size is tested before word[1] is read, so a one-byte word aborts instead of being read
    // past its end.
    check(word.size() == 2, __LINE__, "def.size () == 2");
    check(word[0] == 'D', __LINE__, "def[0] == 'D'");
    // Only the second letter chooses the kind: "DR" gives kR, while "DD" or any unlisted letter
    // gives kDefinition.
    switch (word[1]) {
        case 'C':
            return P_DefineKind::kC;
        case 'R':
            return P_DefineKind::kR;
        case 'S':
            return P_DefineKind::kS;
        case 'I':
            return P_DefineKind::kI;
        case 'X':
            return P_DefineKind::kX;
        case 'P':
            return P_DefineKind::kP;
        default:
            return P_DefineKind::kDefinition;
    }
}

std::uint8_t decodeNameSpace(std::string_view word) {
    // Only the second byte is read, except after 'B', where the first byte splits "LB" (kLB) from,
    // for example, "GB" (kB); the first byte is never checked.
    check(word.size() == 2, __LINE__, "space.size () == 2");
    switch (word[1]) {
        case '-':
            return P_DefineSpace::kNone;
        case 'B':
            return word[0] == 'L' ? P_DefineSpace::kLB : P_DefineSpace::kB;
        case 'T':
            return P_DefineSpace::kT;
        case 'F':
            return P_DefineSpace::kFunction;
        case 'E':
            return P_DefineSpace::kE;
        case 'M':
            return P_DefineSpace::kM;
        case 'V':
            return P_DefineSpace::kV;
        default:
            return P_DefineSpace::kTag;
    }
}

std::uint32_t decodeAttributeLetters(std::string_view word) {
    // The bits start at zero, so an empty word or one of unknown bytes gives 0; "FSF" gives kF |
    // kS, because OR makes repeats harmless.
    std::uint32_t bits = 0;
    for (char letter : word) {
        switch (letter) {
            case 'F':
                bits |= P_DefineAttribute::kF;
                break;
            case 'O':
                bits |= P_DefineAttribute::kO;
                break;
            case 'I':
                bits |= P_DefineAttribute::kI;
                break;
            case 'V':
                bits |= P_DefineAttribute::kV;
                break;
            case 'P':
                bits |= P_DefineAttribute::kP;
                break;
            case 'S':
                bits |= P_DefineAttribute::kS;
                break;
            case 'D':
                bits |= P_DefineAttribute::kD;
                break;
            case 'A':
                bits |= P_DefineAttribute::kA;
                break;
            case 'R':
                bits |= P_DefineAttribute::kR;
                break;
            case '1':
                bits |= P_DefineAttribute::k1;
                break;
            case '2':
                bits |= P_DefineAttribute::k2;
                break;
            case '3':
                bits |= P_DefineAttribute::k3;
                break;
            case '5':
                bits |= P_DefineAttribute::k5;
                break;
            case '7':
                bits |= P_DefineAttribute::k7;
                break;
            case 'G':
                bits |= P_DefineAttribute::kG;
                break;
            case 'T':
                bits |= P_DefineAttribute::kT;
                break;
            case 'U':
                bits |= P_DefineAttribute::kU;
                break;
            default:
                break;
        }
    }
    return bits;
}

std::uint8_t decodeLinkageLetter(char letter) {
    // 'I' is not listed, so it and every unknown byte reach the default, kInternal.
    switch (letter) {
        case 'X':
            return P_DefineLinkage::kExternal;
        case 'N':
            return P_DefineLinkage::kN;
        case '-':
            return P_DefineLinkage::kNone;
        default:
            return P_DefineLinkage::kInternal;
    }
}

bool isClassTagType(const char* type) {
    // The && chain tests null first and each byte only after the one before it was not NUL, so no
    // byte past the terminator is read.
    return type != nullptr && type[0] == '{' && type[1] != '\0' && type[2] != '\0' &&
           type[3] != '\0';
}

std::uint8_t decodeClassTag(const char* type) {
    // The checks run in this order so that no byte is read before the null test. "{sX" fails the
    // length check, while "{sXY" passes and gives 1.
    check(type != nullptr, __LINE__, "0 != type && \"Cannot work from null tag type\"");
    check(type[0] != '\0' && type[1] != '\0' && type[2] != '\0' && type[3] != '\0', __LINE__,
          "strlen (type) > 3 && \"We must have length greater than 3 for class tag types\"");
    check(type[0] == '{', __LINE__, "'{' == *type && \"We must have a value type name here\"");
    // 'c' and every unlisted letter give 0.
    switch (type[1]) {
        case 's':
            return 1;
        case 'u':
            return 2;
        case 'e':
            return 3;
        default:
            return 0;
    }
}
