/*
 * Answers field queries on a define. Each public function first passes the handle through
 * checkedDefine, then reads one field and either compares it with a code or masks it with bits.
 * hasKind and hasAttribute hold the two bit tests. classTagOf holds the tag check that the four
 * class-tag predicates share. Nothing here changes a define, and text results are returned as the
 * define stores them.
 */
#include "anlsrslt/P_DefineQueries.h"

#include "anlsrslt/DefineCodes.h"
#include "anlsrslt/DefineHandleCheck.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "util/U_NormalisedName.h"

namespace {

// True when any bit of the mask is set in the kind byte, so a two-bit mask asks "either". Example:
// kind 0x08 with mask 0x08|0x40 masks to 0x08, which is nonzero, so the result is true.
bool hasKind(const P_Define* def, std::uint8_t bits, int line) {
    return (checkedDefine(def, line).kind() & bits) != 0;
}

// The same any-bit test on the attribute word, which is wide enough for bits above 0x100.
bool hasAttribute(const P_Define* def, std::uint32_t bit, int line) {
    return (checkedDefine(def, line).attributes() & bit) != 0;
}

// The class tag of a tag define's type text, or -1 when the define is not in
// the tag name space or its type text is no class tag (too short, or not
// beginning with '{'): such a define answers false to every tag predicate.
int classTagOf(const P_Define* def, int line) {
    const P_Define& d = checkedDefine(def, line);
    // The name-space test comes first, and isClassTagType must pass before decodeClassTag sees the
    // type text. A non-tag define, or a short or non-'{' text, stops here with -1 and never
    // reaches the decoder.
    if (d.nameSpace() != P_DefineSpace::kTag || !isClassTagType(d.type())) {
        return -1;
    }
    return decodeClassTag(d.type());
}

}  // namespace

const char* P_getDefineName(P_Define* def) {
    return checkedDefine(def, __LINE__).name();
}

const char* P_getDefineType(P_Define* def) {
    return checkedDefine(def, __LINE__).type();
}

std::uint32_t P_getDefineLine(P_Define* def) {
    return checkedDefine(def, __LINE__).line();
}

const char* P_getDefineFile(P_Define* def) {
    // The file is held as a proxy. The result is the proxy's interned name id, so two defines of
    // one file return the same pointer.
    return checkedDefine(def, __LINE__).file()->getNameId();
}

const char* P_getDefineNormalisedName(P_Define* def) {
    // Works on the already interned name handle rather than a fresh copy of the text.
    return normalisedNameOfInterned(checkedDefine(def, __LINE__).name());
}

bool P_isDefineKindC(P_Define* def) {
    return hasKind(def, P_DefineKind::kC, __LINE__);
}

bool P_isDefinition(P_Define* def) {
    return hasKind(def, P_DefineKind::kDefinition, __LINE__);
}

bool P_isDefineKindR(P_Define* def) {
    return hasKind(def, P_DefineKind::kR, __LINE__);
}

bool P_isDefineKindS(P_Define* def) {
    return hasKind(def, P_DefineKind::kS, __LINE__);
}

bool P_isDefineKindI(P_Define* def) {
    return hasKind(def, P_DefineKind::kI, __LINE__);
}

bool P_isDefineKindX(P_Define* def) {
    return hasKind(def, P_DefineKind::kX, __LINE__);
}

bool P_isDefineKindP(P_Define* def) {
    return hasKind(def, P_DefineKind::kP, __LINE__);
}

bool P_isDefineKindSOrP(P_Define* def) {
    return hasKind(def, P_DefineKind::kS | P_DefineKind::kP, __LINE__);
}

// An equality test, not a bit test: any nonzero flag value answers false.
bool P_isDefineFlagI(P_Define* def) {
    return checkedDefine(def, __LINE__).flag() == 0;
}

bool P_isDefineSpaceLB(P_Define* def) {
    return checkedDefine(def, __LINE__).nameSpace() == P_DefineSpace::kLB;
}

bool P_isTag(P_Define* def) {
    return checkedDefine(def, __LINE__).nameSpace() == P_DefineSpace::kTag;
}

bool P_isDefineSpaceT(P_Define* def) {
    return checkedDefine(def, __LINE__).nameSpace() == P_DefineSpace::kT;
}

bool P_isFunction(P_Define* def) {
    return checkedDefine(def, __LINE__).nameSpace() == P_DefineSpace::kFunction;
}

bool P_isDefineSpaceE(P_Define* def) {
    return checkedDefine(def, __LINE__).nameSpace() == P_DefineSpace::kE;
}

bool P_isDefineSpaceM(P_Define* def) {
    return checkedDefine(def, __LINE__).nameSpace() == P_DefineSpace::kM;
}

