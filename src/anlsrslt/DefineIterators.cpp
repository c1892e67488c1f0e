/*
 * Backs the define iterator family with one function-local IterCont of define-set positions. Each
 * "first" function turns a set's begin and end into a new walk, and the shared next, current,
 * at-end and release functions act on the id it returns. Walks over all three kinds of set
 * therefore draw ids from one pool.
 */
#include "anlsrslt/DefineIterators.h"

#include "anlsrslt/DefineMaps.h"
#include "anlsrslt/IterCont.h"
#include "anlsrslt/P_DefineIter.h"
#include "anlsrslt/P_Symbol.h"

namespace {

IterCont<P_DefinePosition>& defines() {
    static IterCont<P_DefinePosition> instance;
    return instance;
}

// Only the id is returned; the walk keeps the set's positions, so the set must outlive it.
std::int32_t walk(const P_DefineSet& set) {
    return defines().newIterator(set.begin(), set.end()).id;
}

}  // namespace

std::int32_t getFirstDefine() {
    return walk(templateDefines());
}

std::int32_t getFirstSymbolDefine(P_Symbol* symbol) {
    return walk(*P_getSymbolDefines(symbol));
}

std::int32_t getFirstRedeclaration(P_Symbol* symbol, P_Define* def) {
    // The counted handle only borrows def: the model holds it, so the count
    // comes back to where it was.
    return walk(P_getRedeclarations(symbol, U_RefPtr<P_Define>(def)));
}

bool getNextDefine(std::int32_t id) {
    return defines().advance(id);
}

P_Define* getCurrentDefine(std::int32_t id) {
    return defines().current(id, static_cast<P_Define*>(nullptr), defineAt);
}

bool isDefineAtEnd(std::int32_t id) {
    return defines().atEnd(id);
}

void releaseDefineIterator(std::int32_t id) {
    defines().release(id);
}
