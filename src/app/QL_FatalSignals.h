#pragma once

#include "platform/Signals.h"

// The fatal-signal handling of a run.

// Keeps the process error mode's fault dialog off (the flags already set stay
// set) and installs handler for SIGINT, SIGABRT, SIGILL, SIGFPE, SIGSEGV and
// SIGTERM, in that order.
void installSignalHandlers(platform::SignalHandler handler);

// Writes "Caught signal: (<NAME>)" and the contact line "Please contact
// Brindlewick." to file descriptor 2 without any stream buffering; usable in
// a signal handler.
void signalHandler(int signal);

// signalHandler, then ends the process at once with exit code 19: buffered
// stream output is lost and no exit-time destructor runs.
[[noreturn]] void onFatalSignal(int signal);
