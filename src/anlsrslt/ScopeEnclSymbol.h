#pragma once

class P_Define;
class P_Symbol;
class SymbolTable;

// Scope-enclosing symbols: for the scope text of a definition (the part of
// its name before the last top-level "::", P_getDefineScope) the symbol of
// the innermost named scope that encloses it, as the symbol table's file
// scope held it while the record file of the definition was read.
//
// Once enabled, the recorder runs as a new-symbol callback for every define
// that creates a new symbol and fills the scope map: one entry per interned
// scope text (keys compared by address), made by the first definition of
// that scope whose enclosing symbol was found, never replaced or removed.
// The map is process-wide (created on first use, destroyed at process
// exit) and holds raw pointers to symbols of the symbol table, which keeps
// them for the whole run. Queries never change it. Single-threaded; nothing
// is locked.

// Post-analysis interface: registers recordScopeEnclosingSymbol as a
// new-symbol callback (once), which also enables the DEFINE reader. Throws
// std::bad_alloc.
void P_enableScopeEnclosingSymbols();

// The new-symbol callback: looks up the enclosing symbol of
// P_getDefineScope(define) in the process-wide symbol table
// (findEnclosingSymbol) and, when there is one, enters it in the map under
// that scope unless the scope has an entry already. symbol is not read.
// define must not be null (the define query asserts it). Throws
// std::bad_alloc.
void recordScopeEnclosingSymbol(P_Symbol* symbol, P_Define* define);

// The symbol that the file scope of table holds for the innermost named
// scope of scope (an encoded scope text; null is treated as empty), or null.
// The walk takes the last component of the scope (lastComponentWithTemplateArgs);
// an empty component gives null; a component marked with '@' gives null when
// it begins with "@UN", otherwise the walk steps out to the enclosing scope
// (scopeName) and goes on, null once nothing is left; the first component
// that is not marked names the scope whose whole text (interned) is looked up
// with SymbolTable::findByName. Throws std::bad_alloc.
P_Symbol* findEnclosingSymbol(const char* scope, const SymbolTable& table);

// Post-analysis interface: the symbol recorded for scope, compared by
// address: scope must be the interned text that P_getDefineScope gives (an
// equal text at another address is not found). Null for an empty text and
// for a scope without an entry. A null scope ends the process through an
// assertion (unit "ScopeEnclSymbol": "0 != scope && \"Scope is unset\"").
P_Symbol* P_getScopeEnclosingSymbol(const char* scope);
