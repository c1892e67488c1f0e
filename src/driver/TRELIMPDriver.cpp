/*
 * Runs one trelimp process. run builds the Qt core application on its own stack, restores the
 * classic locale and creates the application object over process and printUsage, then passes the
 * words after the program name to runApplication. process installs the arguments, builds the read
 * driver with the configure callback, records the primary input file and runs the reader over the
 * input files. It turns each class of exception into a message on standard error and an exit code
 * taken from the application object. m_coreApplication is set only while run is on the stack.
 */
#include "driver/TRELIMPDriver.h"

#include <QCoreApplication>
#include <iostream>
#include <new>

#include "anlsrslt/P_ReadDriver.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_AppRunner.h"
#include "app/QL_TextConversion.h"
#include "driver/PrimaryInputFile.h"
#include "driver/QL_AppMbrCall.h"
#include "platform/ClassicLocale.h"
#include "util/U_Assert.h"
#include "util/U_Exception.h"

namespace {

using TrelimpApplication = QL_AppMbrCall<TRELIMPDriver, C_OrphanFileHandler>;

// The exit codes of the application object's classes of failure; QL_App's
// own values while there is no application object.
struct ExitCodes {
    int configurationError = 10;
    int error = 18;
    int allocationFailure = 19;
    int unexpectedFailure = 19;
};

// With no application object the defaults stand: 10, 18, 19 and 19.
ExitCodes exitCodesOf(const QL_App* application) {
    ExitCodes codes;
    if (application != nullptr) {
        codes.configurationError = application->configurationErrorExitCode();
        codes.error = application->userErrorExitCode();
        codes.allocationFailure = application->allocationFailureExitCode();
        codes.unexpectedFailure = application->systemErrorExitCode();
    }
    return codes;
}

// Only the allocation, system and unrecognised failure branches write these lines; configuration,
// assertion, user and internal errors do not.
void writeContactLines() {
    std::cerr << "Please notify Brindlewick <" << kSupportAddress << ">" << std::endl;
    std::cerr << "attaching a code example that causes the problem, if possible." << std::endl;
}

}  // namespace

TRELIMPDriver::TRELIMPDriver(P_ConfigureCallback configure)
    : QObject(nullptr), m_configure(configure) {}

// The counted references go in this order, so the read driver is released last.
TRELIMPDriver::~TRELIMPDriver() {
    m_cmdArgs = nullptr;
    m_application = nullptr;
    m_readDriver = nullptr;
}

int TRELIMPDriver::run(int argc, char** argv) {
    // QCoreApplication keeps a reference to the count: it lives on this
    // stack frame as long as the application does.
    int count = argc;
    QCoreApplication coreApplication(count, argv);
    // The Qt application has set the locale from the environment; nothing in
    // trelimp may depend on it.
    platform::restoreClassicLocale();
    m_coreApplication = &coreApplication;
    m_application = new TrelimpApplication(kTrelimpApplicationName, this, &TRELIMPDriver::process,
                                           nullptr, &TRELIMPDriver::printUsage);

    // The words after the program name, as the Qt application left them. A
    // process started without even a program name has none.
    const int wordCount = count > 0 ? count - 1 : 0;
    // For argv {"trelimp", "prod", "file"} with count 3, wordCount is 2 and words starts at
    // "prod". For count 0, words stays argv and wordCount is 0.
    char** words = count > 0 ? argv + 1 : argv;
    const int result = runApplication(wordCount, words, m_application);
    // coreApplication dies when run returns, so the pointer is cleared rather than left dangling.
    m_coreApplication = nullptr;
    return result;
}

int TRELIMPDriver::process(U_RefPtr<C_CmdArgs> args, C_OrphanFileHandler* files) {
    U_CHECK("TRELIMPDriver.cpp", __LINE__, args.isSet() && "The runner hands over its arguments.");
    m_cmdArgs = args;
    setCurrentArgs(*m_cmdArgs);
    // When the runner passes no handler, the driver's own handler is used, so inputFiles is always
    // a valid reference.
    C_OrphanFileHandler& inputFiles = files != nullptr ? *files : m_ownInputFiles;
    // Taken before the try so that every handler below can use the codes.
    const ExitCodes codes = exitCodesOf(m_application.pointer());
    try {
        m_readDriver = new P_ReadDriver("1.0", m_configure);
        m_readDriver->setCmdArgs(m_cmdArgs);
        if (inputFiles.size() > 0) {
            // Only the first input file becomes the primary input file; with no files it keeps
            // whatever value it had.
            primaryInputFile() = fromInternalEncoding(inputFiles.begin()->file.toString());
        }
        return m_readDriver->run(inputFiles);
    } catch (const C_ConfigurationException& error) {
        // The message is written without an added line end, and the stream is flushed here.
        std::cerr << error.what();
        std::cerr.flush();
        return error.hasExitCode() ? error.exitCode() : codes.configurationError;
    } catch (const U_AssertException& error) {
        std::cerr << error.what() << std::endl;
        return codes.error;
    } catch (const U_UserException& error) {
        std::cerr << error.what() << std::endl;
        return codes.error;
    } catch (const U_Exception& error) {
        std::cerr << "An internal exception occured: " << error.what() << std::endl;
        return codes.error;
    } catch (const std::bad_alloc& error) {
        std::cerr << "A system allocation exception (: " << error.what() << ") was detected."
                  << std::endl;
        writeContactLines();
        return codes.allocationFailure;
    } catch (const std::exception& error) {
        std::cerr << "A system exception (" << error.what() << ") was detected." << std::endl;
        writeContactLines();
        return codes.unexpectedFailure;
    } catch (...) {
        std::cerr << "An unrecognised exception was detected." << std::endl;
        writeContactLines();
        return codes.unexpectedFailure;
    }
}

void TRELIMPDriver::printUsage() {
    std::cerr << "This tool should only be run by trelplug" << std::endl;
    std::cerr << "trelimp <product> [-via file] file" << std::endl;
}
