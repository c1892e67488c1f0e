#pragma once

#include <map>

#include "driver/RelationLines.h"

class Entity;

// The gathering half of the Trellan writer: after the last source it walks
// the model through the post-analysis interface, creates the entities (entity
// ids follow the order of the steps below), registers their occurrences
// (FileOccurrences.h) and fills the relation tables that the writing half
// turns into relation lines.

// What the gathering half hands to the writing half. The entity pointers
// point into the entity registry and stay valid until exit.
struct TrellanRelations {
    // A trel option named "forwardincludes" is on.
    bool forwardIncludes = false;
    // One table per relation letter (TrellanDataFormat.h): "b", "c", "e",
    // "h", "d", "r", "g".
    RelationTable b, c, e, h, d, r, g;
    // The targets of the "s" lines: the entity that an entity's define chain
    // leads to.
    std::map<const Entity*, const Entity*, EntityIdLess> chainTargets;
};

// Whether the trel post-analysis options switch forward includes on: one of
// them is named "forwardincludes" and is on by P_isBooleanOptionOn (so
// "forwardincludes-" is off). The option walk is run to its end.
bool forwardIncludesOption();

// The gathering steps in their order: the forwardincludes option; the
// include files into the file set (collectIncludedFiles); the template
// defines grouped by scope and name, their representatives made entities
// (the global scope first); the entities of the symbols, with the class types
// of the local variables of known functions ("e"); the define chains ("s");
// the class types of the functions' parameters ("r" for the first, "g" for
// the others); the relation records of kinds B, C, X, V, R and P. Every walk
// is run to its end. Throws std::bad_alloc.
TrellanRelations gatherTrellanModel();
