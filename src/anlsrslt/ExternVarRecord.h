#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "anlsrslt/P_ExternVar.h"
#include "util/U_CountedPtr.h"
#include "util/U_InternName.h"

class P_Symbol;

// External-variable records (unit "ExternVarRecord"): lines
// "<EXTV> first-name second-name number". Both names are encoded qualified
// names that must be known to the symbol table's file scope; otherwise the
// line is dropped, and reported on standard output under the debug word
// "show-extv-errors" ("Undefined symbol for extv record: " and the line). A
// missing name reads as the empty name; a missing number, or one that is not
// a whole number, as 0. Every record read is kept; repeated lines are not
// merged.
//
// The store and the cached debug answer are function-local statics: created
// on first use, never reset between record files, destroyed at process exit.
// Single-threaded.

// The stored records grouped by second name, in the order in which the names
// were first interned (standing in for the address order of the interned
// texts: fixed within a run, neither alphabetical nor reading order); the
// records of one name stand in reading order. The external-variable iterator
// ids walk it in this order.
using P_ExternVarMultimap =
    std::multimap<const char*, U_CountedPtr<P_ExternVar>, U_InternedNameLess>;

// The handler of the record tag "EXTV": reads one whole record line. Throws
// std::bad_alloc.
void readExternVarRecord(const std::string& line);

// Post-analysis interface: registers readExternVarRecord for the tag "EXTV".
void P_enableExternVarRecords();

// The store of the run, created empty on first use; valid until the process
// ends.
P_ExternVarMultimap& externVarStore();

// The number of records stored under the second name name (an interned text;
// any other text is looked up by its interned copy).
std::uint64_t P_getExternVarCount(const char* name);

// Accessors of the post-analysis interface. Each requires a non-null record:
// a null one ends the process through the assertion
// "0 != han && \"Dont dereference 0.\"" of unit "ExternVarRecord".
std::uint32_t P_getExternVarNumber(P_ExternVar* han);
const char* P_getExternVarFirstName(P_ExternVar* han);
P_Symbol* P_getExternVarFirstSymbol(P_ExternVar* han);
const char* P_getExternVarSecondName(P_ExternVar* han);
P_Symbol* P_getExternVarSecondSymbol(P_ExternVar* han);
