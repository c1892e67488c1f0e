#pragma once

#include <string>

#include "util/U_Filename.h"

// One source that the read driver reads, in collection order: the analysed
// source file and the directory (internal encoding) that holds its result
// files, the output directory in force where the source was named. The
// source's record file is that directory's file named after the source's base
// name with ".met" added.
struct P_InputFile {
    std::string outputDirectory;
    U_Filename file;
};
