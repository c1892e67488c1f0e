#include "anlsrslt/StandaloneEntries.h"

#include <memory>
#include <string>
#include <vector>

#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "anlsrslt/InputFileList.h"
#include "anlsrslt/P_Diagnostic.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/PragmaSuppressHandler.h"
#include "anlsrslt/ReadingState.h"
#include "anlsrslt/RecordFileReader.h"
#include "anlsrslt/RecordSink.h"
#include "anlsrslt/SourceFileReader.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "app/U_FilenameConversions.h"
#include "messages/M_Output.h"

void P_initialise(const char* product, const char* optionFile) {
    std::string via = "-via";
    std::string file = optionFile;
    char* words[] = {via.data(), file.data()};
    const U_RefPtr<C_CmdArgs> args(new C_CmdArgs(product, 2, words));
    if (!args->isValid()) {
        return;
    }
    setCurrentArgs(*args);
    C_OrphanFileHandler files;
    args->processOptions(&files);

    std::vector<P_InputFile> inputs = inputFilesOf(files);
    // Only the cross-module directory is recorded here, not the file.
    appendCrossModuleAnalysisInput(*args, inputs);

    SymbolTable& symbols = SymbolTable::instance();
    forEachInput(inputs, [&](unsigned index, unsigned total, const P_InputFile& entry) {
        try {
            readSource(index, total, entry.file);
            if (index == total && total >= 2) {
                RecordSink_beforeLastFile();
            }
            readSourceRecords(fromInternalPath(entry.outputDirectory), entry.file, &symbols);
        } catch (...) {
            // A source that cannot be read is left out; the read goes on.
        }
    });
    releaseReadingState();
    fireEndCallbacks(&symbols);
}

void P_postDiagnostic(P_Diagnostic* diag) {
    // A handle that something holds (the posted-diagnostics set holds every
    // handle that the error-file callbacks are given) stays with its holders.
    const std::unique_ptr<P_Diagnostic> owned(diag->referenceCount() == 0 ? diag : nullptr);
    if (!isDiagnosticPragmaSuppressed(diag)) {
        M_Output::send(diag->diagnostic);
    }
}
