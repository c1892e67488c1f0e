#pragma once

#include <cstdint>

#include "anlsrslt/IterCont.h"
#include "anlsrslt/RelationKindStore.h"

struct P_Relation;

// The relation iterator family of the post-analysis interface: walks the
// stored relations of one kind letter (RelationKindStore::relationsOf), in
// the store's order: grouped by key name (the subject for kind 'X', the
// object for every other kind), the keys in the order in which their names
// were first interned, the relations of one key in the order in which they
// were stored. Read a relation with the P_getRelation... and P_isRelation...
// accessors (RelationRecord.h).
//
// All kinds share one id space: the per-letter functions are the generic
// ones under other names, so an id made by getFirstRelationC may be moved
// with getNextRelationX. A "first" for a letter that holds no relation
// creates that letter's empty store (other walks stay valid) and gives a
// walk that is at its end at once.
//
// The walk:
//   for (int id = getFirstRelationC(); !isRelationCAtEnd(id); getNextRelationC(id)) {
//       P_Relation* relation = getCurrentRelationC(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end
// must be given back with releaseRelationIterator. The relations stay owned
// by the store. Single-threaded.

// The position type of the family.
using P_RelationPosition = P_RelationMultimap::const_iterator;
// What the generic "first" returns: the shape of an itStore entry, the new
// id, then two empty (default-constructed) positions that must not be used.
using P_RelationIteratorEntry = IterCont<P_RelationPosition>::Entry;

// A walk over the relations of kind; the id is the record's first field.
// Throws std::bad_alloc.
P_RelationIteratorEntry getFirstRelation(char kind);
// The same for one letter each; they return the id itself.
std::int32_t getFirstRelationC();
std::int32_t getFirstRelationX();
std::int32_t getFirstRelationB();
std::int32_t getFirstRelationV();
std::int32_t getFirstRelationR();
std::int32_t getFirstRelationP();

// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextRelation(std::int32_t id);
// The relation under the walk; null at its end.
P_Relation* getCurrentRelation(std::int32_t id);
// Whether the walk is at its end.
bool isRelationAtEnd(std::int32_t id);

// The same three operations under the name of each letter.
bool getNextRelationC(std::int32_t id);
bool getNextRelationX(std::int32_t id);
bool getNextRelationB(std::int32_t id);
bool getNextRelationV(std::int32_t id);
bool getNextRelationR(std::int32_t id);
bool getNextRelationP(std::int32_t id);
P_Relation* getCurrentRelationC(std::int32_t id);
P_Relation* getCurrentRelationX(std::int32_t id);
P_Relation* getCurrentRelationB(std::int32_t id);
P_Relation* getCurrentRelationV(std::int32_t id);
P_Relation* getCurrentRelationR(std::int32_t id);
P_Relation* getCurrentRelationP(std::int32_t id);
bool isRelationCAtEnd(std::int32_t id);
bool isRelationXAtEnd(std::int32_t id);
bool isRelationBAtEnd(std::int32_t id);
bool isRelationVAtEnd(std::int32_t id);
bool isRelationRAtEnd(std::int32_t id);
bool isRelationPAtEnd(std::int32_t id);

// Gives back the id of a walk left before its end (or of an empty walk), of
// any letter. Releasing an id that is not live ends the process through the
// assertion report of unit "IterCont".
void releaseRelationIterator(std::int32_t id);

// Every id check above ends the process through the assertion report of
// unit "IterCont" for an id that no "first" of the family returned: "key <
// nextId && \"Iterator Id is out of range.\"".
