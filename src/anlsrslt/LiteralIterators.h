#pragma once

#include <cstdint>

class P_Literal;

// The literal iterator family of the post-analysis interface: walks the
// literal store (literalStore, LiteralRecord.h) in its order: by file (in the
// order in which the files' canonical paths were first interned), then line,
// then column. Read a literal with the P_getLiteral... accessors and the
// literal predicates.
//
// The walk:
//   for (int id = getFirstLiteral(); !isLiteralAtEnd(id); getNextLiteral(id)) {
//       P_Literal* literal = getCurrentLiteral(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end (or
// over an empty store) must be given back with releaseLiteralIterator. The
// literals stay owned by the store; a literal stored while a walk is under
// way is met by it when it lies ahead of the walk's position. Single-threaded.
//
// Every id check ends the process through the assertion report of unit
// "IterCont" for an id that getFirstLiteral never returned ("key < nextId &&
// \"Iterator Id is out of range.\""), as does the release of an id that is
// not live.

// A walk over the whole store. Throws std::bad_alloc.
std::int32_t getFirstLiteral();
// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextLiteral(std::int32_t id);
// The literal under the walk; null at its end.
P_Literal* getCurrentLiteral(std::int32_t id);
// Whether the walk is at its end.
bool isLiteralAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
void releaseLiteralIterator(std::int32_t id);
