/*
 * Backs the symbol iterator family with one container of symbol positions, built on first use.
 * Each entry passes its id to that container, and getCurrentSymbol turns a position into its
 * symbol through symbolAt.
 */
#include "anlsrslt/SymbolIterators.h"

#include "anlsrslt/IterCont.h"
#include "anlsrslt/P_SymbolIter.h"
#include "anlsrslt/SymbolTable.h"

namespace {

IterCont<P_SymbolPosition>& symbols() {
    static IterCont<P_SymbolPosition> instance;
    return instance;
}

}  // namespace

std::int32_t getFirstSymbol() {
    const auto& all = SymbolTable::instance().symbols();
    // Both bounds are taken from the table's vector now, so symbols appended after this call fall
    // outside the walk.
    return symbols().newIterator(vectorBegin(all), vectorEnd(all)).id;
}

bool getNextSymbol(std::int32_t id) {
    return symbols().advance(id);
}

P_Symbol* getCurrentSymbol(std::int32_t id) {
    return symbols().current(id, static_cast<P_Symbol*>(nullptr), symbolAt);
}

bool isSymbolAtEnd(std::int32_t id) {
    return symbols().atEnd(id);
}

void releaseSymbolIterator(std::int32_t id) {
    symbols().release(id);
}