bool P_isDefineSpaceVOrB(P_Define* def) {
    // Reads the name space once, then accepts either of two codes.
    const std::uint8_t space = checkedDefine(def, __LINE__).nameSpace();
    return space == P_DefineSpace::kV || space == P_DefineSpace::kB;
}

bool P_isDefineSpaceBOrCategoryC(P_Define* def) {
    const P_Define& d = checkedDefine(def, __LINE__);
    // Mixes a name-space code and a category code. Either one alone makes the result true.
    return d.nameSpace() == P_DefineSpace::kB || d.category() == P_Category::kC;
}

bool P_isClassOrStruct(P_Define* def) {
    // classTagOf gives -1 for every non-tag or non-class-tag define, so such a define fails both
    // comparisons and answers false.
    const int tag = classTagOf(def, __LINE__);
    return tag == 0 || tag == 1;
}

bool P_isStruct(P_Define* def) {
    return classTagOf(def, __LINE__) == 1;
}

bool P_isUnion(P_Define* def) {
    return classTagOf(def, __LINE__) == 2;
}

bool P_isEnum(P_Define* def) {
    return classTagOf(def, __LINE__) == 3;
}

bool P_isDefineCategoryOther(P_Define* def) {
    return checkedDefine(def, __LINE__).category() == P_Category::kOther;
}

bool P_isDefineCategoryB(P_Define* def) {
    return checkedDefine(def, __LINE__).category() == P_Category::kB;
}

bool P_isDefineCategoryP(P_Define* def) {
    return checkedDefine(def, __LINE__).category() == P_Category::kP;
}

bool P_isDefineCategoryC(P_Define* def) {
    return checkedDefine(def, __LINE__).category() == P_Category::kC;
}

bool P_isDefineCategoryT(P_Define* def) {
    return checkedDefine(def, __LINE__).category() == P_Category::kT;
}

bool P_isDefineCategoryS(P_Define* def) {
    return checkedDefine(def, __LINE__).category() == P_Category::kS;
}

bool P_hasExternalLinkage(P_Define* def) {
    return checkedDefine(def, __LINE__).linkage() == P_DefineLinkage::kExternal;
}

bool P_hasInternalLinkage(P_Define* def) {
    return checkedDefine(def, __LINE__).linkage() == P_DefineLinkage::kInternal;
}

bool P_hasDefineAttributeF(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kF, __LINE__);
}

bool P_hasDefineAttributeO(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kO, __LINE__);
}

bool P_hasDefineAttributeI(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kI, __LINE__);
}

bool P_hasDefineAttributeV(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kV, __LINE__);
}

bool P_hasDefineAttributeP(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kP, __LINE__);
}

bool P_hasDefineAttributeS(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kS, __LINE__);
}

bool P_hasDefineAttributeD(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kD, __LINE__);
}

bool P_hasDefineAttributeA(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kA, __LINE__);
}

bool P_hasDefineAttribute1(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::k1, __LINE__);
}

bool P_hasDefineAttribute2(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::k2, __LINE__);
}

bool P_hasDefineAttribute3(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::k3, __LINE__);
}

bool P_hasDefineAttribute5(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::k5, __LINE__);
}

bool P_hasDefineAttribute7(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::k7, __LINE__);
}

bool P_hasDefineAttributeG(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kG, __LINE__);
}

bool P_hasDefineAttributeT(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kT, __LINE__);
}

bool P_hasDefineAttributeU(P_Define* def) {
    return hasAttribute(def, P_DefineAttribute::kU, __LINE__);
}

bool P_hasDefineAttributeROrCategoryP(P_Define* def) {
    const P_Define& d = checkedDefine(def, __LINE__);
    // Bit R has no predicate of its own. Here it is tested together with category P on a single
    // checked define.
    return (d.attributes() & P_DefineAttribute::kR) != 0 || d.category() == P_Category::kP;
}

// Both handles are checked like every other accessor's: a client may pass a
// null define here as anywhere else.
bool P_isSameDefineLocation(P_Define* a, P_Define* b) {
    // Each handle is checked separately, so a null in either position stops the process before any
    // field is read.
    const P_Define& first = checkedDefine(a, __LINE__);
    const P_Define& second = checkedDefine(b, __LINE__);
    // Files are compared as proxy handles, not as path texts, and the lines must also match.
    return first.file() == second.file() && first.line() == second.line();
}

bool P_isDefineTypeNbOrUb(P_Define* def) {
    const char* type = checkedDefine(def, __LINE__).type();
    // Short-circuit keeps every read inside the text. type[1] is read only after type[0] matched,
    // and type[2] only after type[1] was 'b'. Example: "nb" gives true; "nbx" fails at type[2];
    // "n" stops at type[1], its terminator.
    return (type[0] == 'n' || type[0] == 'u') && type[1] == 'b' && type[2] == '\0';
}
