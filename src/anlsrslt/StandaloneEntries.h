#pragma once

struct P_Diagnostic;

// A complete read without an application object or read driver: the
// arguments are product followed by "-via" and optionFile; with an unknown
// product nothing happens. Otherwise they become the current arguments, the
// option file is read, and every input file it names (in first-appearance
// order), then the cross-module analysis file when the option
// crossmoduleanalysisfile names one (recorded as the run's cross-module
// directory only), is read: its source callbacks and its record file, the
// record sink told before the last of two or more. An exception of one
// source is swallowed and the next source read. No error file is read, no
// configure callback, include-location recorder or progress log takes part.
// Then the reading state is released and the post-analysis functions run.
void P_initialise(const char* product, const char* optionFile);

// Hands a diagnostic to the diagnostic output channel (M_Output::send),
// unless its message is switched off by a pragma region at its location.
// A handle that nothing holds (reference count 0, as P_createDiagnostic
// makes it) is then destroyed, also when the channel throws (its int 17 when
// no output object is installed, which passes on to the caller); such a
// handle must not be used afterwards. A handle that something holds (one
// that an error-file callback was given, or one a client keeps in a
// U_RefPtr) is left to its holders. diag must be set (not checked).
void P_postDiagnostic(P_Diagnostic* diag);
