/*
 * Backs the include iterator calls with one IterCont over include-multimap positions. The first
 * call stores the store's begin and end under an id, and the others pass that id on to advance,
 * read, test or release the same walk.
 */
#include "anlsrslt/IncludeIterators.h"

#include "anlsrslt/IterCont.h"
#include "anlsrslt/RelationInclude.h"

namespace {

using IncludePosition = P_IncludeMultimap::const_iterator;

IterCont<IncludePosition>& includes() {
    static IterCont<IncludePosition> instance;
    return instance;
}

}  // namespace

std::int32_t getFirstInclude() {
    const P_IncludeMultimap& store = includeStore();
    return includes().newIterator(store.begin(), store.end()).id;
}

bool getNextInclude(std::int32_t id) {
    return includes().advance(id);
}

P_IncludeRelation* getCurrentInclude(std::int32_t id) {
    // Each position is a map entry, so the relation pointer comes from its mapped value; null
    // comes back once the walk is at its end.
    return includes().current(id, static_cast<P_IncludeRelation*>(nullptr),
                              [](const IncludePosition& pos) { return pos->second.pointer(); });
}

bool isIncludeAtEnd(std::int32_t id) {
    return includes().atEnd(id);
}

void releaseIncludeIterator(std::int32_t id) {
    includes().release(id);
}
