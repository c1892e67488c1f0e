/*
 * Frees reading-only memory: the name cache first, then the relation store's adding state.
 */
#include "anlsrslt/ReadingState.h"

#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/RelationKindStore.h"

void releaseReadingState() {
    EncodedNameCache::instance().release();
    RelationKindStore::instance().releaseAddingState();
}
