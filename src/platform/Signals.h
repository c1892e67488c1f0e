#pragma once

// Stand-ins for the C runtime's signal calls.

namespace platform {

using SignalHandler = void (*)(int);

// Installs handler for the signal with sigaction. The handler stays installed
// after it has run once. Returns false when the signal cannot be caught.
bool installSignalHandler(int signalNumber, SignalHandler handler);

// Raises the signal in the calling thread; returns the result of raise(3).
int raiseSignal(int signalNumber);

}  // namespace platform
