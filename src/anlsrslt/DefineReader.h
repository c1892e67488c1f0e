#pragma once

#include <string>

// The DEFINE reader: the record handler that the record-handler registry
// calls with every whole line tagged "DEFINE" (registered by every
// registration function of DefineCallbacks.h and by the scope-enclosing
// symbols).
//
// For one line it
// 1. requires the symbol-table context to be set (checked, unit
//    "DefineRecord": "Symbol table context not set."; the record-file reader
//    sets it before the first line);
// 2. parses the line into a P_Define; a malformed line is skipped without
//    effect and without a message;
// 3. drops the define when nobody listens (no define callback and no
//    define-complete hook registered): nothing is linked, stored or told;
// 4. hands it to define linking (DefineMaps::linkDefine), which returns the
//    defines to place;
// 5. for each of them, in order: the symbol table places it
//    (SymbolTable::addDefine), then the define callbacks that the result
//    code selects are told (fireDefineCallbacks);
// 6. after the list, when it was empty or the define read is a "DX" define,
//    tells the skipped-define hooks of the define read.
// Exceptions of callbacks and hooks, and std::bad_alloc, pass through.
void readDefineRecord(const std::string& line);
