/*
 * Binds the external-variable iterator ids to one process-wide IterCont of positions in
 * externVarStore. Each function forwards its id to that container, and getCurrentExternVar reads
 * the record pointer out of the position's counted pointer.
 */
#include "anlsrslt/ExternVarIterators.h"

#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/IterCont.h"

namespace {

using ExternVarPosition = P_ExternVarMultimap::const_iterator;

IterCont<ExternVarPosition>& externVars() {
    static IterCont<ExternVarPosition> instance;
    return instance;
}

}  // namespace

std::int32_t getFirstExternVar() {
    const P_ExternVarMultimap& store = externVarStore();
    return externVars().newIterator(store.begin(), store.end()).id;
}

bool getNextExternVar(std::int32_t id) {
    return externVars().advance(id);
}

P_ExternVar* getCurrentExternVar(std::int32_t id) {
    // The typed null is the value current gives back when the walk is at its end.
    return externVars().current(id, static_cast<P_ExternVar*>(nullptr),
                                [](const ExternVarPosition& pos) { return pos->second.pointer(); });
}

bool isExternVarAtEnd(std::int32_t id) {
    return externVars().atEnd(id);
}

void releaseExternVarIterator(std::int32_t id) {
    externVars().release(id);
}
