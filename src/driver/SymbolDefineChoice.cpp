/*
 * Picks one define of a symbol: the representative define when it already qualifies, otherwise a
 * define found by walking the symbol's define iterator.
 */
#include "driver/SymbolDefineChoice.h"

#include <cstdint>

#include "driver/ModelAccess.h"

// Both walks give their iterator id back when they stop before the end (or
// find the walk empty), so that no id stays taken for the rest of the run.

P_Define* findDefinitionDefine(P_Symbol* symbol) {
    if (symbol == nullptr) {
        return nullptr;
    }
    P_Define* representative = P_getSymbolDefine(symbol);
    if (representative != nullptr && P_isDefinition(representative)) {
        return representative;
    }
    // When the walk is empty, the representative is returned even if it is null or not a
    // definition.
    std::int32_t id = getFirstSymbolDefine(symbol);
    if (isDefineAtEnd(id)) {
        releaseDefineIterator(id);
        return representative;
    }
    for (; !isDefineAtEnd(id); getNextDefine(id)) {
        P_Define* define = getCurrentDefine(id);
        if (define != nullptr && P_isDefinition(define)) {
            releaseDefineIterator(id);
            return define;
        }
    }
    // Reached only when the walk ran to its end without finding a definition.
    return nullptr;
}

P_Define* findKindCDefine(P_Symbol* symbol) {
    if (symbol == nullptr) {
        return nullptr;
    }
    P_Define* representative = P_getSymbolDefine(symbol);
    if (representative != nullptr && P_isDefineKindC(representative)) {
        return representative;
    }
    std::int32_t id = getFirstSymbolDefine(symbol);
    if (isDefineAtEnd(id)) {
        releaseDefineIterator(id);
        // As in findDefinitionDefine, an empty walk returns the representative even if it is not
        // of kind C.
        return representative;
    }
    P_Define* candidate = nullptr;
    for (; !isDefineAtEnd(id); getNextDefine(id)) {
        P_Define* define = getCurrentDefine(id);
        if (define != nullptr && P_isDefineKindC(define)) {
            releaseDefineIterator(id);
            return define;
        }
        // candidate holds only the last define seen. A kind S or P define survives only if no
        // later define replaces it, so for defines S then X the result is null.
        candidate = define != nullptr && P_isDefineKindSOrP(define) ? define : nullptr;
    }
    return candidate;
}
