#pragma once

class P_Define;

// Symbol-kind callbacks: a client that wants to visit every class-like symbol
// or every function symbol once all definition records are in registers a
// callback with a piece of user data; after the whole input has been read,
// every such callback is called for each matching symbol (trelimp registers
// one pair per metric code).
//
// Two process-wide lists (created on first use, destroyed at process exit)
// take every registration in registration order: the same callback with
// different user data forms distinct entries, and an identical pair
// registered twice is called twice. Registrations are permanent.
//
// The visit (runSymbolKindCallbacks) runs as a define-complete hook, that is
// once each time the end-of-analysis functions run, after the last record
// file. It walks the lists and the symbols as they were when the visit
// began: a callback may register further symbol-kind callbacks, which take
// part from the next visit on. Single-threaded; nothing is locked.

// A symbol-kind callback: the symbol's representative define (its
// definition, else the define added last) and the user data given at
// registration.
using P_SymbolKindCallback = void (*)(P_Define* define, void* userData);

// Post-analysis interface: appends (userData, callback) to the class-symbol
// list and registers runSymbolKindCallbacks as a define-complete hook (held
// once; this also enables the DEFINE reader). A null callback changes
// nothing. Throws std::bad_alloc.
void P_registerClassSymbolCallback(void* userData, P_SymbolKindCallback callback);

// Post-analysis interface: the same for the function-symbol list.
void P_registerFunctionSymbolCallback(void* userData, P_SymbolKindCallback callback);

// The visit, a define-complete hook. Returns at once when both lists are
// empty. Otherwise, for each symbol of the process-wide symbol table in
// creation order: a symbol whose representative define is a class or struct
// (P_isClassOrStruct) is given to every class-symbol callback, in list order;
// otherwise one whose representative is a function (P_isFunction) to every
// function-symbol callback; any other symbol is skipped. So a symbol reaches
// at most one of the lists. Symbols and registrations added during the visit
// are not visited by it. Exceptions of a callback pass through and end the
// visit.
void runSymbolKindCallbacks();
