#pragma once

#include "app/C_OptionFilenameList.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"

// Whether diagnostics of a file stay quiet: a file is quiet when the full path
// of one of the files of the option quiet is a prefix of its full path, A-Z
// compared without regard to case (a plain text prefix: /usr/inc covers
// /usr/include/stdio.h). Main source files are never quiet. The answers are
// cached, since the question is asked for every diagnostic. The option quiet
// is read through the current arguments, which must be installed; it must not
// change after the first question.

// True when location is set, has no include location and does not lie in the
// product's implicit header (whose file is taken once, at the first question
// that needs it; the product's BIN directory must be known then).
bool isMainFileLocation(const U_Location& location);

// Whether a diagnostic at location is quiet: false for an unset location and
// for a main-file location (tested at every call, so a file that is a main
// source for one location can still be quiet for a location that reaches it
// through an include); otherwise isListedQuiet of its file. The listed answer
// is kept per file in 127 slots (two files whose slots collide evict each
// other); under the debug word "always-first", asked once, it is computed
// afresh at every call.
bool isQuietLocation(const U_Location& location);

// isListedQuiet of file, kept for the last file asked (computed afresh at
// every call under the debug word "always-first", asked once).
bool isQuietFile(const U_Filename& file);

// Whether some file of the option quiet is a prefix of file's full path.
// Uncached; false for an empty list.
bool isListedQuiet(const U_Filename& file);

// The first file of the option quiet, in list order, whose full path is a
// prefix of file's, or the end of the list.
C_OptionFilenameList::const_iterator findQuietEntry(const U_Filename& file);
