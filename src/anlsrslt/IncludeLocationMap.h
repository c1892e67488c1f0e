#pragma once

#include <cstdint>

#include "anlsrslt/P_IncludeRelation.h"
#include "util/U_CountedPtr.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"

// The include-location map: for each file that an include relation of the
// run brought in, the location of the include directive that did (the
// including file, the directive's line, column 0, and the including file's
// own recorded include location, when it had one at the time). The last
// include record read for a file wins. Files are keys by identity (their
// canonical-path handle), so two spellings of one file share an entry.
//
// The map is a function-local static created on first use, never cleared,
// destroyed at process exit; values are copies, so a later change of an
// including file's entry does not reach values recorded before it.
// Single-threaded.

// A location of file at line and column; when file has a recorded include
// location, the result carries it as its include location.
U_Location makeLocation(const U_Filename& file, std::uint32_t line, std::uint32_t column);

// The include callback that fills the map: the included file's entry becomes
// makeLocation(including file, relation's line, 0).
void recordIncludeLocation(const U_CountedPtr<P_IncludeRelation>& relation);

// Adds recordIncludeLocation to the include callbacks (once), which also
// registers the reader of "R" records, so every run reads the "R" lines.
void registerIncludeLocationRecorder();
