/*
 * Runs the read driver: run installs the arguments, settles the mode, collects the inputs and
 * hands them to configureAndRead. That step calls the configure callback, registers the
 * include-location recorder and reads each input into the process-wide SymbolTable. It then
 * releases the reading state and fires the end callbacks. Configuration happens before any source
 * is read, so everything it registers sees every input. A P_FileOpenException skips only its own
 * input; other exceptions leave the run.
 */
#include "anlsrslt/P_DriverBase.h"

#include <sstream>
#include <utility>

#include "anlsrslt/ErrorFileReader.h"
#include "anlsrslt/IncludeLocationMap.h"
#include "anlsrslt/InputFileList.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/ProgressLog.h"
#include "anlsrslt/ReadingState.h"
#include "anlsrslt/RecordFileReader.h"
#include "anlsrslt/SourceFileReader.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_OptionFilename.h"
#include "app/C_Options.h"
#include "app/U_FilenameConversions.h"
#include "platform/HeapPages.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "ReadDriver";

// Appends two line ends to the message before throwing. noreturn lets the mode checks fall through
// without a return after each call.
[[noreturn]] void throwModeError(const char* message) {
    std::ostringstream text;
    text << message << '\n' << '\n';
    throw C_ConfigurationException(text.str());
}

}  // namespace

P_DriverBase::P_DriverBase(const std::string& name, P_ConfigureCallback configure)
    : QL_App(name.c_str()), m_applicationName(name), m_configure(configure) {}

P_DriverBase::~P_DriverBase() = default;

int P_DriverBase::run() {
    U_RefPtr<C_CmdArgs> args = cmdArgs();
    // The arguments must be given to the QL_App part before run is called.
    U_CHECK(kUnit, 61, args.isSet() && "The arguments must be set before the run.");
    setCurrentArgs(*args);
    int mode = determineAnalysisMode(args, m_inputFiles);
    std::vector<P_InputFile> inputs = collectInputFiles(args, m_inputFiles, mode);
    configureAndRead(args, mode, std::move(inputs));
    return 0;
}

C_OrphanHandler* P_DriverBase::orphanHandler() {
    return &m_inputFiles;
}

int P_DriverBase::determineAnalysisMode(U_RefPtr<C_CmdArgs>& args, C_OrphanFileHandler& files) {
    U_CHECK(kUnit, 74, args.isSet() && args->options().isSet() && "Arguments without options.");
    const C_OptionFilename& crossModuleFile = optionOf_crossmoduleanalysisfile(*args->options());
    if (!crossModuleFile.isSet()) {
        // Without the cross-module option, exactly one file means single-file mode. Both zero and
        // two or more files throw.
        if (files.size() == 1) {
            return kSingleFileAnalysis;
        }
        throwModeError("ERROR: Single file analysis must have exactly one input file.");
    }
    // The empty-list check comes before the name check. With no inputs and an empty name, the
    // input error is the one reported.
    if (files.isEmpty()) {
        throwModeError("ERROR: Multi file analysis requires at least one input file.");
    }
    if (crossModuleFile.value().empty()) {
        throwModeError("ERROR: CrossModuleAnalysisFile (cmaf) must specify a filename");
    }
    return kMultiFileAnalysis;
}

// The base ignores args and mode and only lists the collector's files; overriders may use them.
std::vector<P_InputFile> P_DriverBase::collectInputFiles(U_RefPtr<C_CmdArgs> /*args*/,
                                                         C_OrphanFileHandler& files, int /*mode*/) {
    return inputFilesOf(files);
}

int P_DriverBase::readInputFile(SymbolTable& symbols, unsigned index,
                                const std::vector<P_InputFile>& inputs, const P_InputFile& entry) {
    const U_Filename directory = fromInternalPath(entry.outputDirectory);
    // Source callbacks run before the record file is opened. If opening throws, they have already
    // run and the error-file step is skipped.
    readSource(index, static_cast<unsigned>(inputs.size()), entry.file);
    readSourceRecords(directory, entry.file, &symbols);
    readErrorFile(directory, entry.file);
    return 0;
}

void P_DriverBase::readInputFiles(SymbolTable& symbols, std::vector<P_InputFile> inputs) {
    // Returning before openLog means an empty run neither opens nor closes a log.
    if (inputs.empty()) {
        return;
    }
    openLog();
    // The model grows with every file; between files the heap it has grown
    // into is given huge pages.
    platform::adviseHugePagesForHeap();
    forEachInput(inputs, [&](unsigned index, unsigned /*total*/, const P_InputFile& entry) {
        // The catch sits inside the per-input lambda, so a file-open failure is reported and the
        // next input is still read.
        try {
            readInputFile(symbols, index, inputs, entry);
        } catch (const P_FileOpenException& error) {
            reportFileOpenError(error);
        }
        // Advice is given after every input, including one whose record file failed.
        platform::adviseHugePagesForHeap();
    });
    closeLog();
}

void P_DriverBase::configureAndRead(U_RefPtr<C_CmdArgs>& args, int& mode,
                                    std::vector<P_InputFile> inputs) {
    // A null callback registers nothing. Its return value is ignored.
    if (m_configure != nullptr) {
        m_configure(args, mode);
    }
    registerIncludeLocationRecorder();
    SymbolTable& symbols = SymbolTable::instance();
    readInputFiles(symbols, std::move(inputs));
    // The reading state is released before the end callbacks receive the symbol table.
    releaseReadingState();
    fireEndCallbacks(&symbols);
}
