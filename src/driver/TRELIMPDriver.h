#pragma once

#include <QObject>

#include "anlsrslt/P_DriverBase.h"
#include "app/C_OrphanFileHandler.h"
#include "app/QL_App.h"
#include "driver/ReaderRegistration.h"
#include "util/U_Ref.h"

class C_CmdArgs;
class P_ReadDriver;
class QCoreApplication;

// The banner and application name of trelimp.
inline constexpr const char* kTrelimpApplicationName = "VOXT Trellan import tool 1.02 (build 16)";

// trelimp's driver: the frame of one run. run builds the QCoreApplication
// and the application object (QL_AppMbrCall over this driver) and hands the
// arguments to the application runner, which reads the options, collects the
// input files and calls process; process sets up and runs the read driver,
// whose configure callback registers the readers and the Trellan writer
// (ReaderRegistration.h). One driver per process, living as long as main.
// Not copyable.
class TRELIMPDriver : public QObject {
public:
    // configure is the read driver's configure callback: trelimp's own
    // registration unless a test gives another. Builds no Qt application yet.
    explicit TRELIMPDriver(P_ConfigureCallback configure = &registerCallbacks);
    TRELIMPDriver(const TRELIMPDriver&) = delete;
    TRELIMPDriver& operator=(const TRELIMPDriver&) = delete;
    // Releases the arguments, the application object and the read driver.
    ~TRELIMPDriver() override;

    // One run over the process arguments (argv[0] the program): builds the
    // QCoreApplication from them on the run's stack and restores the "C"
    // locale right after; builds the application object; calls runApplication
    // with the arguments after the program name (as the QCoreApplication left
    // them); returns the runner's result unchanged. Call once per process.
    int run(int argc, char** argv);

    // The member run, called once by the runner after the option parsing
    // with its arguments and the application object's input files. Installs
    // the arguments as the current arguments, builds the read driver (named
    // "1.0", with the configure callback) and gives it the arguments, records
    // the first input file's canonical path (in the current encoding) as the
    // primary input file when there is one, and runs the read driver over the
    // files; its result is the member run's. Exceptions of the read driver's
    // build and run are written to standard error and mapped to exit codes
    // here: configuration errors as they are (10 or their own code), assertion,
    // user and internal errors 18, allocation failures and other exceptions 19
    // (with the contact lines). Those of the first two steps reach the runner.
    int process(U_RefPtr<C_CmdArgs> args, C_OrphanFileHandler* files);

    // Writes the two usage lines to standard error: "This tool should only
    // be run by trelplug" and "trelimp <product> [-via file] file".
    void printUsage();

private:
    P_ConfigureCallback m_configure;
    // Built by run, on its stack; null outside it. Not owned.
    QCoreApplication* m_coreApplication = nullptr;
    // The application object; null until run builds it.
    U_RefPtr<QL_App> m_application;
    // An input-file collector of the driver's own; the run uses the
    // application object's instead.
    C_OrphanFileHandler m_ownInputFiles;
    // The arguments handed to process; null until then.
    U_RefPtr<C_CmdArgs> m_cmdArgs;
    // Built by process. Kept counted until the driver goes: the model it
    // read is process-wide and outlives it.
    U_RefPtr<P_ReadDriver> m_readDriver;
};
