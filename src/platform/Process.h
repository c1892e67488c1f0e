#pragma once

#include <cstddef>

// Stand-ins for the process calls of the C runtime and of Windows.

namespace platform {

// Writes the bytes to file descriptor 2 without any stream buffering,
// retrying short writes. Safe inside a signal handler.
void writeToStandardError(const char* data, std::size_t length);

// Ends the process at once with the exit code: no stream is flushed and no
// exit-time destructor runs.
[[noreturn]] void exitImmediately(int exitCode);

// The process error mode of Windows. Linux shows no fault dialog, so the mode
// is kept only as a value: the call stores the new mode and returns the
// previous one.
unsigned setErrorMode(unsigned mode);

// The identifier of the running process.
unsigned long currentProcessId();

}  // namespace platform
