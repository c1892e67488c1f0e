#pragma once

#include <optional>
#include <string>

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

// The input entry of the cross-module analysis file that the
// crossmoduleanalysisfile option of args names: the file (its name with '/'
// separators) with the directory part of its canonical path as output
// directory. None when args hold no options, or the option is not given or
// names no file (an empty name is not the working directory). Records
// nothing.
std::optional<P_InputFile> crossModuleAnalysisInput(const C_CmdArgs& args);
