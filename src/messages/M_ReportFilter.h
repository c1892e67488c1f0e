#pragma once

#include "messages/M_Diagnostic.h"
#include "util/U_Ref.h"

// The report filters: whether a diagnostic read from an error file is
// reported. They read the options through the current arguments, which must
// be installed: only, nomsg, suppresslvl and hiddenwarnings once, at the
// first call that needs them, and hdrsuppress at every call (the options do
// not change during a run). Neither writes anything. Not locked: one thread
// only.

// Whether the message number passes the selection: false when the option
// nomsg lists it; otherwise, when the option only lists numbers, whether it
// is among them; otherwise true.
bool messageNumberFilter(U_RefPtr<M_Diagnostic> diagnostic);

// Whether the diagnostic is reported. The first test that decides answers:
// reported always: true; not passing messageNumberFilter: false; its
// message's level number (through the message catalogue, which is built
// then) listed by the option suppresslvl: false; hidden by a pragma while the
// option hiddenwarnings is off: false; in a main source file
// (isMainFileLocation): true; without location: true; the option hdrsuppress
// on: false; quiet (isQuietLocation): false; otherwise true.
bool isReported(U_RefPtr<M_Diagnostic> diagnostic);
