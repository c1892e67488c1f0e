#pragma once

#include <string>

#include "util/U_Filename.h"

// The file named by a path in the internal encoding: every '\\' becomes '/';
// the full path is longAbsolutePath of it, the given name the path itself.
// It lives here, beside the encoding-aware path operations it uses, rather
// than in U_Filename. Throws what the current encoding's conversion throws.
U_Filename fromInternalPath(std::string path);
