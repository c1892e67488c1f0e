/*
 * Gives the post-analysis interface numbered walks over the stored relations of one kind letter.
 * Every walk lives in one shared IterCont, so all letters draw ids from the same space. Each
 * per-letter function forwards to the generic first, next, current, at-end or release. A walk is
 * registered with the begin and end of RelationKindStore's multimap for its letter, and relations
 * are read through the position.
 */
#include "anlsrslt/RelationIterators.h"

#include "anlsrslt/P_Relation.h"

namespace {

// Function-local static shared by every letter, created at the first call.
IterCont<P_RelationPosition>& relations() {
    static IterCont<P_RelationPosition> instance;
    return instance;
}

// relationsOf creates an empty multimap for a letter with none, so that walk starts at its end;
// the reference stays valid because the store only grows.
const P_RelationIteratorEntry& walk(char kind) {
    const P_RelationMultimap& store = RelationKindStore::instance().relationsOf(kind);
    return relations().newIterator(store.begin(), store.end());
}

}  // namespace

// Only the id is real: both returned positions are default-constructed, not the walk's own.
P_RelationIteratorEntry getFirstRelation(char kind) {
    return P_RelationIteratorEntry{walk(kind).id, P_RelationPosition(), P_RelationPosition()};
}

std::int32_t getFirstRelationC() {
    return walk('C').id;
}
std::int32_t getFirstRelationX() {
    return walk('X').id;
}
std::int32_t getFirstRelationB() {
    return walk('B').id;
}
std::int32_t getFirstRelationV() {
    return walk('V').id;
}
std::int32_t getFirstRelationR() {
    return walk('R').id;
}
std::int32_t getFirstRelationP() {
    return walk('P').id;
}

bool getNextRelation(std::int32_t id) {
    return relations().advance(id);
}

P_Relation* getCurrentRelation(std::int32_t id) {
    // At the end IterCont returns the null default; otherwise the lambda turns the multimap
    // position into the relation its counted pointer holds.
    return relations().current(id, static_cast<P_Relation*>(nullptr),
                               [](const P_RelationPosition& pos) { return pos->second.pointer(); });
}

bool isRelationAtEnd(std::int32_t id) {
    return relations().atEnd(id);
}

// The letter is never checked, so any live id works with any letter's next, current or at-end.
bool getNextRelationC(std::int32_t id) {
    return getNextRelation(id);
}
bool getNextRelationX(std::int32_t id) {
    return getNextRelation(id);
}
bool getNextRelationB(std::int32_t id) {
    return getNextRelation(id);
}
bool getNextRelationV(std::int32_t id) {
    return getNextRelation(id);
}
bool getNextRelationR(std::int32_t id) {
    return getNextRelation(id);
}
bool getNextRelationP(std::int32_t id) {
    return getNextRelation(id);
}

P_Relation* getCurrentRelationC(std::int32_t id) {
    return getCurrentRelation(id);
}
P_Relation* getCurrentRelationX(std::int32_t id) {
    return getCurrentRelation(id);
}
P_Relation* getCurrentRelationB(std::int32_t id) {
    return getCurrentRelation(id);
}
P_Relation* getCurrentRelationV(std::int32_t id) {
    return getCurrentRelation(id);
}
P_Relation* getCurrentRelationR(std::int32_t id) {
    return getCurrentRelation(id);
}
P_Relation* getCurrentRelationP(std::int32_t id) {
    return getCurrentRelation(id);
}

bool isRelationCAtEnd(std::int32_t id) {
    return isRelationAtEnd(id);
}
bool isRelationXAtEnd(std::int32_t id) {
    return isRelationAtEnd(id);
}
bool isRelationBAtEnd(std::int32_t id) {
    return isRelationAtEnd(id);
}
bool isRelationVAtEnd(std::int32_t id) {
    return isRelationAtEnd(id);
}
bool isRelationRAtEnd(std::int32_t id) {
    return isRelationAtEnd(id);
}
bool isRelationPAtEnd(std::int32_t id) {
    return isRelationAtEnd(id);
}

// Needed only for walks left before their end, since next frees the id on reaching it.
void releaseRelationIterator(std::int32_t id) {
    relations().release(id);
}
