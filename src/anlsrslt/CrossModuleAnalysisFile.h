#pragma once

#include <string>

#include "util/U_Filename.h"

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
