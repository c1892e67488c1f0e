/*
 * Ranks defines by kind and picks the first define of a group that has the highest rank.
 */
#include "driver/DefineGroupRepresentative.h"

#include "driver/ModelAccess.h"

int defineGroupLevel(P_Define* define) {
    if (P_isDefineKindI(define)) {
        return 1;
    }
    if (P_isDefineKindC(define)) {
        return 2;
    }
    if (P_isDefinition(define)) {
        return 3;
    }
    if (P_isDefineKindSOrP(define)) {
        return 4;
    }
    return 0;
}

P_Define* groupRepresentative(const std::vector<P_Define*>& group) {
    P_Define* representative = nullptr;
    int highest = 0;
    for (P_Define* define : group) {
        const int level = defineGroupLevel(define);
        // Strict comparison keeps the earliest define of a level, and level 0 never beats the
        // starting value, so defines of level 0 are never picked.
        if (level > highest) {
            highest = level;
            representative = define;
        }
    }
    return representative;
}
