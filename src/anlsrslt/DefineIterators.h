#pragma once

#include <cstdint>

class P_Define;
class P_Symbol;

// The define iterator family of the post-analysis interface. Three "first"
// functions make walks over three kinds of define set; the walks of all
// three share one id space and are moved, read and tested with the same
// next, current and at-end functions:
// - getFirstDefine: every template define and every kind-X copy that define
//   linking keeps (templateDefines, DefineMaps.h), in the set's order
//   (P_DefineCompare);
// - getFirstSymbolDefine: the defines of a symbol (P_getSymbolDefines,
//   P_Symbol.h), in the set's order;
// - getFirstRedeclaration: the redeclarations that a symbol holds for one of
//   its defines (P_getRedeclarations), in the set's order.
//
// The walk:
//   for (int id = getFirstSymbolDefine(symbol); !isDefineAtEnd(id); getNextDefine(id)) {
//       P_Define* def = getCurrentDefine(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end
// must be given back with releaseDefineIterator. The defines stay owned by
// their stores; no count changes. Single-threaded.

// A walk over the template defines. Throws std::bad_alloc.
std::int32_t getFirstDefine();
// A walk over the defines of symbol. A null symbol ends the process through
// the assertion of P_getSymbolDefines (unit "P_Symbol", "0 != han &&
// \"Dont dereference 0.\""). Throws std::bad_alloc.
std::int32_t getFirstSymbolDefine(P_Symbol* symbol);
// A walk over the redeclarations that symbol holds for def (a define the
// model holds, such as one that getCurrentDefine gave). A null symbol or
// define ends the process through the assertion of P_getRedeclarations (unit
// "P_Symbol"), and so does a define without redeclarations: ask
// P_hasRedeclarations first. Throws std::bad_alloc.
std::int32_t getFirstRedeclaration(P_Symbol* symbol, P_Define* def);

// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextDefine(std::int32_t id);
// The define under the walk; null at its end. An element that holds no
// define ends the process through the assertions of P_DefineIter.h.
P_Define* getCurrentDefine(std::int32_t id);
// Whether the walk is at its end.
bool isDefineAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
// Releasing an id that is not live ends the process through the assertion
// report of unit "IterCont".
void releaseDefineIterator(std::int32_t id);

// Every id check above ends the process through the assertion report of
// unit "IterCont" for an id that no "first" of the family returned: "key <
// nextId && \"Iterator Id is out of range.\"".
