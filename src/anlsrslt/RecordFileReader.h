#pragma once

#include "util/U_Filename.h"

class SymbolTable;

// Reading one source's record file: the analyser leaves, in the source's
// output directory, a text file named after the source's file name
// (extension kept) with ".met" added. Each of its lines that begins with
// "<tag>" is a record; the registered handlers of the tag receive it
// (RecordHandlerRegistry.h).

// The record file of source in the output directory: the directory's
// canonical path joined with the source's base name (as the caller gave the
// source), then ".met"; made canonical (fromInternalPath).
U_Filename recordFileName(const U_Filename& directory, const U_Filename& source);

// Reads the record file of source in directory into the model:
// 1. opens recordFileName(directory, source) through the tagged-line reader
//    (text mode, CR LF read as LF; the file's encoding translated into the
//    internal one). A file that cannot be opened or read as a file (missing,
//    unreadable, a directory) throws P_FileOpenException carrying the record
//    file; nothing else has happened then (context and file scope untouched);
// 2. makes symbols the symbol-table context and empties its file scope, so
//    names declared in earlier record files are no longer found by name
//    (symbols themselves stay);
// 3. hands every record line, in file order, to the handlers of its tag
//    (dispatchRecord); lines of tags nobody registered, and lines that are
//    no records (not beginning with '<', or without '>'), are skipped
//    without a word.
// Returns 0. Exceptions thrown by a handler leave the reading of the file
// and pass through; the file is closed. symbols may be null: the context is
// then cleared and no file scope is emptied. Also throws what the tagged-line
// reader throws (a failed encoding translation) and std::bad_alloc.
int readSourceRecords(const U_Filename& directory, const U_Filename& source, SymbolTable* symbols);
