#pragma once

#include <cstdint>

// The option iterator family of the post-analysis interface: walks the
// option texts that the post-analysis options (prodoption values, split by
// the option cache, OptionCache.h) hold for one client name, in the order in
// which they were given; a text given twice comes twice. Each option text is
// interned; parse it with P_getOptionName, P_getOptionValue and
// P_isBooleanOptionOn (OptionText.h).
//
// The walk:
//   for (int id = getFirstOption("trel"); !isOptionAtEnd(id); getNextOption(id)) {
//       const char* text = getCurrentOption(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): a family of their own, counted from 0,
// freed when "next" reaches the end and then reused most recent first. A
// walk left before its end must be given back with releaseOptionIterator.
//
// Each walk reads a copy of the client's texts taken by getFirstOption, so
// that a rebuild of the cache (under the debug word "always-first" every
// query rebuilds it) never leaves a walk in progress on freed entries.
// Single-threaded.

// Takes the option cache (rebuilt first when the cache says so) and makes a
// walk over the texts of client (interned for the lookup). A null client
// ends the process through the assertion report of unit "postanalysis",
// line 193: "0 != value && \"Do not call getFirstOption with a null
// option\"". Returns the new id. Throws std::bad_alloc.
std::int32_t getFirstOption(const char* client);
// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextOption(std::int32_t id);
// The interned option text under the walk; null at its end.
const char* getCurrentOption(std::int32_t id);
// Whether the walk is at its end.
bool isOptionAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
// Releasing an id that is not live (twice, or after "next" freed it) ends
// the process through the assertion report of unit "IterCont".
void releaseOptionIterator(std::int32_t id);

// Every id check above ends the process through the assertion report of
// unit "IterCont" for an id that getFirstOption never returned: "key <
// nextId && \"Iterator Id is out of range.\"".
