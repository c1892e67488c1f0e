#pragma once

#include <cstdint>

class P_Symbol;

// The symbol iterator family of the post-analysis interface: walks every
// symbol of the process-wide symbol table (SymbolTable::symbols), in
// creation order. A walk's end is fixed when it begins: symbols made later
// are not part of it.
//
// The walk:
//   for (int id = getFirstSymbol(); !isSymbolAtEnd(id); getNextSymbol(id)) {
//       P_Symbol* symbol = getCurrentSymbol(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end
// must be given back with releaseSymbolIterator. The symbols stay owned by
// the table; no count changes. Single-threaded.

// A walk over all symbols. Throws std::bad_alloc.
std::int32_t getFirstSymbol();
// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextSymbol(std::int32_t id);
// The symbol under the walk; null at its end. An element that holds no
// symbol ends the process through the assertions of P_SymbolIter.h.
P_Symbol* getCurrentSymbol(std::int32_t id);
// Whether the walk is at its end.
bool isSymbolAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
// Releasing an id that is not live ends the process through the assertion
// report of unit "IterCont".
void releaseSymbolIterator(std::int32_t id);

// Every id check above ends the process through the assertion report of
// unit "IterCont" for an id that getFirstSymbol never returned: "key <
// nextId && \"Iterator Id is out of range.\"".
