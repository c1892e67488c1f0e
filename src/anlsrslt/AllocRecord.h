#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "anlsrslt/P_Alloc.h"
#include "util/U_CountedPtr.h"

class P_Symbol;

// Allocation records (unit "AllocRecord"): lines
// "<ALLOC> object kind file first-number second-number". The object is an
// encoded qualified name that must be known to the symbol table; otherwise
// the line is dropped without a report (its file is made known all the
// same). The kind word is decoded by parseAllocKind. A line that ends before
// its file field is skipped: no file is made from an empty field. A missing
// number, or one that is not a whole number, reads as 0; numbers are read as
// signed 32-bit and stored unsigned (a negative one wraps).
//
// Every record read is kept for the run, in reading order, so the handles
// given to the callbacks stay valid; repeated lines give repeated records.
// Each record goes, the moment it is read, to the allocation callbacks (in
// the order of their registration), then to the callbacks registered for its
// object name (P_getAllocName) with registerAllocCallbackForName, in the
// order of their registration. Each set holds a function once.
//
// The store and the callback sets are function-local statics: created on
// first use, never reset between record files, destroyed at process exit.
// Single-threaded.

// An allocation callback: receives a record that stays valid for the run.
using P_AllocCallback = void (*)(P_Alloc* record);

// The handler of the record tag "ALLOC": reads one whole record line. Throws
// std::bad_alloc and what the callbacks throw.
void readAllocRecord(const std::string& line);

// The kind code of a kind word: "plain" P_AllocKind::kPlain, "array" kArray,
// "old" kOld, any other word kOther. Exact and case-sensitive.
std::uint32_t parseAllocKind(std::string_view word);

// Post-analysis interface: registers readAllocRecord for the tag "ALLOC" and
// adds callback to the allocation callbacks. A null callback changes nothing.
// Throws std::bad_alloc.
void P_registerAllocCallback(P_AllocCallback callback);

// Registers readAllocRecord for "ALLOC" and adds callback to the callbacks of
// the records whose encoded object name is name (interned here; the text
// P_getAllocName gives for such a record). A null callback changes nothing.
// Throws std::bad_alloc.
void registerAllocCallbackForName(const char* name, P_AllocCallback callback);

// Every record read so far, in reading order; valid until the process ends.
const std::vector<U_CountedPtr<P_Alloc>>& allocRecords();

// Accessors of the post-analysis interface. Each requires a non-null record:
// a null one ends the process through the assertion
// "0 != han && \"Dont dereference 0.\"" of unit "AllocRecord".
std::uint32_t P_getAllocSecondNumber(P_Alloc* han);
// The interned canonical path of the record's file.
const char* P_getAllocFile(P_Alloc* han);
std::uint32_t P_getAllocFirstNumber(P_Alloc* han);
P_Symbol* P_getAllocSymbol(P_Alloc* han);
// The interned, encoded object name.
const char* P_getAllocName(P_Alloc* han);
bool P_isAllocArray(P_Alloc* han);
bool P_isAllocOld(P_Alloc* han);
bool P_isAllocPlain(P_Alloc* han);
bool P_isAllocOther(P_Alloc* han);
