/*
 * Maps entity kinds to the letters the format writes, and picks a define's kind by testing its
 * model predicates in a fixed order, so a define passing several tests takes the first match.
 */
#include "driver/EntityKind.h"

#include "driver/ModelAccess.h"

std::string entityKindLetter(EntityKind kind) {
    static const char* const kLetters[] = {"", "i", "d", "f", "m", "n", "t"};
    // Any kind past the table's last index 6, such as 7, yields the empty letter.
    return kind < sizeof kLetters / sizeof kLetters[0] ? kLetters[kind] : "";
}

EntityKind classifySymbol(P_Symbol* /*symbol*/, P_Define* define) {
    if (define == nullptr) {
        return EntityKinds::kNone;
    }
    if (P_isFunction(define)) {
        return EntityKinds::kFunction;
    }
    if (P_isClassOrStruct(define) || P_isStruct(define) || P_isUnion(define) ||
        P_isDefineSpaceE(define)) {
        return EntityKinds::kType;
    }
    if (P_isDefineSpaceM(define)) {
        return EntityKinds::kMacro;
    }
    if (P_isDefineSpaceVOrB(define)) {
        return EntityKinds::kData;
    }
    return EntityKinds::kNone;
}
