#pragma once

#include <string>
#include <vector>

#include "anlsrslt/P_DriverBase.h"

// The read driver that tools use: always multi-file analysis, the
// cross-module analysis file (option crossmoduleanalysisfile) read as one
// more source after all others, and a record file that cannot be opened
// reported as one line on standard error holding only its canonical path.
//
// Use: construct with the application name and the configure callback, give
// it the run's arguments (setCmdArgs), then run(files) with the collector
// that the application runner filled.
class P_ReadDriver : public P_DriverBase {
public:
    P_ReadDriver(std::string name, P_ConfigureCallback configure);
    ~P_ReadDriver() override;

    // The run over the driver's own collector: run(orphanFileHandler()).
    int run() override;
    // One run over files: takes a counted copy of the arguments (which must
    // be set), settles the mode (2), installs the arguments as the current
    // arguments, collects the inputs (collectInputFilesWithCmaf), calls the
    // configure callback, registers the include-location recorder, reads
    // every source into SymbolTable::instance and runs the post-analysis
    // functions. Returns 0. Exceptions other than P_FileOpenException (those
    // of client callbacks among them) pass through.
    int run(C_OrphanFileHandler& files);

    // Always multi-file analysis (2).
    int determineAnalysisMode(U_RefPtr<C_CmdArgs>& args, C_OrphanFileHandler& files) override;
    // Writes the canonical path of the error's file, in the current encoding,
    // and a line end to standard error; nothing else.
    void reportFileOpenError(const P_FileOpenException& error) override;
    // collectInputFiles, then, in multi-file mode with the
    // crossmoduleanalysisfile option given, one more input: that file (its
    // name with '/' separators) with the directory part of its canonical path
    // as output directory. Records the file and the directory as the run's
    // cross-module analysis file (CrossModuleAnalysisFile.h).
    virtual std::vector<P_InputFile> collectInputFilesWithCmaf(U_RefPtr<C_CmdArgs> args,
                                                               C_OrphanFileHandler& files,
                                                               int& mode);
};
