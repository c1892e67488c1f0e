#pragma once

#include <string>
#include <vector>

#include "anlsrslt/P_InputFile.h"
#include "app/C_OrphanFileHandler.h"
#include "app/QL_App.h"
#include "util/U_Ref.h"

class C_CmdArgs;
class P_FileOpenException;
class SymbolTable;

// The configure callback of a read driver: called once per run, after the
// input files are collected and before the first source is read, with the
// run's command-line arguments and the analysis mode. It registers what the
// client wants read (record readers, source callbacks, post-analysis
// functions). Its result is not used.
using P_ConfigureCallback = int (*)(U_RefPtr<C_CmdArgs>& args, int& mode);

// Analysis modes.
constexpr int kSingleFileAnalysis = 1;
constexpr int kMultiFileAnalysis = 2;

// The input loop of the analysis-result library as an application object:
// settle the analysis mode, collect the input files, let the client configure
// what is read, then read every source in turn (its source callbacks, its
// record file) and finally run the post-analysis functions. The steps are
// virtual so that a variant (P_ReadDriver) can change them. The arguments of
// a run are the ones the QL_App part holds (setCmdArgs before run).
//
// Held by U_RefPtr like every QL_App. Not copyable. The model that a run
// builds is process-wide and outlives the driver.
class P_DriverBase : public QL_App {
public:
    // name is the application name (also the QL_App name); configure may be
    // null (nothing is registered then).
    P_DriverBase(const std::string& name, P_ConfigureCallback configure);
    P_DriverBase(const P_DriverBase&) = delete;
    P_DriverBase& operator=(const P_DriverBase&) = delete;
    ~P_DriverBase() override;

    // A run over the driver's own input-file collector: the current arguments
    // are installed first, then the mode (determineAnalysisMode), the inputs
    // (collectInputFiles), the configure callback, the include-location
    // recorder, the sources (readInputFiles over SymbolTable::instance) and
    // the post-analysis functions. Returns 0. Throws C_ConfigurationException
    // for a mode error (before anything is read) and lets every exception
    // other than P_FileOpenException pass.
    int run() override;
    // The driver's own input-file collector.
    C_OrphanHandler* orphanHandler() override;
    C_OrphanFileHandler& orphanFileHandler() { return m_inputFiles; }

    // Single-file analysis (1) when the crossmoduleanalysisfile option is not
    // given and files holds exactly one file; multi-file analysis (2) when it
    // is given with a name and files is not empty. Otherwise throws
    // C_ConfigurationException (exit code 10) with, in this order of checks,
    // "ERROR: Single file analysis must have exactly one input file.",
    // "ERROR: Multi file analysis requires at least one input file." or
    // "ERROR: CrossModuleAnalysisFile (cmaf) must specify a filename", each
    // followed by two line ends.
    virtual int determineAnalysisMode(U_RefPtr<C_CmdArgs>& args, C_OrphanFileHandler& files);
    // One P_InputFile per file of files, in first-appearance order, with the
    // output directory recorded for it. mode is not used.
    virtual std::vector<P_InputFile> collectInputFiles(U_RefPtr<C_CmdArgs> args,
                                                       C_OrphanFileHandler& files, int mode);
    // Reports a source whose record file could not be opened.
    virtual void reportFileOpenError(const P_FileOpenException& error) = 0;
    // Reads one source: readSource with index (1-based) and inputs.size(),
    // then the record file of the source in its output directory into
    // symbols, then its error-file step (readErrorFile). Returns 0. Throws
    // P_FileOpenException when the record file cannot be opened (the source
    // callbacks have run already; the error-file step is skipped) or when the
    // error-file step wants an error file that cannot be read.
    virtual int readInputFile(SymbolTable& symbols, unsigned index,
                              const std::vector<P_InputFile>& inputs, const P_InputFile& entry);
    // Reads every input in order between openLog and closeLog; a
    // P_FileOpenException of one input goes to reportFileOpenError and the
    // loop goes on. Any other exception leaves the loop. An empty list reads
    // nothing and opens no log.
    virtual void readInputFiles(SymbolTable& symbols, std::vector<P_InputFile> inputs);

protected:
    const std::string& applicationName() const { return m_applicationName; }
    // The steps after the inputs are collected: the configure callback, the
    // include-location recorder, the sources, the post-analysis functions.
    void configureAndRead(U_RefPtr<C_CmdArgs>& args, int& mode, std::vector<P_InputFile> inputs);

private:
    std::string m_applicationName;
    P_ConfigureCallback m_configure;
    C_OrphanFileHandler m_inputFiles;
};
