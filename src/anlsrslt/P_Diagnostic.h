#pragma once

#include <cstdint>
#include <utility>

#include "anlsrslt/FilenameProxy.h"
#include "messages/M_Diagnostic.h"
#include "util/U_Ref.h"

// The handle of one diagnostic of the post-analysis interface: an
// M_Diagnostic together with the proxy of its file. The error-file step
// makes one per diagnostic it posts (those belong to the posted set until
// process exit); a client makes its own with P_createDiagnostic, owns it and
// hands it to P_postDiagnostic, which destroys it when nothing holds it
// (reference count 0, as P_createDiagnostic makes it) and leaves a handle
// that the posted set or a U_RefPtr holds to its holders.
struct P_Diagnostic : public U_Ref {
    // A diagnostic of message at makeLocation(file text, line, column) (so it
    // carries the file's recorded include location); m_filename is the proxy
    // of the same text taken as an internal path. Throws std::bad_alloc.
    P_Diagnostic(std::uint32_t message, const char* file, std::uint32_t line, std::uint32_t column);
    // Shares diagnostic, whose location must be set.
    explicit P_Diagnostic(U_RefPtr<M_Diagnostic> diagnostic);
    P_Diagnostic(const P_Diagnostic&) = delete;
    P_Diagnostic& operator=(const P_Diagnostic&) = delete;
    ~P_Diagnostic() override;

    U_RefPtr<FilenameProxy> m_filename;
    U_RefPtr<M_Diagnostic> diagnostic;
};

// Posts diagnostic (whose location must be set) to the run's set of posted
// diagnostics, where diagnostics that compareDiagnostics finds equal are one.
// Returns the handle of the first diagnostic posted that is equal to it and
// false when there is one; otherwise a new handle made from it, now in the
// set, and true. Posted handles live until process exit.
std::pair<P_Diagnostic*, bool> postDiagnostic(const U_RefPtr<M_Diagnostic>& diagnostic);

// A new diagnostic handle owned by the caller (column 0, respectively
// column), with reference count 0.
P_Diagnostic* P_createDiagnostic(std::uint32_t message, const char* file, std::uint32_t line);
P_Diagnostic* P_createDiagnostic(std::uint32_t message, const char* file, std::uint32_t line,
                                 std::uint32_t column);

// Accessors; diag must be set (checked, unit "Diagnostic").
// The interned canonical path of the diagnostic's file.
const char* P_getDiagnosticFile(P_Diagnostic* diag);
std::uint32_t P_getDiagnosticMessageNumber(P_Diagnostic* diag);
std::uint32_t P_getDiagnosticLine(P_Diagnostic* diag);
std::uint32_t P_getDiagnosticColumn(P_Diagnostic* diag);

// Appends a copy of text as a string parameter. diag must be set (not
// checked).
void P_addDiagnosticParam(P_Diagnostic* diag, const char* text);
// Appends a message-list parameter holding sub's diagnostic alone (one
// more reference to it; sub itself is not kept). Both must be set (not
// checked).
void P_addDiagnosticSubDiagnostic(P_Diagnostic* diag, P_Diagnostic* sub);
