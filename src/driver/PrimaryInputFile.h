#pragma once

#include <QString>
#include <string>

// The primary input file of the run: the first input file of the command
// line, which the driver records before reading and whose block of the
// Trellan data lists the entities that have an occurrence without file.

// The process-wide text (a function-local static, empty at first, destroyed
// at exit): the canonical full path of the first input file in the current
// encoding, as the driver sets it; empty when the run has no input file.
std::string& primaryInputFile();

// The file key (FilePathKey.h) of the primary input file, made like every
// other file key: primaryInputFile converted back into the internal encoding,
// then its true-case path (trueCasePath), then filePathKey. Compute it when
// the writer runs, not earlier, so that no early lookup fixes its spelling.
// The empty key while primaryInputFile is empty (no listed file has it).
// Throws std::bad_alloc.
QString primaryInputFileKey();
