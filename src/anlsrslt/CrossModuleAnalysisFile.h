#pragma once

#include <string>
#include <vector>

#include "anlsrslt/P_InputFile.h"
#include "util/U_Filename.h"

class C_CmdArgs;

// The cross-module analysis file of the run, as the read driver recorded it
// when it collected the input files (the crossmoduleanalysisfile option), and
// the directory part of its canonical path. Both are process-wide values,
// created on first use, unset (empty) until a run records them, and keep the
// last values recorded until the process ends. Not locked: one thread only.

// The recorded file; unset until recorded.
const U_Filename& crossModuleAnalysisFile();
void setCrossModuleAnalysisFile(const U_Filename& file);

// The directory part (dirName) of the recorded file's canonical path,
// internal encoding; empty until recorded.
const std::string& crossModuleAnalysisDirectory();
void setCrossModuleAnalysisDirectory(const std::string& directory);

// The cross-module step of a read: when the crossmoduleanalysisfile option
// of args names a file, appends its input entry to inputs (the file, its
// name with '/' separators, with the directory part of its canonical path
// as output directory), records that directory as the run's cross-module
// directory and returns true; the file itself is recorded by the caller
// that wants it recorded. Returns false, changing nothing, when args hold
// no options, or the option is not given or names no file (an empty name is
// not the working directory). Throws std::bad_alloc.
bool appendCrossModuleAnalysisInput(const C_CmdArgs& args, std::vector<P_InputFile>& inputs);
