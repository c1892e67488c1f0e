/*
 * Turns one source's error file into callback calls. readErrorFile loads the file and, unless
 * warnings are hidden, puts its suppression records into a tag store. It then sorts the
 * diagnostics that have a location and passes each, with that store, to postErrorFileDiagnostic.
 * That function posts a handle and calls the registered callbacks according to message number,
 * suppression state and covering records. The callback registries are the shared state read at
 * every step; P_getDiagnosticText renders one diagnostic handle through formatDiagnostic.
 */
#include "anlsrslt/ErrorFileReader.h"

#include <string>
#include <vector>

#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/DiagnosticText.h"
#include "anlsrslt/P_Diagnostic.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/P_SuppressionRecord.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_ResultFileNames.h"
#include "app/U_FilenameConversions.h"
#include "messages/M_DiagnosticOrder.h"
#include "messages/M_ErrorFileInput.h"
#include "messages/M_ReportFilter.h"
#include "util/U_Assert.h"
#include "util/U_InternName.h"

namespace {

// Any non-empty registry means some listener may hear of a diagnostic or record; when all five are
// empty, reading the file could have no visible effect.
bool hasErrorFileListeners() {
    return !unsuppressedDiagnosticCallbacks().empty() || !messageCallbacks().empty() ||
           !diagnosticCallbacks().empty() || !suppressionHitCallbacks().empty() ||
           !suppressionRecordCallbacks().empty();
}

// An unset option counts as off, so suppression records are indexed unless the option is set and
// true.
bool hidesWarnings() {
    C_OptionBool& option = option_hiddenwarnings();
    return option.isSet() && option.value();
}

}  // namespace

int readErrorFile(const U_Filename& directory, const U_Filename& source) {
    // Returning before the file is opened means a missing error file raises no P_FileOpenException
    // when nobody listens.
    if (!hasErrorFileListeners() && !isDebugFlag("always_read_errors")) {
        return 2;
    }
    const std::string directoryText = directory.toString();
    const std::string sourceText = source.toString();
    const U_RefPtr<M_ErrorFileInput> input =
        M_ErrorFileInput::createInDirectory(sourceText, directoryText);
    if (!input.isSet()) {
        throw P_FileOpenException(fromInternalPath(errorFileName(directoryText, sourceText)));
    }
    M_TagStore store;
    // The input's diagnostics, as long as it lives. A diagnostic without
    // location cannot name a file for its handle.
    std::vector<const U_RefPtr<M_Diagnostic>*> diagnostics;
    // Room for every diagnostic, located or not, so the pushes below never reallocate.
    diagnostics.reserve(
        static_cast<std::size_t>(input->diagnosticsEnd() - input->diagnosticsBegin()));
    for (auto diagnostic = input->diagnosticsBegin(); diagnostic != input->diagnosticsEnd();
         ++diagnostic) {
        if ((*diagnostic)->location().isSet()) {
            diagnostics.push_back(diagnostic);
        }
    }
    // Records enter store before any diagnostic is posted, since postErrorFileDiagnostic checks
    // each diagnostic against store.
    if (!hidesWarnings()) {
        store.addSuppressionRecords(input->suppressionRecordsBegin(),
                                    input->suppressionRecordsEnd(), true);
        if (!suppressionRecordCallbacks().empty()) {
            announceSuppressionRecords(input->suppressionRecordsBegin(),
                                       input->suppressionRecordsEnd());
        }
    }
    // Stable, so that of equal diagnostics the file's first survives.
    sortInSourceOrderWithoutDuplicates(diagnostics);
    for (const U_RefPtr<M_Diagnostic>* diagnostic : diagnostics) {
        postErrorFileDiagnostic(store, *diagnostic);
    }
    return 0;
}

void announceSuppressionRecords(const U_RefPtr<M_SuppressionRecord>* first,
                                const U_RefPtr<M_SuppressionRecord>* last) {
    for (; first != last; ++first) {
        suppressionRecordCallbacks().forEach(internSuppressionRecord(*first));
    }
}

void postErrorFileDiagnostic(const M_TagStore& store, const U_RefPtr<M_Diagnostic>& diagnostic) {
    if (!isReported(diagnostic)) {
        return;
    }
    MessageCallbacks& byMessage = messageCallbacks();
    const auto entry = byMessage.find(diagnostic->messageNumber());
    const bool hasEntry = entry != byMessage.end();
    // No handle is posted when no callback would receive it; message callbacks count only when
    // this diagnostic's number has an entry.
    if (unsuppressedDiagnosticCallbacks().empty() && diagnosticCallbacks().empty() &&
        suppressionHitCallbacks().empty() && !hasEntry) {
        return;
    }
    const auto [handle, inserted] = postDiagnostic(diagnostic);
    const bool duplicate = !inserted;
    M_SuppressionRecordSet records;
    bool suppressed = false;
    // Without suppression-hit listeners only whether some record covers the diagnostic is asked;
    // otherwise the covering records are collected so that each can be announced below.
    if (suppressionHitCallbacks().empty()) {
        suppressed = store.isSuppressedByRecord(diagnostic);
    } else {
        records = store.isSuppressed(diagnostic, true);
        suppressed = !records.empty();
    }
    if (hasEntry) {
        entry->second.forEach(handle, duplicate, suppressed);
    }
    diagnosticCallbacks().forEach(handle, duplicate, suppressed);
    // When not suppressed, records is empty in both branches above, so nothing is lost by
    // returning here.
    if (!suppressed) {
        unsuppressedDiagnosticCallbacks().forEach(handle, duplicate);
        return;
    }
    for (const U_RefPtr<M_SuppressionRecord>& record : records) {
        suppressionHitCallbacks().forEach(internSuppressionRecord(record), handle);
    }
}

const char* P_getDiagnosticText(P_Diagnostic* han, const char* format) {
    U_CHECK("ErrorFileReader", 390, 0 != format && "Dont dereference 0 in string pointer.");
    U_CHECK("ErrorFileReader", 391, 0 != han && "Dont dereference 0 in Diagnostic handle.");
    // Interning gives the rendered text a pointer that outlives the temporary string returned by
    // formatDiagnostic.
    return internName(formatDiagnostic(std::string(format), han->diagnostic, 0));
}
