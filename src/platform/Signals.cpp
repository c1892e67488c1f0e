/*
 * Thin wrappers over sigaction and raise for the rest of the program.
 */
#include "platform/Signals.h"

#include <csignal>

namespace platform {

bool installSignalHandler(int signalNumber, SignalHandler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Neither SA_RESETHAND nor SA_RESTART is set, so the handler stays installed after it runs.
    action.sa_flags = 0;
    return sigaction(signalNumber, &action, nullptr) == 0;
}

int raiseSignal(int signalNumber) {
    return std::raise(signalNumber);
}

}  // namespace platform
