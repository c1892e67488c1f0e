/*
 * Reports a fatal signal on standard error and can end the process at once. installSignalHandlers
 * registers one handler for six signals, signalHandler writes the report in three unbuffered
 * writes, and onFatalSignal adds the immediate exit after the report.
 */
#include "app/QL_FatalSignals.h"

#include <csignal>
#include <cstring>
#include <initializer_list>

#include "platform/Process.h"

namespace {

constexpr unsigned kNoFaultDialog = 2;
constexpr int kFatalSignalExitCode = 19;

// Each text carries the closing parenthesis and the newline, so the three writes of signalHandler
// form one line, e.g. "Caught signal: (SIGSEGV)". Any other number gives "UNKNOWN)".
const char* signalText(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT)\n";
        case SIGABRT:
            return "SIGABRT)\n";
        case SIGILL:
            return "SIGILL)\n";
        case SIGFPE:
            return "SIGFPE)\n";
        case SIGSEGV:
            return "SIGSEGV)\n";
        case SIGTERM:
            return "SIGTERM)\n";
        default:
            return "UNKNOWN)\n";
    }
}

void writeText(const char* text) {
    platform::writeToStandardError(text, std::strlen(text));
}

}  // namespace

void installSignalHandlers(platform::SignalHandler handler) {
    // The first call is made to learn the flags already in force. It sets bit 2 alone for that
    // moment. The second call sets those flags again with bit 2 added, so no earlier flag is
    // dropped.
    unsigned previous = platform::setErrorMode(kNoFaultDialog);
    platform::setErrorMode(previous | kNoFaultDialog);
    for (int signal : {SIGINT, SIGABRT, SIGILL, SIGFPE, SIGSEGV, SIGTERM}) {
        platform::installSignalHandler(signal, handler);
    }
}

void signalHandler(int signal) {
    writeText("Caught signal: (");
    writeText(signalText(signal));
    writeText("Please contact Brindlewick.\n");
}

void onFatalSignal(int signal) {
    signalHandler(signal);
    platform::exitImmediately(kFatalSignalExitCode);
}
