#pragma once

#include "util/U_String.h"

// The names of the result files that the analyser leaves for a source file
// in its output directory: the whole file name of the source, its own
// extension kept, with "err" or "met" added (out and src/x.c give
// out/x.c.met; x. gives x.met). A directory "." adds nothing.

// The error file: addExtension(joinPath(directory, baseName(source)), "err").
U_String errorFileName(const U_String& directory, const U_String& source);
// The record file: addExtension(joinPath(directory, baseName(source)), "met").
U_String metricsFileName(const U_String& directory, const U_String& source);
