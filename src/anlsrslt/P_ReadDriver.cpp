/*
 * Runs the read driver. run settles the mode, installs the arguments as current, collects the
 * inputs and hands them to configureAndRead, in that order. determineAnalysisMode gives multi-file
 * analysis without looking at its arguments. Input collection adds the cross-module analysis file
 * last. An unopenable record file is reported as its path alone.
 */
#include "anlsrslt/P_ReadDriver.h"

#include <iostream>
#include <utility>

#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "anlsrslt/P_FileOpenException.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_TextConversion.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "ReadDriver";

}  // namespace

P_ReadDriver::P_ReadDriver(std::string name, P_ConfigureCallback configure)
    : P_DriverBase(name, configure) {}

P_ReadDriver::~P_ReadDriver() = default;

int P_ReadDriver::run() {
    return run(orphanFileHandler());
}

int P_ReadDriver::run(C_OrphanFileHandler& files) {
    U_RefPtr<C_CmdArgs> args = cmdArgs();
    // The mode, the current arguments and the input collection all take these arguments, so the
    // run stops here through the check when they are unset.
    U_CHECK(kUnit, 36, args.isSet() && "The arguments must be set before the run.");
    int mode = determineAnalysisMode(args, files);
    setCurrentArgs(*args);
    std::vector<P_InputFile> inputs = collectInputFilesWithCmaf(args, files, mode);
    configureAndRead(args, mode, std::move(inputs));
    return 0;
}

int P_ReadDriver::determineAnalysisMode(U_RefPtr<C_CmdArgs>& /*args*/,
                                        C_OrphanFileHandler& /*files*/) {
    return kMultiFileAnalysis;
}

void P_ReadDriver::reportFileOpenError(const P_FileOpenException& error) {
    // Only the converted path and a line end are written; no message text.
    std::cerr << fromInternalEncoding(error.file().toString()) << std::endl;
}

std::vector<P_InputFile> P_ReadDriver::collectInputFilesWithCmaf(U_RefPtr<C_CmdArgs> args,
                                                                 C_OrphanFileHandler& files,
                                                                 int& mode) {
    std::vector<P_InputFile> inputs = P_DriverBase::collectInputFiles(args, files, mode);
    // mode is passed by reference and read after collectInputFiles, so the cross-module file is
    // added only while the mode is still multi-file. When appendCrossModuleAnalysisInput returns
    // true, inputs.back() is the entry it appended.
    if (mode == kMultiFileAnalysis && args.isSet() &&
        appendCrossModuleAnalysisInput(*args, inputs)) {
        setCrossModuleAnalysisFile(inputs.back().file);
    }
    return inputs;
}
