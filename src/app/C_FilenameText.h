#pragma once

#include "util/U_Filename.h"
#include "util/U_String.h"

class C_Options;

// How a file name is shown, in the internal encoding: its canonical full path
// when expand is true, else the name as the user gave it, in path form.
U_String filenameText(bool expand, const U_Filename& file);
// expand from the option expandfilenames of the current arguments, which must
// be installed.
U_String filenameText(const U_Filename& file);
// expand from the option expandfilenames of options.
U_String filenameText(const C_Options& options, const U_Filename& file);
