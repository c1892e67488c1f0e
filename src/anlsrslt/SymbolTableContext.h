#pragma once

class SymbolTable;

// The symbol-table context: the one process-wide pointer to the SymbolTable
// that the DEFINE reader adds its defines to. Null until the first
// setSymbolTableContext; the record-file reader sets it before it reads a
// source's record file, and the end-of-analysis step sets it before the
// post-analysis functions run. Never cleared by the library. The pointer
// owns nothing. Single-threaded.

// Stores table (null allowed).
void setSymbolTableContext(SymbolTable* table);
// The stored table; null while none is set.
SymbolTable* symbolTableContext();
