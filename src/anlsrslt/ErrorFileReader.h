#pragma once

#include "messages/M_Diagnostic.h"
#include "messages/M_SuppressionRecord.h"
#include "messages/M_TagStore.h"
#include "util/U_Filename.h"
#include "util/U_Ref.h"

struct P_Diagnostic;

// The error-file step of one source, called by the read driver after the
// source's record file. Returns 2 at once, touching no file, unless some
// diagnostic, message, suppression-hit or suppression-record callback is
// registered or the debug word "always_read_errors" is given. Otherwise reads
// the error file errorFileName(directory, source) whole and returns 0: its
// suppression records of kinds 1 and 2 enter a suppression index of this
// file (and are announced to the suppression-record callbacks, in file order)
// unless the option hiddenwarnings is given and on; its diagnostics with a
// location are sorted stably into source order, later duplicates dropped,
// and each is handed to postErrorFileDiagnostic. A diagnostic without
// location is dropped. Throws P_FileOpenException naming the error file when
// it cannot be opened or read whole (nothing of it reaches a callback);
// exceptions of callbacks pass through.
int readErrorFile(const U_Filename& directory, const U_Filename& source);

// Hands each record of [first, last), as its interned handle, to the
// suppression-record callbacks.
void announceSuppressionRecords(const U_RefPtr<M_SuppressionRecord>* first,
                                const U_RefPtr<M_SuppressionRecord>* last);

// One diagnostic of an error file whose suppression records are in store:
// nothing when isReported says no, or when no callback would hear of it.
// Otherwise its handle is posted (a duplicate of an earlier one gives that
// one's handle), whether a record covers it is decided, and the callbacks of
// its message number, the diagnostic callbacks and then either the
// unsuppressed callbacks or, per covering record, the suppression-hit
// callbacks are called.
void postErrorFileDiagnostic(const M_TagStore& store, const U_RefPtr<M_Diagnostic>& diagnostic);

// The diagnostic rendered with format (formatDiagnostic, counter 0), as an
// interned text. format and han must be set (checked in that order, unit
// "ErrorFileReader").
const char* P_getDiagnosticText(P_Diagnostic* han, const char* format);
