#pragma once

#include <cstdint>

struct P_ExternVar;

// The external-variable iterator family of the post-analysis interface:
// walks the stored "EXTV" records (externVarStore, ExternVarRecord.h) in the
// store's order: grouped by second name, the names in the order in which
// they were first interned, the records of one name in reading order. Read a
// record with the P_getExternVar... accessors.
//
// The walk:
//   for (int id = getFirstExternVar(); !isExternVarAtEnd(id); getNextExternVar(id)) {
//       P_ExternVar* record = getCurrentExternVar(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end
// must be given back with releaseExternVarIterator. The records stay owned
// by the store. Single-threaded.

// A walk over the whole store. Throws std::bad_alloc.
std::int32_t getFirstExternVar();
// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextExternVar(std::int32_t id);
// The record under the walk; null at its end.
P_ExternVar* getCurrentExternVar(std::int32_t id);
// Whether the walk is at its end.
bool isExternVarAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
// Releasing an id that is not live ends the process through the assertion
// report of unit "IterCont".
void releaseExternVarIterator(std::int32_t id);

// Every id check above ends the process through the assertion report of
// unit "IterCont" for an id that getFirstExternVar never returned: "key <
// nextId && \"Iterator Id is out of range.\"".
