#pragma once

#include <cstdint>

// The names of the run's cross-module analysis file that the post-analysis
// interface gives out: its canonical path and the directory part of it, as
// the read driver recorded them (CrossModuleAnalysisFile.h), in an encoding
// that the caller selects:
//   0 the internal encoding (code 4, EUC-JP),
//   1 the configured encoding: the code that currentEncoding holds at the
//     call.
// Any other selector ends the process through the assertion report of unit
// "postanalysis" ("! \"Illegal encoding specified\"", line 159 for the file
// name, line 178 for the directory).
//
// The texts are converted from the internal encoding with
// fromInternalEncoding (codes 2 and 4 leave them unchanged) and interned:
// equal texts give the same pointer, valid until the process ends. Each
// getter keeps its results per resulting encoding code for the file that is
// recorded, so that a later call for another code, or after the configured
// encoding changed, gets its own text, and a newly recorded file is seen.
// While no file is recorded, both give the interned empty text and keep
// nothing. Throws std::bad_alloc and what the conversion throws.
// Single-threaded.

// The canonical path of the recorded cross-module analysis file.
const char* P_getCrossModuleAnalysisFileName(std::int32_t encoding);
// The directory part (dirName) of that canonical path.
const char* P_getCrossModuleAnalysisDirectory(std::int32_t encoding);
