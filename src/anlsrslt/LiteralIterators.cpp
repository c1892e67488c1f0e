/*
 * Backs the literal iterator calls with one IterCont over literal-store positions. The first call
 * stores the store's begin and end under an id, and the others pass that id on to advance, read,
 * test or release the same walk.
 */
#include "anlsrslt/LiteralIterators.h"

#include "anlsrslt/IterCont.h"
#include "anlsrslt/LiteralRecord.h"

namespace {

using LiteralPosition = P_LiteralStore::const_iterator;

IterCont<LiteralPosition>& literalWalks() {
    static IterCont<LiteralPosition> instance;
    return instance;
}

}  // namespace

std::int32_t getFirstLiteral() {
    const P_LiteralStore& store = literalStore();
    return literalWalks().newIterator(store.begin(), store.end()).id;
}

bool getNextLiteral(std::int32_t id) {
    return literalWalks().advance(id);
}

P_Literal* getCurrentLiteral(std::int32_t id) {
    // Each position holds a literal handle, so its raw pointer is returned; null comes back once
    // the walk is at its end.
    return literalWalks().current(id, static_cast<P_Literal*>(nullptr),
                                  [](const LiteralPosition& pos) { return pos->pointer(); });
}

bool isLiteralAtEnd(std::int32_t id) {
    return literalWalks().atEnd(id);
}

void releaseLiteralIterator(std::int32_t id) {
    literalWalks().release(id);
}
