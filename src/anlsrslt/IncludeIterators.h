#pragma once

#include <cstdint>

struct P_IncludeRelation;

// The include iterator family of the post-analysis interface: walks the
// stored include relations (includeStore, RelationInclude.h) in the store's
// order: grouped by including file, the files in the order in which their
// names were first interned, the relations of one file in reading order.
// Read a relation with P_getIncludingFile, P_getIncludedFile and
// P_getIncludeLine.
//
// The walk:
//   for (int id = getFirstInclude(); !isIncludeAtEnd(id); getNextInclude(id)) {
//       P_IncludeRelation* include = getCurrentInclude(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end
// must be given back with releaseIncludeIterator. The relations stay owned
// by the store. Single-threaded.

// A walk over the whole include store. Throws std::bad_alloc.
std::int32_t getFirstInclude();
// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextInclude(std::int32_t id);
// The include relation under the walk; null at its end.
P_IncludeRelation* getCurrentInclude(std::int32_t id);
// Whether the walk is at its end.
bool isIncludeAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
// Releasing an id that is not live ends the process through the assertion
// report of unit "IterCont".
void releaseIncludeIterator(std::int32_t id);

// Every id check above ends the process through the assertion report of
// unit "IterCont" for an id that getFirstInclude never returned: "key <
// nextId && \"Iterator Id is out of range.\"".
